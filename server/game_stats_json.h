#pragma once
// The body of "GET /get_game_stats" as the game reads it:
//   {"data": [{"level_id": k, "data": {"total_passed", "total_players",
//    "consecutive_try", "min_time", "total_all_players_time"}}, ...],
//    "total_players": P}
// one entry for every level of the catalogue, times in milliseconds.
#include <cstdint>
#include <string>

#include "server/stats_store.h"

namespace nal::stats {

std::string game_stats_json(const Aggregates& aggregates, std::int32_t level_count);

}  // namespace nal::stats
