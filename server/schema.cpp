#include "server/schema.h"

namespace nal::stats {

namespace {

// Version 1. players: one row per player id with its latest counters (the
// user name is never stored). level_results: a player's tries and best
// time (us, -1 when none) per level. level_totals: running sums per level,
// kept in step with level_results. counters: the number of players.
const std::vector<std::vector<std::string_view>> kSqlite = {
    {
        "CREATE TABLE players (id TEXT PRIMARY KEY, platform TEXT NOT NULL,"
        " level INTEGER NOT NULL, total_ms REAL NOT NULL, total_try INTEGER NOT NULL,"
        " total_start INTEGER NOT NULL, updated_at INTEGER NOT NULL) WITHOUT ROWID",
        "CREATE TABLE level_results (player_id TEXT NOT NULL, level INTEGER NOT NULL,"
        " tries INTEGER NOT NULL, best_us INTEGER NOT NULL, PRIMARY KEY (player_id, level))"
        " WITHOUT ROWID",
        "CREATE TABLE level_totals (level INTEGER PRIMARY KEY, passed INTEGER NOT NULL,"
        " tries INTEGER NOT NULL, time_sum_us INTEGER NOT NULL, min_time_us INTEGER NOT NULL)",
        "CREATE TABLE counters (name TEXT PRIMARY KEY, value INTEGER NOT NULL)",
        "INSERT INTO counters (name, value) VALUES ('players', 0)",
    },
};

const std::vector<std::vector<std::string_view>> kPostgres = {
    {
        "CREATE TABLE players (id TEXT PRIMARY KEY, platform TEXT NOT NULL,"
        " level INTEGER NOT NULL, total_ms DOUBLE PRECISION NOT NULL,"
        " total_try BIGINT NOT NULL, total_start BIGINT NOT NULL, updated_at BIGINT NOT NULL)",
        "CREATE TABLE level_results (player_id TEXT NOT NULL, level INTEGER NOT NULL,"
        " tries BIGINT NOT NULL, best_us BIGINT NOT NULL, PRIMARY KEY (player_id, level))",
        "CREATE TABLE level_totals (level INTEGER PRIMARY KEY, passed BIGINT NOT NULL,"
        " tries BIGINT NOT NULL, time_sum_us BIGINT NOT NULL, min_time_us BIGINT NOT NULL)",
        "CREATE TABLE counters (name TEXT PRIMARY KEY, value BIGINT NOT NULL)",
        "INSERT INTO counters (name, value) VALUES ('players', 0)",
    },
};

}  // namespace

const std::vector<std::vector<std::string_view>>& schema_steps(Dialect dialect) {
    return dialect == Dialect::sqlite ? kSqlite : kPostgres;
}

}  // namespace nal::stats
