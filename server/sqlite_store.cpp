/*
 * Keeps the statistics in an SQLite file through two connections, one for writing and one for
 * reading. Opening the store first brings the schema up to date on the writer's connection, then
 * opens the reader and prepares the statements, which need the tables to exist. A write runs
 * merge_batch inside one transaction, and the merge reaches the database through the
 * SqliteStatements object passed to it. A read collects the player count and level sums from a
 * single snapshot. SQLite errors surface as StoreError, after a rollback if a transaction was
 * open.
 */
#include "server/sqlite_store.h"

#include <sqlite3.h>

#include <chrono>
#include <string_view>

#include "server/batch_merge.h"
#include "server/schema.h"

namespace nal::stats {

namespace {

// How long a statement waits for another connection's lock, ms.
constexpr int kBusyTimeoutMs = 5000;

std::int64_t unix_seconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

struct ConnectionCloser {
    // The v2 close tolerates statements that are not yet finalized and completes once the last of
    // them is gone.
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

// sqlite3_errmsg describes the latest call on the connection, so call this before anything else
// uses db. The text is copied into the exception, so a later ROLLBACK cannot change it.
[[noreturn]] void fail(sqlite3* db, std::string_view what) {
    throw StoreError("sqlite: " + std::string(what) + ": " + sqlite3_errmsg(db));
}

// A prepared statement, reset after every use.
class Statement {
  public:
    // The SQL is compiled against the current schema, so its tables must already exist. On failure
    // SQLite leaves stmt_ null, so there is nothing to finalize.
    Statement(sqlite3* db, std::string_view sql) : db_(db) {
        if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                               SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK)
            fail(db, "prepare");
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters are numbered from 1, while column_int counts from 0.
    Statement& bind(int i, std::int64_t v) {
        check(sqlite3_bind_int64(stmt_, i, v));
        return *this;
    }
    Statement& bind(int i, double v) {
        check(sqlite3_bind_double(stmt_, i, v));
        return *this;
    }
    Statement& bind(int i, const std::string& v) {
        // SQLITE_STATIC means SQLite keeps the pointer and makes no copy: v must stay alive and
        // unchanged until the bindings are cleared.
        check(sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_STATIC));
        return *this;
    }
    // Steps once: true while there is a row to read.
    bool step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) fail(db_, "step");
        return false;
    }
    // Runs a statement that returns no rows; the number of rows it changed.
    int run() {
        step();
        // Read at once, since the next change on this connection replaces the count. An insert
        // skipped by ON CONFLICT DO NOTHING counts 0.
        const int changed = sqlite3_changes(db_);
        reset();
        return changed;
    }
    std::int64_t column_int(int i) { return sqlite3_column_int64(stmt_, i); }
    void reset() {
        sqlite3_reset(stmt_);
        // sqlite3_reset keeps the bindings, so they are cleared too; otherwise pointers to the
        // caller's strings would remain.
        sqlite3_clear_bindings(stmt_);
    }

