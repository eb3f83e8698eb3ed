// Two service processes on one database, as behind a load balancer: the
// same players report through both at once, in different orders, and the
// totals come out as if one process had taken every report.
#include <gtest/gtest.h>

#include <thread>

#include "server/stats_service_fixture.h"

namespace nal::test {
namespace {

TEST_P(StatsServiceTest, TwoProcessesOnOneDatabaseAgreeOnTheTotals) {
    auto first = start();
    auto second = start();
    ASSERT_TRUE(first->started() && second->started());
    constexpr int kPlayers = 12;
    constexpr int kSteps = 6;  // each player's reports: tries 1..6, times improving
    // Player p's report k: k tries at level 0 with best 10000 - 100 k + p ms,
    // and k tries at level 1 unfinished.
    auto query = [](int p, int k) {
        return report("shared-" + std::to_string(p), 0,
                      {{k, 10000.0f - 100.0f * k + p}, {k, -1.0f}});
    };
    std::vector<std::thread> clients;
    std::atomic<int> failures{0};
    for (int c = 0; c < 4; ++c)
        clients.emplace_back([&, c] {
            const int port = (c % 2 ? first : second)->port();
            // Clients walk the players in opposite directions and the
            // steps forwards or backwards, so rows are contended.
            for (int i = 0; i < kPlayers * kSteps; ++i) {
                const int p = c < 2 ? i % kPlayers : kPlayers - 1 - i % kPlayers;
                const int step = i / kPlayers + 1;
                const int k = c % 2 ? step : kSteps + 1 - step;
                if (post_report(port, query(p, k)).status != 200) ++failures;
            }
        });
    for (std::thread& t : clients) t.join();
    EXPECT_EQ(failures, 0);

    double sum = 0.0;
    for (int p = 0; p < kPlayers; ++p) sum += 10000.0 - 100.0 * kSteps + p;
    for (auto* server : {first.get(), second.get()}) {
        const nlohmann::json stats = stats_with_players(server->port(), kPlayers);
        expect_level(stats, 0, {kPlayers, kPlayers * kSteps, 10000.0 - 100.0 * kSteps, sum});
        expect_level(stats, 1, {0, kPlayers * kSteps, 0.0, 0.0});
    }
}

}  // namespace
}  // namespace nal::test
