/*
 * Folds a batch into one report per player, merges each with the stored levels, and gathers the
 * differences so that each touched level's totals are written once, at the end. Totals move only
 * by after minus before, so a report that arrives twice adds nothing to them the second time.
 */
#include "server/batch_merge.h"

#include <algorithm>
#include <map>

namespace nal::stats {

void merge_batch(BatchStatements& db, const std::vector<PlayerReport>& batch) {
    // One entry per player, in id order: the lock order of player rows.
    std::map<std::string, PlayerReport> players;
    for (const PlayerReport& r : batch) {
        auto [it, fresh] = players.try_emplace(r.id, r);
        if (!fresh) merge_into(it->second, r);
    }

    std::map<std::int32_t, LevelTotals> deltas;  // level order: the lock order of totals
    std::int64_t new_players = 0;
    for (const auto& [id, report] : players) {
        // The upsert comes first because it locks the player's row, so no other merge can change
        // the levels between the read below and the writes.
        if (db.upsert_player(report)) ++new_players;
        std::vector<LevelResult> stored(report.levels.size());
        for (const auto& [level, result] : db.player_levels(id))
            if (level >= 0 && static_cast<std::size_t>(level) < stored.size())
                stored[static_cast<std::size_t>(level)] = result;
        for (std::size_t i = 0; i < report.levels.size(); ++i) {
            const LevelResult& before = stored[i];
            const LevelResult after = merge(before, report.levels[i]);
            if (after == before) continue;  // an old or repeated report
            const auto level = static_cast<std::int32_t>(i);
            db.put_level(id, level, after);
            LevelTotals& d = deltas[level];
            d.tries += after.tries - before.tries;
            if (after.best_us > 0) {
                // A first pass counts the player and adds the whole time; a better time adds only
                // the change, so going from 5000 to 4000 us adds -1000 to the sum and leaves
                // passed alone.
                if (before.best_us > 0) {
                    d.time_sum_us += after.best_us - before.best_us;
                } else {
                    d.passed += 1;
                    d.time_sum_us += after.best_us;
                }
                if (d.min_time_us <= 0 || after.best_us < d.min_time_us)
                    d.min_time_us = after.best_us;
            }
        }
    }
    for (const auto& [level, delta] : deltas) db.add_level_totals(level, delta);
    if (new_players > 0) db.add_players(new_players);
}

}  // namespace nal::stats
