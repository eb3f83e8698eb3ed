#include "server/game_stats_json.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace nal::stats {

namespace {

// The game reads the counts as 32-bit integers and refuses larger ones, so
// a count past that shows as the largest it can read.
std::int64_t as_int32(std::int64_t v) {
    return std::clamp<std::int64_t>(v, 0, std::numeric_limits<std::int32_t>::max());
}

double ms(std::int64_t us) {
    return static_cast<double>(us) / 1000.0;
}

}  // namespace

std::string game_stats_json(const Aggregates& a, std::int32_t level_count) {
    const std::int64_t players = as_int32(a.players);
    nlohmann::ordered_json data = nlohmann::ordered_json::array();
    for (std::int32_t k = 0; k < level_count; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const LevelTotals t = i < a.levels.size() ? a.levels[i] : LevelTotals{};
        nlohmann::ordered_json level;
        level["total_passed"] = as_int32(t.passed);
        level["total_players"] = players;
        level["consecutive_try"] = as_int32(t.tries);
        level["min_time"] = ms(t.min_time_us);
        level["total_all_players_time"] = ms(t.time_sum_us);
        data.push_back({{"level_id", k}, {"data", std::move(level)}});
    }
    nlohmann::ordered_json root;
    root["data"] = std::move(data);
    root["total_players"] = players;
    return root.dump();
}

}  // namespace nal::stats
