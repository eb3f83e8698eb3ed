/*
 * Combines results so that repeated or late reports lose nothing: tries and counters keep the
 * larger value, best times the smaller positive one. Only the platform depends on order.
 */
#include "server/player_report.h"

#include <algorithm>

namespace nal::stats {

LevelResult merge(const LevelResult& stored, const LevelResult& incoming) {
    LevelResult out;
    out.tries = std::max(stored.tries, incoming.tries);
    // A time of zero or less means not passed and must not win the minimum: 3 tries with best -1,
    // merged with 2 tries and best 5000, gives 3 and 5000.
    if (stored.best_us > 0 && incoming.best_us > 0)
        out.best_us = std::min(stored.best_us, incoming.best_us);
    else
        out.best_us = stored.best_us > 0     ? stored.best_us
                      : incoming.best_us > 0 ? incoming.best_us
                                             : -1;
    return out;
}

void merge_into(PlayerReport& into, const PlayerReport& later) {
    into.platform = later.platform;
    into.level = std::max(into.level, later.level);
    into.total_ms = std::max(into.total_ms, later.total_ms);
    into.total_try = std::max(into.total_try, later.total_try);
    into.total_start = std::max(into.total_start, later.total_start);
    // Growing first keeps the loop in range; when the later list is shorter, the extra levels stay
    // untouched.
    if (into.levels.size() < later.levels.size()) into.levels.resize(later.levels.size());
    for (std::size_t i = 0; i < later.levels.size(); ++i)
        into.levels[i] = merge(into.levels[i], later.levels[i]);
}

}  // namespace nal::stats
