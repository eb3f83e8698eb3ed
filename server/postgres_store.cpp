/*
 * Writes batches of player reports to PostgreSQL through libpq and reads the aggregate totals
 * back. A store holds two sessions: one migrates the schema and then writes, the other only reads.
 * Each batch runs through merge_batch inside one transaction, with PostgresStatements supplying
 * the SQL, and starts over from BEGIN when the failure may pass. Failed statements surface as
 * PgError, whose fields decide between another attempt and giving up. A lost session is replaced
 * only in ensure_connected, so it has to run before a transaction is opened.
 */
#include "server/postgres_store.h"

#include <libpq-fe.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <vector>

#include "server/batch_merge.h"
#include "server/schema.h"
#include "server/service_log.h"

namespace nal::stats {

namespace {

// Any constant: the key of the lock that serialises schema migrations of
// processes starting together.
constexpr long long kMigrationLockKey = 0x6E616C5F73746174LL;  // "nal_stat"

// Times a batch is tried again after a lost connection, a deadlock or a
// serialisation failure. Merges are idempotent, so a batch whose commit
// went through unseen may safely be written again.
constexpr int kRetries = 2;

std::int64_t unix_seconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

class PgError : public StoreError {
  public:
    PgError(const std::string& what, std::string state, bool connection_lost)
        : StoreError(what), state(std::move(state)), connection_lost(connection_lost) {}
    std::string state;  // SQLSTATE, "" when unknown
    bool connection_lost;

