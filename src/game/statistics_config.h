#pragma once
// Where the statistics service lives: its base address (scheme, host and
// any path prefix before "/set_player_stat" and "/get_game_stats"). Empty
// means no service: nothing is sent and the level line says the data is
// unavailable. The drivers resolve it once and hand it to the engine
// (EngineConfig::service_url), whose HTTP client carries it.
#include <filesystem>
#include <optional>
#include <string>

namespace nal {

// The address a run uses: `--stats-url` when given (even empty, which turns
// the service off), else "stats_url" of <data_folder>/config.json, else "".
// A config file that cannot be read or parsed is logged and ignored.
std::string resolve_statistics_base_url(const std::optional<std::string>& command_line,
                                        const std::filesystem::path& data_folder);

}  // namespace nal
