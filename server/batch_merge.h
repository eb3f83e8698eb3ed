#pragma once
// The one merge algorithm every backend runs inside its transaction. It
// locks rows in one global order (players by id, then level totals by level
// number, then the player count), so several service processes writing to
// one database never deadlock one another.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "server/player_report.h"
#include "server/stats_store.h"

namespace nal::stats {

// The statements a backend provides, all inside one open transaction.
class BatchStatements {
  public:
    virtual ~BatchStatements() = default;
    // Adds the player when new (true) and locks its row either way; an
    // existing player's counters are raised to the report's where larger.
    virtual bool upsert_player(const PlayerReport& report) = 0;
    // The stored results of a player, as (level, result).
    virtual std::vector<std::pair<std::int32_t, LevelResult>> player_levels(
        const std::string& id) = 0;
    virtual void put_level(const std::string& id, std::int32_t level, const LevelResult& r) = 0;
    // Adds passes, tries and time to a level's totals and lowers its minimum
    // to min_time_us when that is positive and smaller.
    virtual void add_level_totals(std::int32_t level, const LevelTotals& delta) = 0;
    virtual void add_players(std::int64_t count) = 0;
};

// Merges duplicates of one player within the batch, then writes every
// player's changed levels and the totals' changes.
void merge_batch(BatchStatements& db, const std::vector<PlayerReport>& batch);

}  // namespace nal::stats
