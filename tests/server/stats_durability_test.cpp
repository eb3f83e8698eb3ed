// What a report answered 200 is worth: it survives a restart, a kill -9 in
// the middle of a burst, and a SIGTERM, which finishes the requests in
// progress and exits cleanly. The schema carries its version.
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <signal.h>
#include <sqlite3.h>

#include <atomic>
#include <functional>
#include <thread>

#include "server/stats_service_fixture.h"

namespace nal::test {
namespace {

TEST_P(StatsServiceTest, RestartKeepsEverything) {
    std::string before;
    {
        auto server = start();
        ASSERT_TRUE(server->started());
        for (int p = 0; p < 5; ++p)
            ASSERT_EQ(post_report(server->port(), report("dev-" + std::to_string(p), 0,
                                                         {{p + 1, 1000.0f + 250.0f * p},
                                                          {2, p % 2 ? 3000.0f : -1.0f}}))
                          .status,
                      200);
        before = stats_with_players(server->port(), 5).dump();
        EXPECT_EQ(server->stop(SIGTERM), 0) << server->log();
    }
    auto again = start();
    ASSERT_TRUE(again->started());
    EXPECT_EQ(get_stats(again->port()).dump(), before);
    // And it goes on counting from there (the marker, once counted, shows
    // that the report before it is in).
    ASSERT_EQ(post_report(again->port(), report("dev-0", 0, {{9, 900.0f}})).status, 200);
    ASSERT_EQ(post_report(again->port(), report("marker", 0, {{1, -1.0f}})).status, 200);
    const nlohmann::json stats = stats_with_players(again->port(), 6);
    expect_level(stats, 0,
                 {5, 9 + 2 + 3 + 4 + 5 + 1, 900.0, 900.0 + 1250.0 + 1500.0 + 1750.0 + 2000.0});
}

// Four clients report new players as fast as they can, each at a level of
// its own, so a level's tries count one client's stored players.
class Burst {
  public:
    static constexpr int kClients = 4;
    static constexpr int kMaxPerClient = 400;  // bounds the run if the signal never lands

    explicit Burst(int port) {
        for (int t = 0; t < kClients; ++t)
            threads_.emplace_back([this, port, t] {
                for (int i = 0; i < kMaxPerClient; ++i) {
                    sent_[t] = i + 1;
                    // Client t reports at level t only, so each level counts
                    // one client's players.
                    std::vector<LevelStatsEntry> levels(static_cast<std::size_t>(t) + 1);
                    levels.back() = {1, -1.0f};
                    const Reply r = post_report(
                        port,
                        report("burst-" + std::to_string(t) + "-" + std::to_string(i), 0, levels));
                    if (r.status != 200) {
                        if (r.status != 0) bad_status_ = r.status;
                        break;
                    }
                    acked_[t] = i + 1;
                    ++total_acked_;
                }
            });
    }
    ~Burst() { join(); }
    void join() {
        for (std::thread& t : threads_)
            if (t.joinable()) t.join();
    }
    int total_acked() const { return total_acked_; }
    int acked(int t) const { return acked_[t]; }
    int sent(int t) const { return sent_[t]; }
    int bad_status() const { return bad_status_; }

  private:
    std::vector<std::thread> threads_;
    std::atomic<int> acked_[kClients] = {};
    std::atomic<int> sent_[kClients] = {};
    std::atomic<int> total_acked_{0};
    std::atomic<int> bad_status_{0};
};

// After 120 answers the process gets `sig`. Every player answered 200 must
// be there after a restart; at most the one report each client had in
// flight may be there too.
void check_burst_survives(const std::function<std::unique_ptr<StatsServerProcess>()>& start,
                          int sig) {
    std::unique_ptr<StatsServerProcess> server = start();
    ASSERT_TRUE(server->started());
    Burst burst(server->port());
    for (int i = 0; i < 1000 && burst.total_acked() < 120; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_GE(burst.total_acked(), 120) << "the burst did not get going";
    const int code = server->stop(sig);
    burst.join();
    if (sig == SIGTERM) {
        EXPECT_EQ(code, 0) << server->log();
        EXPECT_NE(server->log().find("nal-stats: stopped"), std::string::npos);
    }
    // While it stops, a request is answered or its connection refused:
    // never an error status.
    EXPECT_EQ(burst.bad_status(), 0);

    auto again = start();
    ASSERT_TRUE(again->started());
    const nlohmann::json stats = get_stats(again->port());
    for (int c = 0; c < Burst::kClients; ++c) {
        const std::int64_t stored = stats["data"][c]["data"]["consecutive_try"];
        EXPECT_GE(stored, burst.acked(c)) << "client " << c << " lost acknowledged reports";
        EXPECT_LE(stored, burst.sent(c)) << "client " << c;
    }
}

TEST_P(StatsServiceTest, KillDuringABurstLosesNoAcknowledgedReport) {
    check_burst_survives([this] { return start(); }, SIGKILL);
}

TEST_P(StatsServiceTest, TermDuringABurstFinishesAndExitsCleanly) {
    check_burst_survives([this] { return start(); }, SIGTERM);
}

// A database written by a newer nal-stats is refused, not guessed at.
TEST_P(StatsServiceTest, ADatabaseWithANewerSchemaIsRefused) {
    {
        auto server = start();
        ASSERT_TRUE(server->started());
        EXPECT_EQ(server->stop(), 0);
    }
    const char* bump = "UPDATE nal_stats_schema SET version = 99";
    if (GetParam() == Backend::sqlite) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(db_.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, bump, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    } else {
        PGconn* pg = PQconnectdb(db_.c_str());
        ASSERT_EQ(PQstatus(pg), CONNECTION_OK) << PQerrorMessage(pg);
        PGresult* r = PQexec(pg, bump);
        EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQerrorMessage(pg);
        PQclear(r);
        PQfinish(pg);
    }
    StatsServerProcess refused({"--db", db_}, dir_.path() / "refused.log");
    EXPECT_FALSE(refused.started());
    EXPECT_EQ(refused.exit_code(), 1);
    EXPECT_NE(refused.log().find("schema version 99, newer than this nal-stats"), std::string::npos)
        << refused.log();
}

}  // namespace
}  // namespace nal::test
