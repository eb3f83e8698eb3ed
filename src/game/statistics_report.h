#pragma once
// The player's report to the statistics service, sent at every first attempt
// of a level (Game::SendPostStats): a POST to "/set_player_stat" whose query
// carries the counters; the body is an empty multipart form. Nothing waits
// for it and its reply is ignored. The query is written to the log.
//
// Numbers are decimal with a point, no exponent and no thousands separators,
// in the shortest form: up to 7 significant digits for the 32-bit floats of
// "levels_data", up to 15 for "total"; whole values have no decimal part.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/http_client.h"
#include "wire/stat_number.h"  // format_stat_number

namespace nal {

// One level's entry of "levels_data".
struct LevelStatsEntry {
    std::int32_t tries = 0;
    float best_time = -1.0f;  // ms; -1 when the level has no result
};

// Everything the report says, in the order of the query.
struct PlayerStatsReport {
    std::string platform;  // "unknown" on desktop Linux
    std::string name;      // the account's user name
    std::string device_id;
    std::int32_t reset_count = 0;              // sent inside "id" as <device_id>_r<count>
    std::int32_t level = 0;                    // current_level of the controller
    double total = 0.0;                        // total_game_time, ms
    std::vector<LevelStatsEntry> levels_data;  // levels 0..level
    std::int32_t total_try = 0;                // current_iteration
    std::int32_t total_start = 0;              // launches
};

// platform=..&name=..&id=..&level=..&total=..&levels_data=..&total_try=..&total_start=..
// with every value percent-encoded.
std::string stats_query(const PlayerStatsReport& report);

// Sends the report to base_url + "/set_player_stat?" + query after logging
// the query; with an empty base_url only the log line is written (and the
// handle is empty). Callers may drop the handle: the request runs on.
HttpReplyHandle send_player_stats(HttpClient* http, const std::string& base_url,
                                  const PlayerStatsReport& report);

// The POST's time-out, seconds.
inline constexpr double kReportTimeoutSeconds = 2.0;

}  // namespace nal
