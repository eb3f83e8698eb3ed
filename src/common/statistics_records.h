#pragma once
// The reply of the statistics service's "/get_game_stats": every level's
// aggregates over all players. Fields are read by name; a field missing from
// the reply keeps the default below. Times are milliseconds.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace nal {

struct LevelServerData {
    std::int32_t total_passed = 1;        // players who finished the level
    std::int32_t total_players = 1;       // replaced by the reply's top-level count
    std::int32_t consecutive_try = 1;     // tries the service counted
    float min_time = -1.0f;               // best time of all players, 0 when none
    float total_all_players_time = 0.0f;  // sum of the passing times
};

struct LevelServerDataMiddle {
    LevelServerData data;
    std::int32_t level_id = 0;  // informative only: entries are looked up by index
};

struct GameServerData {
    std::vector<LevelServerDataMiddle> data{LevelServerDataMiddle{}};  // index = level number
    std::int32_t total_players = 1;
};

// A reply that is not JSON or not of this shape (a field of another type, a
// count that does not fit 32 bits). The message says where.
class StatisticsReplyError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads a reply body. Throws StatisticsReplyError for a malformed one.
GameServerData parse_game_server_data(const std::string& body);

}  // namespace nal
