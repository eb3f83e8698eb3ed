#pragma once
// Is a room won the other way round? The game builds every other level
// mirrored, so a level's stored run is checked in the room built the other
// way round with every press mirrored (x negated): a room whose win hangs on
// a lucky bounce, or on physics that is not quite symmetric, shows up here.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace nal::solve {

enum class MirrorCheck {
    won,             // the mirrored run reaches the exit in the mirrored room
    lost,            // it does not
    never_mirrored,  // the level has cancel_mirror: it is built one way only
    no_replay,       // there is no stored run to mirror
};

const char* mirror_check_name(MirrorCheck result);

// Frames the mirrored run may take beyond the stored run's length.
inline constexpr std::int64_t kMirrorSlackFrames = 60;

// The presses with x negated (the press lines the solver writes).
std::vector<std::string> mirrored_presses(const std::vector<std::string>& presses);

// Plays presses mirrored in the room built the other way round (from the
// level's start, a fresh game); true when they reach the exit within frames
// plus the slack. The search uses it to keep only runs that win both ways.
bool mirrored_run_wins(std::int32_t level, const std::vector<std::string>& presses,
                       std::int64_t frames);

// Plays the stored replay of level from replays/ mirrored in the mirrored room.
MirrorCheck check_mirror(std::int32_t level, const std::filesystem::path& replays);

}  // namespace nal::solve