    // 40001 is a serialisation failure and 40P01 a deadlock: the server gave up on the transaction
    // because of its neighbours, so the same statements can succeed next time. Other states, such
    // as a violated constraint, would most likely come back unchanged.
    bool worth_retrying() const { return connection_lost || state == "40001" || state == "40P01"; }
};

struct ResultDeleter {
    void operator()(PGresult* r) const { PQclear(r); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

// Reads the text form of a value. An SQL NULL arrives as an empty string, from_chars then leaves v
// alone and the result is 0; the same happens when the text is not a number.
std::int64_t to_int(const PGresult* r, int row, int column) {
    const char* text = PQgetvalue(r, row, column);
    std::int64_t v = 0;
    std::from_chars(text, text + PQgetlength(r, row, column), v);
    return v;
}

// 17 significant digits are enough for a double to read back as exactly the same value, so writing
// a total again cannot shift it.
std::string number_text(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

class Connection {
  public:
    explicit Connection(const std::string& url) : conn_(PQconnectdb(url.c_str())) {
        if (PQstatus(conn_) != CONNECTION_OK) {
            // The message belongs to conn_, so it is copied before PQfinish frees it. The
            // destructor does not run when a constructor throws, which is why the connection is
            // released here.
            const std::string message = PQerrorMessage(conn_);
            PQfinish(conn_);
            conn_ = nullptr;
            throw StoreError("postgresql: cannot connect: " + first_line(message));
        }
        // By default libpq prints notices to stderr; CREATE TABLE IF NOT EXISTS raises one
        // whenever the table is already there.
        PQsetNoticeProcessor(
            conn_, [](void*, const char*) {}, nullptr);
    }
    ~Connection() { PQfinish(conn_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    PGconn* get() const { return conn_; }

    // After a lost connection: connects again and forgets the prepared
    // statements, which lived in the old session.
    void ensure_connected() {
        // PQstatus reports what the last call found out and sends nothing itself, so a session
        // dropped while idle is noticed only when the next statement fails.
        if (PQstatus(conn_) == CONNECTION_OK) return;
        PQreset(conn_);
        prepared_.clear();
        if (PQstatus(conn_) != CONNECTION_OK)
            throw PgError("postgresql: cannot connect again: " + first_line(PQerrorMessage(conn_)),
                          "", true);
        log_line("postgresql: connected again");
    }

    // Fixed text only (schema, transactions); values go through run().
    Result exec(std::string_view sql) {
        Result r(PQexec(conn_, std::string(sql).c_str()));
        check(r.get(), sql);
        return r;
    }

    // A prepared statement by name, prepared on first use in this session.
    Result run(const char* name, std::string_view sql, const std::vector<std::string>& params) {
        // Only the name is looked up: once it is prepared, sql is ignored, so a name has to stay
        // tied to one SQL text.
        if (!is_prepared(name)) {
            // Without parameter types the server infers them from the statement, which lets every
            // value travel as text.
            Result p(PQprepare(conn_, name, std::string(sql).c_str(),
                               static_cast<int>(params.size()), nullptr));
            check(p.get(), name);
            // The pointer is kept, not a copy of the text, so name must live as long as the
            // connection; the callers here pass string literals.
            prepared_.push_back(name);
        }
        std::vector<const char*> values;
        values.reserve(params.size());
        for (const std::string& p : params) values.push_back(p.c_str());
        // Null lengths and formats mean that all parameters are null-terminated text. The final 0
        // asks for text results, which to_int relies on.
        Result r(PQexecPrepared(conn_, name, static_cast<int>(values.size()), values.data(),
                                nullptr, nullptr, 0));
        check(r.get(), name);
        return r;
    }

  private:
    static std::string first_line(const std::string& text) {
        return text.substr(0, text.find('\n'));
    }

    bool is_prepared(const char* name) const {
        for (const char* p : prepared_)
            if (std::string_view(p) == name) return true;
        return false;
    }

    // The primary message and SQLSTATE only: a detail line may quote values.
    void check(const PGresult* r, std::string_view what) {
        // A null result means that libpq could not even build one, for example for lack of memory;
        // the connection's own message is then used.
        const ExecStatusType status = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return;
        const char* state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
        const char* primary = r ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
        const bool lost = PQstatus(conn_) != CONNECTION_OK;
        const std::string message = primary ? primary : first_line(PQerrorMessage(conn_));
        // SQL is cut at its first space, so "SELECT value FROM counters" is reported as "SELECT";
        // a statement name has no space and stays whole.
        throw PgError("postgresql: " + std::string(what.substr(0, what.find(' '))) + ": " +
                          message + (state ? " (" + std::string(state) + ")" : ""),
                      state ? state : "", lost);
    }

    PGconn* conn_;
    std::vector<const char*> prepared_;
};

// Runs the schema steps the database has not had yet. PostgreSQL can roll back table changes, so a
// failing step leaves neither its tables nor a new version number behind. With version 1 stored
// and three steps known, steps[1] and steps[2] run and 3 is stored.
void migrate(Connection& db) {
    const auto& steps = schema_steps(Dialect::postgres);
    db.exec("BEGIN");
    try {
        // The lock lasts until the transaction ends. A second process waits here and then reads
        // the version the first one committed, so the lock has to come before the version is read.
        db.run("lock_migration", "SELECT pg_advisory_xact_lock($1)",
               {std::to_string(kMigrationLockKey)});
        db.exec("CREATE TABLE IF NOT EXISTS nal_stats_schema (version INTEGER NOT NULL)");
        Result got = db.exec("SELECT version FROM nal_stats_schema");
        std::int64_t version = 0;
        if (PQntuples(got.get()) > 0)
            version = to_int(got.get(), 0, 0);
        else
            db.exec("INSERT INTO nal_stats_schema (version) VALUES (0)");
        if (version > static_cast<std::int64_t>(steps.size()))
            throw StoreError("the database has schema version " + std::to_string(version) +
                             ", newer than this nal-stats (" + std::to_string(steps.size()) +
                             "): use a newer nal-stats");
        for (std::size_t v = static_cast<std::size_t>(version); v < steps.size(); ++v)
            for (std::string_view sql : steps[v]) db.exec(sql);
        db.run("set_version", "UPDATE nal_stats_schema SET version = $1",
               {std::to_string(steps.size())});
        db.exec("COMMIT");
    } catch (...) {
        // The outcome of the rollback is ignored, so the caller sees the exception that caused it.
        PQclear(PQexec(db.get(), "ROLLBACK"));
        throw;
    }
}

// The SQL behind merge_batch. Its methods open no transaction themselves and count on the one
// write() has begun.
class PostgresStatements : public BatchStatements {
  public:
    explicit PostgresStatements(Connection& db) : db_(db) {}
    // Unix seconds as text for updated_at; write() sets it before each merge, so a whole batch
    // carries one time.
    std::string now;

    // Returns true when the player is new. The insert does nothing if the id exists, and only then
    // does the update run; both share one parameter list, so the $ numbers must match in the two
    // texts. GREATEST keeps counters from falling: a stored level 5 and a reported 3 leave 5.
    bool upsert_player(const PlayerReport& r) override {
        const std::vector<std::string> params = {r.id,
                                                 r.platform,
                                                 std::to_string(r.level),
                                                 number_text(r.total_ms),
                                                 std::to_string(r.total_try),
                                                 std::to_string(r.total_start),
                                                 now};
        Result inserted =
            db_.run("insert_player",
                    "INSERT INTO players (id, platform, level, total_ms, total_try, total_start, "
                    "updated_at)"
                    " VALUES ($1, $2, $3, $4, $5, $6, $7) ON CONFLICT (id) DO NOTHING",
                    params);
        if (std::string_view(PQcmdTuples(inserted.get())) == "1") return true;
        db_.run("update_player",
                "UPDATE players SET platform = $2, level = GREATEST(level, $3),"
                " total_ms = GREATEST(total_ms, $4), total_try = GREATEST(total_try, $5),"
                " total_start = GREATEST(total_start, $6), updated_at = $7 WHERE id = $1",
                params);
        return false;
    }
    std::vector<std::pair<std::int32_t, LevelResult>> player_levels(
        const std::string& id) override {
        Result r =
            db_.run("player_levels",
                    "SELECT level, tries, best_us FROM level_results WHERE player_id = $1", {id});
        std::vector<std::pair<std::int32_t, LevelResult>> out;
        for (int row = 0; row < PQntuples(r.get()); ++row)
            out.push_back({static_cast<std::int32_t>(to_int(r.get(), row, 0)),
                           LevelResult{to_int(r.get(), row, 1), to_int(r.get(), row, 2)}});
        return out;
    }
    // Overwrites the stored row instead of comparing with it, so r must already be the merged
    // result.
    void put_level(const std::string& id, std::int32_t level, const LevelResult& r) override {
        db_.run(
            "put_level",
            "INSERT INTO level_results (player_id, level, tries, best_us) VALUES ($1, $2, $3, $4)"
            " ON CONFLICT (player_id, level)"
            " DO UPDATE SET tries = EXCLUDED.tries, best_us = EXCLUDED.best_us",
            {id, std::to_string(level), std::to_string(r.tries), std::to_string(r.best_us)});
    }
    // Adds differences inside the statement, so increments from several processes add up without
    // being read first. A minimum of 0 or less counts as absent: stored 0 and new 4000 give 4000,
    // stored 4000 and new 0 stay at 4000.
    void add_level_totals(std::int32_t level, const LevelTotals& d) override {
        db_.run("add_totals",
                "INSERT INTO level_totals AS t (level, passed, tries, time_sum_us, min_time_us)"
                " VALUES ($1, $2, $3, $4, $5) ON CONFLICT (level) DO UPDATE SET"
                " passed = t.passed + EXCLUDED.passed, tries = t.tries + EXCLUDED.tries,"
                " time_sum_us = t.time_sum_us + EXCLUDED.time_sum_us,"
                " min_time_us = CASE WHEN EXCLUDED.min_time_us > 0 AND"
                " (t.min_time_us <= 0 OR EXCLUDED.min_time_us < t.min_time_us)"
                " THEN EXCLUDED.min_time_us ELSE t.min_time_us END",
                {std::to_string(level), std::to_string(d.passed), std::to_string(d.tries),
                 std::to_string(d.time_sum_us), std::to_string(d.min_time_us)});
    }
    void add_players(std::int64_t count) override {
        db_.run("add_players", "UPDATE counters SET value = value + $1 WHERE name = 'players'",
                {std::to_string(count)});
    }

  private:
    Connection& db_;
};

class PostgresStore : public StatsStore {
  public:
    explicit PostgresStore(const std::string& url)
        : writer_(url), reader_(url), statements_(writer_) {
        migrate(writer_);
        // Built from the database, host and port alone, so a password in the url stays out of the
        // text.
        describe_ = "PostgreSQL database " + std::string(PQdb(writer_.get())) + " on " +
                    PQhost(writer_.get()) + " port " + PQport(writer_.get());
    }

    void write(const std::vector<PlayerReport>& batch) override {
        // Attempts 0, 1 and 2 make three tries at most. Reconnecting happens inside the try block,
        // so a failed reconnect uses up an attempt as well.
        for (int attempt = 0;; ++attempt) {
            try {
                writer_.ensure_connected();
                writer_.exec("BEGIN");
                statements_.now = std::to_string(unix_seconds());
                merge_batch(statements_, batch);
                writer_.exec("COMMIT");
                return;
            } catch (const PgError& e) {
                // Ends the failed transaction so that the next BEGIN starts a new one; on a lost
                // connection it merely fails, and that result is dropped.
                PQclear(PQexec(writer_.get(), "ROLLBACK"));
                if (!e.worth_retrying() || attempt == kRetries) throw;
                log_line("postgresql: ", e.what(), "; writing the batch again");
            }
        }
    }

    Aggregates read() override {
        reader_.ensure_connected();
        Aggregates out;
        try {
            // Both queries see one snapshot, so the player count and the level totals never come
            // from different commits.
            reader_.exec("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
            Result players = reader_.exec("SELECT value FROM counters WHERE name = 'players'");
            if (PQntuples(players.get()) > 0) out.players = to_int(players.get(), 0, 0);
            Result levels = reader_.exec(
                "SELECT level, passed, tries, time_sum_us, min_time_us FROM level_totals"
                " WHERE level >= 0 ORDER BY level");
            for (int row = 0; row < PQntuples(levels.get()); ++row) {
                const auto level = static_cast<std::size_t>(to_int(levels.get(), row, 0));
                // Checked before the resize, so that one row with a huge level number cannot
                // demand a huge vector.
                if (level >= kMaxStoredLevel) continue;
                // Levels without a row keep their default totals: rows for 0 and 3 give four
                // entries, with 1 and 2 left at the defaults.
                if (out.levels.size() <= level) out.levels.resize(level + 1);
                out.levels[level] =
                    LevelTotals{to_int(levels.get(), row, 1), to_int(levels.get(), row, 2),
                                to_int(levels.get(), row, 3), to_int(levels.get(), row, 4)};
            }
            reader_.exec("COMMIT");
        } catch (const PgError&) {
            PQclear(PQexec(reader_.get(), "ROLLBACK"));
            throw;
        }
        return out;
    }

    std::string describe() const override { return describe_; }

  private:
    // Members are initialised in this order; statements_ refers to writer_ and so has to come
    // after it.
    Connection writer_;
    Connection reader_;
    PostgresStatements statements_;
    std::string describe_;
};

}  // namespace

std::unique_ptr<StatsStore> open_postgres_store(const std::string& url) {
    return std::make_unique<PostgresStore>(url);
}

}  // namespace nal::stats
