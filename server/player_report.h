#pragma once
// One player's report as the service keeps it: the running counters the
// game sends with every first attempt of a level. The user name is read
// only to check its size and is never kept.
#include <cstdint>
#include <string>
#include <vector>

namespace nal::stats {

// A player's result at one level: tries so far and the best time in whole
// microseconds (-1 when the level was never finished). Integers keep the
// sums exact whatever order the reports come in.
struct LevelResult {
    std::int64_t tries = 0;
    std::int64_t best_us = -1;

    bool operator==(const LevelResult&) const = default;
};

struct PlayerReport {
    std::string id;        // device id + "_r" + reset count: one player
    std::string platform;  // "unknown", "android", ...
    std::int32_t level = -1;
    double total_ms = 0.0;  // total game time
    std::int64_t total_try = 0;
    std::int64_t total_start = 0;
    std::vector<LevelResult> levels;  // index = level number, 0..level
};

// The result kept after `stored` and then `incoming`: tries never go down
// and a best time only improves, so the same or an older report changes
// nothing.
LevelResult merge(const LevelResult& stored, const LevelResult& incoming);

// Folds `later` into `into` (same player) with the same rules for every
// counter; the platform is the later one's.
void merge_into(PlayerReport& into, const PlayerReport& later);

}  // namespace nal::stats
