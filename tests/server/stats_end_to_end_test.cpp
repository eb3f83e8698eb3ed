// The game and the service together: the real nal plays stored winning
// runs with --stats-url pointing at a real nal-stats, and a later player's
// level start shows the line that the service's numbers give.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "common/statistics_records.h"
#include "game/statistics_download.h"
#include "presentation/locale.h"
#include "server/stats_service_fixture.h"
#include "solve/replay_files.h"
#include "support/nal_process.h"

namespace nal::test {
namespace {

const std::filesystem::path kReplays = std::filesystem::path(NAL_SOURCE_DIR) / "replays";
// The game picks its language from the system's; these runs read English.
const char* kEnglish = "env LANGUAGE=en LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8";

// Every "LevelText" of a trace other than the loading text, in frame order,
// without repeats.
std::vector<std::string> level_lines(const std::filesystem::path& trace) {
    std::ifstream in(trace);
    std::string line;
    std::vector<std::string> out;
    while (std::getline(in, line)) {
        const std::string text = nlohmann::json::parse(line)["texts"]["LevelText"];
        if (text != "Loading ancestors data..." && (out.empty() || out.back() != text))
            out.push_back(text);
    }
    return out;
}

TEST(StatsEndToEnd, StoredRunsReportedByTheGameShowInALaterPlayersLevelLine) {
    TempDir dir;
    const std::string db = (dir.path() / "stats.db").string();
    const std::vector<std::int32_t> levels = {1, 2};
    {
        StatsServerProcess server({"--db", db, "--snapshot-interval", "0.05", "--rate", "0"},
                                  dir.path() / "first.log");
        ASSERT_TRUE(server.started()) << server.log();
        const std::string url = "http://127.0.0.1:" + std::to_string(server.port());
        // One player per level, each playing its stored winning run from a
        // fresh data folder; the next level's first attempt (about 240
        // frames after the exit) reports the win, and the run goes on long
        // enough for that request to be answered: a minute of play, as the
        // request is answered in wall time while headless frames take well
        // under a millisecond each.
        for (std::int32_t level : levels) {
            const auto stored = solve::read_replay(solve::replay_path(kReplays, level));
            ASSERT_TRUE(stored) << "no stored run for level " << level;
            const NalRun run = run_nal_process(
                "--headless --level " + std::to_string(level) + " --frames " +
                    std::to_string(stored->length_frames + 3600) + " --replay '" +
                    solve::replay_path(kReplays, level).string() + "' --data-dir '" +
                    (dir.path() / ("player-" + std::to_string(level))).string() + "' --stats-url " +
                    url,
                false, kEnglish);
            ASSERT_EQ(run.exit_code, 0) << run.err;
        }
        // Both players counted and both wins: a player's start is counted
        // before its win, and a snapshot may fall between the two reports.
        const nlohmann::json stats = stats_when(
            server.port(),
            [&levels](const nlohmann::json& j) {
                if (j["total_players"] != 2) return false;
                for (std::int32_t level : levels)
                    if (j["data"][level]["data"]["total_passed"] != 1) return false;
                return true;
            },
            "two players, each with a win");
        for (std::int32_t level : levels) {
            const nlohmann::json& d = stats["data"][level]["data"];
            EXPECT_EQ(d["total_passed"], 1) << "level " << level << ": " << server.log();
            EXPECT_GT(d["min_time"].get<double>(), 0.0);
            EXPECT_EQ(d["min_time"], d["total_all_players_time"]);
        }
        EXPECT_EQ(server.stop(), 0);
    }

    // The service again on the same database, its snapshot held for a
    // minute, so the reply the new player gets is the one read here.
    StatsServerProcess server({"--db", db, "--snapshot-interval", "60", "--rate", "0"},
                              dir.path() / "second.log");
    ASSERT_TRUE(server.started()) << server.log();
    const Reply reply = get_path(server.port(), "/get_game_stats");
    ASSERT_EQ(reply.status, 200);
    const GameServerData data = parse_game_server_data(reply.body);
    const std::unique_ptr<Locale> english = make_locale("en");
    for (std::int32_t level : levels) {
        const std::optional<std::string> expected =
            level_statistics_line(data, level, -1.0f, english.get());
        ASSERT_TRUE(expected) << "no line for level " << level << " in " << reply.body;
        EXPECT_TRUE(std::regex_match(
            *expected, std::regex(R"(Ancestors = \[ok \d+\.\d{3}%, avg [^,]+, min [^\]]+\])")))
            << *expected;

        const std::filesystem::path trace =
            dir.path() / ("later-" + std::to_string(level) + ".jsonl");
        const NalRun run =
            run_nal_process("--headless --level " + std::to_string(level) +
                                " --frames 1200 --trace '" + trace.string() + "' --data-dir '" +
                                (dir.path() / ("later-" + std::to_string(level))).string() +
                                "' --stats-url http://127.0.0.1:" + std::to_string(server.port()),
                            false, kEnglish);
        ASSERT_EQ(run.exit_code, 0) << run.err;
        // Headless frames run far faster than real ones: 1200 of them (a few
        // hundred milliseconds) leave the loopback reply ample time to come.
        // From then on the level shows the line, and nothing else.
        EXPECT_EQ(level_lines(trace), std::vector<std::string>{*expected}) << server.log();
    }
}

}  // namespace
}  // namespace nal::test