  private:
    void check(int rc) {
        if (rc != SQLITE_OK) fail(db_, "bind");
    }
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// Resets a statement when a read ends early or throws.
struct ResetOnExit {
    Statement& s;
    ~ResetOnExit() { s.reset(); }
};

// The copy supplies the terminating zero that a string_view need not have. The error names the
// first word only, as in "CREATE", or the whole text when it has no space, as in "COMMIT".
void exec(sqlite3* db, std::string_view sql) {
    // Only fixed text (schema, transactions, pragmas) comes here; every
    // statement that carries a value is a prepared Statement.
    if (sqlite3_exec(db, std::string(sql).c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(db, sql.substr(0, sql.find(' ')));
}

Connection open_connection(const std::string& path) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(
        path.c_str(), &raw,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE,
        nullptr);
    // Owned before rc is checked, because a failed open usually still returns a handle that must
    // be closed.
    Connection db(raw);
    if (rc != SQLITE_OK) {
        if (!raw) throw StoreError("sqlite: cannot open " + path);
        fail(raw, "open " + path);
    }
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    exec(raw, "PRAGMA journal_mode=WAL");
    exec(raw, "PRAGMA synchronous=FULL");
    return db;
}

void migrate(sqlite3* db) {
    const auto& steps = schema_steps(Dialect::sqlite);
    // Takes the write lock before the version is read, so two programs starting together cannot
    // both run the same step; the second waits, then sees the new version.
    exec(db, "BEGIN IMMEDIATE");
    try {
        exec(db, "CREATE TABLE IF NOT EXISTS nal_stats_schema (version INTEGER NOT NULL)");
        Statement get(db, "SELECT version FROM nal_stats_schema");
        std::int64_t version = 0;
        if (get.step()) {
            version = get.column_int(0);
        } else {
            exec(db, "INSERT INTO nal_stats_schema (version) VALUES (0)");
        }
        // Ends the read, which would otherwise still be active while the steps change the schema.
        get.reset();
        if (version > static_cast<std::int64_t>(steps.size()))
            throw StoreError("the database has schema version " + std::to_string(version) +
                             ", newer than this nal-stats (" + std::to_string(steps.size()) +
                             "): use a newer nal-stats");
        // A new file has version 0, so with one step v = 0 runs and the version becomes 1; at
        // version 1 the loop does nothing.
        for (std::size_t v = static_cast<std::size_t>(version); v < steps.size(); ++v)
            for (std::string_view sql : steps[v]) exec(db, sql);
        Statement set(db, "UPDATE nal_stats_schema SET version = ?1");
        set.bind(1, static_cast<std::int64_t>(steps.size())).run();
        exec(db, "COMMIT");
    } catch (...) {
        // Called directly with its result ignored: SQLite may already have rolled back, and an
        // exception from exec would replace the original error.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

class SqliteStatements : public BatchStatements {
  public:
    explicit SqliteStatements(sqlite3* db)
        : insert_player_(db,
                         "INSERT INTO players (id, platform, level, total_ms, total_try,"
                         " total_start, updated_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"
                         " ON CONFLICT (id) DO NOTHING"),
          update_player_(db,
                         "UPDATE players SET platform = ?2, level = max(level, ?3),"
                         " total_ms = max(total_ms, ?4), total_try = max(total_try, ?5),"
                         " total_start = max(total_start, ?6), updated_at = ?7 WHERE id = ?1"),
          player_levels_(db,
                         "SELECT level, tries, best_us FROM level_results WHERE player_id = ?1"),
          put_level_(db,
                     "INSERT INTO level_results (player_id, level, tries, best_us)"
                     " VALUES (?1, ?2, ?3, ?4) ON CONFLICT (player_id, level)"
                     " DO UPDATE SET tries = excluded.tries, best_us = excluded.best_us"),
          add_totals_(db,
                      "INSERT INTO level_totals (level, passed, tries, time_sum_us, min_time_us)"
                      " VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT (level) DO UPDATE SET"
                      " passed = passed + excluded.passed, tries = tries + excluded.tries,"
                      " time_sum_us = time_sum_us + excluded.time_sum_us,"
                      " min_time_us = CASE WHEN excluded.min_time_us > 0 AND"
                      " (min_time_us <= 0 OR excluded.min_time_us < min_time_us)"
                      " THEN excluded.min_time_us ELSE min_time_us END"),
          add_players_(db, "UPDATE counters SET value = value + ?1 WHERE name = 'players'") {}

    // Set by write() before each merge, so all players in a batch get the same updated_at.
    std::int64_t now = 0;

    // Tries the insert first: one changed row means a new player and returns true. Otherwise the
    // update runs and false is returned. Both statements number their parameters alike, so one
    // loop binds both. The update never lowers a counter: stored level 5 and reported level 3
    // leave 5.
    bool upsert_player(const PlayerReport& r) override {
        for (Statement* s : {&insert_player_, &update_player_}) {
            s->bind(1, r.id)
                .bind(2, r.platform)
                .bind(3, static_cast<std::int64_t>(r.level))
                .bind(4, r.total_ms)
                .bind(5, r.total_try)
                .bind(6, r.total_start)
                .bind(7, now);
            if (s->run() == 1 && s == &insert_player_) return true;
        }
        return false;
    }
    std::vector<std::pair<std::int32_t, LevelResult>> player_levels(
        const std::string& id) override {
        std::vector<std::pair<std::int32_t, LevelResult>> out;
        ResetOnExit reset{player_levels_};
        player_levels_.bind(1, id);
        while (player_levels_.step())
            out.push_back(
                {static_cast<std::int32_t>(player_levels_.column_int(0)),
                 LevelResult{player_levels_.column_int(1), player_levels_.column_int(2)}});
        return out;
    }
    // Replaces the stored row without comparing, so r must already be the merged result.
    void put_level(const std::string& id, std::int32_t level, const LevelResult& r) override {
        put_level_.bind(1, id)
            .bind(2, static_cast<std::int64_t>(level))
            .bind(3, r.tries)
            .bind(4, r.best_us)
            .run();
    }
    // d holds amounts to add, except min_time_us, where zero or less means no time. Stored 900
    // with 700 gives 700, 900 with 0 stays 900, and 0 with 700 gives 700.
    void add_level_totals(std::int32_t level, const LevelTotals& d) override {
        add_totals_.bind(1, static_cast<std::int64_t>(level))
            .bind(2, d.passed)
            .bind(3, d.tries)
            .bind(4, d.time_sum_us)
            .bind(5, d.min_time_us)
            .run();
    }
    // Relies on the 'players' row that the schema's first step inserts.
    void add_players(std::int64_t count) override { add_players_.bind(1, count).run(); }

  private:
    Statement insert_player_, update_player_, player_levels_, put_level_, add_totals_, add_players_;
};

// Opens the writer's connection and brings the schema up to date before
// anything else touches the file.
Connection open_migrated(const std::string& path) {
    Connection db = open_connection(path);
    migrate(db.get());
    return db;
}

class SqliteStore : public StatsStore {
  public:
    explicit SqliteStore(const std::string& path)
        : path_(path),
          writer_(open_migrated(path)),
          reader_(open_connection(path)),
          statements_(writer_.get()),
          read_levels_(reader_.get(),
                       "SELECT level, passed, tries, time_sum_us, min_time_us FROM level_totals"
                       " WHERE level >= 0 ORDER BY level"),
          read_players_(reader_.get(), "SELECT value FROM counters WHERE name = 'players'") {}

    void write(const std::vector<PlayerReport>& batch) override {
        sqlite3* db = writer_.get();
        // Outside the try because a failed BEGIN leaves no transaction to undo. IMMEDIATE takes
        // the write lock before the merge reads anything, so what it reads cannot change before it
        // writes.
        exec(db, "BEGIN IMMEDIATE");
        try {
            statements_.now = unix_seconds();
            merge_batch(statements_, batch);
            exec(db, "COMMIT");
        } catch (...) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    Aggregates read() override {
        sqlite3* db = reader_.get();
        Aggregates out;
        exec(db, "BEGIN");  // one snapshot of the WAL for both reads
        try {
            {
                // The inner braces reset each statement before COMMIT; an unfinished read would
                // keep the old snapshot open past it.
                ResetOnExit reset{read_players_};
                if (read_players_.step()) out.players = read_players_.column_int(0);
            }
            {
                ResetOnExit reset{read_levels_};
                while (read_levels_.step()) {
                    const auto level = static_cast<std::size_t>(read_levels_.column_int(0));
                    if (level >= kMaxStoredLevel) continue;  // the parser never lets one in
                    // The level is the index, so gaps are filled with default entries: rows for
                    // levels 0 and 3 give four entries. The bound above limits this growth.
                    if (out.levels.size() <= level) out.levels.resize(level + 1);
                    out.levels[level] =
                        LevelTotals{read_levels_.column_int(1), read_levels_.column_int(2),
                                    read_levels_.column_int(3), read_levels_.column_int(4)};
                }
            }
            exec(db, "COMMIT");
        } catch (...) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
        return out;
    }

    std::string describe() const override { return "SQLite database " + path_; }

  private:
    // Declaration order matters: members are built from top to bottom, so the migration precedes
    // the reader and all statements, and destruction in reverse finalizes statements before their
    // connections close.
    std::string path_;
    Connection writer_;
    Connection reader_;
    SqliteStatements statements_;
    Statement read_levels_;
    Statement read_players_;
};

}  // namespace

// Opening, migrating and preparing all happen in the constructor, so a StoreError from any of them
// reaches the caller here.
std::unique_ptr<StatsStore> open_sqlite_store(const std::string& path) {
    return std::make_unique<SqliteStore>(path);
}

}  // namespace nal::stats
