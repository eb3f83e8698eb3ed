#pragma once
// Where the reports are kept: SQLite (a file path) or PostgreSQL (a
// "postgresql://" or "postgres://" URL). Each backend keeps the latest
// merged counters per player and per level, and running totals per level
// updated in the same transaction, so the aggregates are a small read
// whatever the number of players.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "server/player_report.h"

namespace nal::stats {

// The aggregates of one level over all players; times in microseconds.
struct LevelTotals {
    std::int64_t passed = 0;       // players whose best time there is positive
    std::int64_t tries = 0;        // the sum of every player's tries
    std::int64_t time_sum_us = 0;  // the sum of the positive best times
    std::int64_t min_time_us = 0;  // the smallest positive best time, 0 when none
};

// Level numbers at or above this in a database are ignored when reading
// (a damaged or foreign row must not make the reply huge).
inline constexpr std::size_t kMaxStoredLevel = 10000;

struct Aggregates {
    std::int64_t players = 0;
    std::vector<LevelTotals> levels;  // index = level number; may be shorter than the catalogue
};

// A failure of the database (unreachable, full, refused a statement).
class StoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class StatsStore {
  public:
    virtual ~StatsStore() = default;
    // Merges the reports in one transaction: all of them or none. Called
    // from one thread at a time (the writer).
    virtual void write(const std::vector<PlayerReport>& batch) = 0;
    // The aggregates as one consistent read. Called from one thread at a
    // time (the snapshot), concurrently with write.
    virtual Aggregates read() = 0;
    // What the logs say about the database; never a password.
    virtual std::string describe() const = 0;
};

// Opens (creating and migrating as needed) the database named by `db`.
// Throws StoreError when it cannot.
std::unique_ptr<StatsStore> open_stats_store(const std::string& db);

bool is_postgres_url(const std::string& db);

}  // namespace nal::stats
