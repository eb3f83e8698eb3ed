// Reports from several players, as the game sends them, give exact
// aggregates; a repeated, late or older report changes nothing, a better
// one improves only what it betters; the user name is never stored.
#include <gtest/gtest.h>

#include "server/stats_service_fixture.h"

namespace nal::test {
namespace {

TEST_P(StatsServiceTest, ReportsOfSeveralPlayersGiveExactAggregates) {
    auto server = start();
    ASSERT_TRUE(server->started());
    // The name carries "&" and "=": still one value, and never kept.
    const std::string secret = "Zo\xC3\xAB&Secret=Name";
    const std::string reports[] = {
        report("dev-a", 0, {{3, 1500.0f}, {2, 2250.5f}, {1, -1.0f}}, secret),
        report("dev-b", 0, {{1, 1000.0f}, {4, -1.0f}}), report("dev-c", 2, {{5, -1.0f}}),
        report("dev-a", 1, {{1, 1750.0f}}),  // the same device after a reset: a new player
    };
    for (const std::string& q : reports) {
        const Reply r = post_report(server->port(), q);
        ASSERT_EQ(r.status, 200) << r.body;
    }

    const nlohmann::json stats = stats_with_players(server->port(), 4);
    ASSERT_EQ(stats["data"].size(), 116u);  // every level of the catalogue
    expect_level(stats, 0, {3, 10, 1000.0, 4250.0});
    expect_level(stats, 1, {1, 6, 2250.5, 2250.5});
    expect_level(stats, 2, {0, 1, 0.0, 0.0});
    expect_level(stats, 115, {0, 0, 0.0, 0.0});

    server->stop();
    EXPECT_EQ(server->log().find("Secret"), std::string::npos) << "the log names the user";
    if (GetParam() == Backend::sqlite)
        for (const char* suffix : {"", "-wal"}) {
            const std::string bytes = read_text_file(db_ + suffix);
            EXPECT_EQ(bytes.find("Secret"), std::string::npos) << "the database keeps the name";
            EXPECT_NE(read_text_file(db_).find("dev-a_r1"), std::string::npos);
        }
}

TEST_P(StatsServiceTest, RepeatedAndOlderReportsChangeNothingAndBetterOnesImprove) {
    auto server = start();
    ASSERT_TRUE(server->started());
    const int port = server->port();
    const std::string older = report("dev-x", 0, {{2, 1800.0f}, {1, -1.0f}});
    const std::string newer = report("dev-x", 0, {{3, 1500.0f}, {2, 2100.0f}});
    for (const std::string& q : {newer, newer, older}) ASSERT_EQ(post_report(port, q).status, 200);
    // A marker player: once it is counted, every report before it is in.
    ASSERT_EQ(post_report(port, report("marker-1", 0, {{1, -1.0f}})).status, 200);
    nlohmann::json stats = stats_with_players(port, 2);
    expect_level(stats, 0, {1, 4, 1500.0, 1500.0});
    expect_level(stats, 1, {1, 2, 2100.0, 2100.0});

    // Better at level 0, fewer tries and a worse time at level 1: only the
    // level-0 time moves.
    ASSERT_EQ(post_report(port, report("dev-x", 0, {{3, 1200.0f}, {1, 2500.0f}})).status, 200);
    ASSERT_EQ(post_report(port, report("marker-2", 0, {{1, -1.0f}})).status, 200);
    stats = stats_with_players(port, 3);
    expect_level(stats, 0, {1, 5, 1200.0, 1200.0});
    expect_level(stats, 1, {1, 2, 2100.0, 2100.0});
}

INSTANTIATE_TEST_SUITE_P(Backends, StatsServiceTest,
                         ::testing::Values(Backend::sqlite, Backend::postgres), backend_name);

}  // namespace
}  // namespace nal::test
