#pragma once
// The all-players statistics line of a level, shown in "LevelText" while the
// level loads. LoadLevelData is a timed sequence owned by the level builder:
// it downloads "/get_game_stats" once per level root into the builder's
// game_data (every level start downloads again, as a fresh root starts
// empty), then writes the line. Failures show the unavailable text; a reply
// that is malformed, or that has no entry or no passes for the level, leaves
// the loading text.
#include <cstdint>
#include <optional>
#include <string>

#include "common/statistics_records.h"
#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "engine/core/handle.h"
#include "engine/ui/ui_components.h"

namespace nal {

class GenerateLevel;
class Locale;

// The GET's total time-out, seconds.
inline constexpr double kDownloadTimeoutSeconds = 10.0;

// The sequence. owner runs it (and any sequence it starts); game_data must
// live as long as owner (a field of it). Reads the base address from
// the HTTP client's service_url(), the HTTP client and the stored best time from the
// owner's scene services.
Task LoadLevelData(Component& owner, std::int32_t level, ComponentHandle<Text> text_field,
                   const Locale* language, std::optional<GameServerData>& game_data);

// The line for `level` from downloaded data and the player's own best time
// (ms, negative when none), or nothing when the text is to stay as it is
// (no entry for the level, nobody passed it).
std::optional<std::string> level_statistics_line(const GameServerData& data, std::int32_t level,
                                                 float own_best_time, const Locale* language);

// Gives a builder the statistics download of its level starts.
void install_statistics_download(GenerateLevel& builder);

}  // namespace nal
