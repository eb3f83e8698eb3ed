#pragma once
// The statistics service under test: the real nal-stats on 127.0.0.1 over
// a real database (a SQLite file, or a PostgreSQL server the test starts),
// and the client calls the game makes, with the game's own query encoding.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "game/statistics_report.h"
#include "server/postgres_cluster.h"
#include "server/stats_server_process.h"
#include "support/temp_dir.h"

namespace nal::test {

enum class Backend { sqlite, postgres };

inline void PrintTo(Backend b, std::ostream* os) {
    *os << (b == Backend::sqlite ? "SQLite" : "PostgreSQL");
}

inline std::string backend_name(const ::testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::sqlite ? "SQLite" : "PostgreSQL";
}

struct Reply {
    int status = 0;  // 0: no answer (refused, reset)
    std::string body;
    httplib::Headers headers;
};

inline httplib::Client client_for(int port) {
    httplib::Client c("127.0.0.1", port);
    c.set_url_encode(false);  // send the query bytes exactly as given
    c.set_connection_timeout(5, 0);
    c.set_read_timeout(10, 0);
    return c;
}

inline Reply to_reply(const httplib::Result& r) {
    Reply out;
    if (r) {
        out.status = r->status;
        out.body = r->body;
        out.headers = r->headers;
    }
    return out;
}

// POST /set_player_stat?query with the body the game sends: an empty
// multipart form.
inline Reply post_report(int port, const std::string& query) {
    httplib::Client c = client_for(port);
    const std::string boundary = "------------------------c9b4ecbf82e97c93";
    return to_reply(c.Post(("/set_player_stat?" + query).c_str(), "--" + boundary + "--\r\n",
                           ("multipart/form-data; boundary=" + boundary).c_str()));
}

inline Reply get_path(int port, const std::string& path) {
    httplib::Client c = client_for(port);
    return to_reply(c.Get(path.c_str()));
}

inline nlohmann::json get_stats(int port) {
    const Reply r = get_path(port, "/get_game_stats");
    EXPECT_EQ(r.status, 200);
    return r.status == 200 ? nlohmann::json::parse(r.body) : nlohmann::json();
}

// The reply once its snapshot satisfies ready (the snapshot refreshes on its
// own; the tests run it every 50 ms, so a reply may lag the last reports).
// Gives up after 5 s.
template <class Ready>
nlohmann::json stats_when(int port, Ready ready, const std::string& what) {
    nlohmann::json j;
    for (int i = 0; i < 250; ++i) {
        j = get_stats(port);
        if (j.is_object() && ready(j)) return j;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ADD_FAILURE() << "the service never showed " << what << ": " << j.dump();
    return j;
}

// The reply once the snapshot counts `players` players.
inline nlohmann::json stats_with_players(int port, std::int64_t players) {
    return stats_when(
        port, [players](const nlohmann::json& j) { return j["total_players"] == players; },
        std::to_string(players) + " players");
}

// A report as the game builds it: levels_data from (tries, best ms) pairs.
inline std::string report(const std::string& device, std::int32_t reset_count,
                          std::vector<LevelStatsEntry> levels, const std::string& name = "ann") {
    PlayerStatsReport r;
    r.platform = "unknown";
    r.name = name;
    r.device_id = device;
    r.reset_count = reset_count;
    r.level = static_cast<std::int32_t>(levels.size()) - 1;
    r.total = 60000.5;
    r.levels_data = std::move(levels);
    r.total_try = 7;
    r.total_start = 2;
    return stats_query(r);
}

// One level's aggregates as the reply gives them.
struct LevelExpect {
    std::int64_t passed, tries;
    double min_time, time_sum;
};

inline void expect_level(const nlohmann::json& stats, std::size_t level, const LevelExpect& e) {
    const nlohmann::json& entry = stats["data"][level];
    EXPECT_EQ(entry["level_id"], level);
    const nlohmann::json& d = entry["data"];
    EXPECT_EQ(d["total_passed"], e.passed) << "level " << level;
    EXPECT_EQ(d["consecutive_try"], e.tries) << "level " << level;
    EXPECT_EQ(d["min_time"].get<double>(), e.min_time) << "level " << level;
    EXPECT_EQ(d["total_all_players_time"].get<double>(), e.time_sum) << "level " << level;
    EXPECT_EQ(d["total_players"], stats["total_players"]) << "level " << level;
}

class StatsServiceTest : public ::testing::TestWithParam<Backend> {
  protected:
    void SetUp() override {
        if (GetParam() == Backend::postgres) {
            pg_ = std::make_unique<PostgresCluster>(dir_.path());
            if (!pg_->available()) GTEST_SKIP() << "no PostgreSQL for this test: " << pg_->reason();
            db_ = pg_->url();
        } else {
            db_ = (dir_.path() / "stats.db").string();
        }
    }

    // A fresh nal-stats on the test's database; fails the test when it does
    // not come up.
    std::unique_ptr<StatsServerProcess> start(std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"--db", db_, "--snapshot-interval", "0.05", "--rate", "0"};
        args.insert(args.end(), extra.begin(), extra.end());
        auto p = std::make_unique<StatsServerProcess>(
            args, dir_.path() / ("nal-stats-" + std::to_string(starts_++) + ".log"));
        EXPECT_TRUE(p->started()) << p->log();
        return p;
    }

    TempDir dir_;
    std::unique_ptr<PostgresCluster> pg_;
    std::string db_;
    int starts_ = 0;
};

}  // namespace nal::test
