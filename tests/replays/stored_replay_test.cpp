// Every level with an exit has a stored winning run, and the real game,
// started headless from a fresh data folder at that level, plays it to the
// exit on the first attempt within the run's stated length; built mirrored,
// the room is won by the mirrored run too. A change to the
// physics, a template or a level that breaks a room shows up here; re-solve
// with `nal-solve --all`.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "levels/level_abstract.h"
#include "solve/game_setup.h"
#include "solve/mirror_check.h"
#include "solve/replay_files.h"
#include "support/nal_process.h"
#include "support/temp_dir.h"

namespace nal {
namespace {

const std::filesystem::path kReplays = std::filesystem::path(NAL_SOURCE_DIR) / "replays";

class StoredReplay : public ::testing::TestWithParam<std::int32_t> {};

// Plays `replay` headless from a fresh data folder at `level` (options adds
// e.g. --mirror) and expects the exit within `frames`, in the first attempt.
void expect_win(std::int32_t level, const std::filesystem::path& replay, std::int64_t frames,
                const std::string& options, const test::TempDir& data) {
    const std::filesystem::path trace = data.path() / "trace.jsonl";
    const test::NalRun run = test::run_nal_process(
        "--headless --level " + std::to_string(level) + " --frames " + std::to_string(frames) +
        " --replay '" + replay.string() + "' --trace '" + trace.string() + "' --data-dir '" +
        (data.path() / "data").string() + "'" + options);
    ASSERT_EQ(run.exit_code, 0) << run.err;

    std::ifstream in(trace);
    std::string line;
    std::int64_t played = 0;
    std::int64_t finished_at = -1;
    while (std::getline(in, line)) {
        const nlohmann::json f = nlohmann::json::parse(line);
        ++played;
        const nlohmann::json& p = f["player"];
        if (!p.is_null() && p["did_finish"].get<bool>()) {
            finished_at = f["frame"].get<std::int64_t>();
            break;
        }
        // Until the exit: the same level, and no death (a retry would start over).
        ASSERT_EQ(f["current_level"].get<std::int32_t>(), level) << "frame " << f["frame"];
        ASSERT_TRUE(p.is_null() || !p["is_dead"].get<bool>())
            << "the player died in frame " << f["frame"];
    }
    EXPECT_GE(finished_at, 0) << "the run of " << played
                              << " frames ended without reaching the exit";
    EXPECT_LT(finished_at, frames);
}

std::optional<solve::StoredReplay> stored_run(std::int32_t level) {
    const std::filesystem::path file = solve::replay_path(kReplays, level);
    std::optional<solve::StoredReplay> stored = solve::read_replay(file);
    EXPECT_TRUE(stored) << file
                        << " is missing or has no \"# length: N frames\" line; run nal-solve "
                        << level;
    if (stored) {
        EXPECT_GT(stored->length_frames, 0);
    }
    return stored;
}

TEST_P(StoredReplay, ReachesTheExitOnTheFirstAttempt) {
    const std::int32_t level = GetParam();
    const std::optional<solve::StoredReplay> stored = stored_run(level);
    ASSERT_TRUE(stored);
    test::TempDir data;
    expect_win(level, solve::replay_path(kReplays, level), stored->length_frames, "", data);
}

// The room built the other way round is won by the run with every press
// mirrored, in as many frames: a mirrored level plays out as the mirror image.
TEST_P(StoredReplay, MirroredReachesTheExitOfTheMirroredRoom) {
    const std::int32_t level = GetParam();
    if (solve::level_definition(level)->cancel_mirror) GTEST_SKIP() << "never built mirrored";
    const std::optional<solve::StoredReplay> stored = stored_run(level);
    ASSERT_TRUE(stored);
    test::TempDir data;
    const std::filesystem::path mirrored = data.path() / "mirrored.replay";
    {
        std::ofstream out(mirrored);
        for (const std::string& press : solve::mirrored_presses(stored->presses))
            out << press << "\n";
    }
    expect_win(level, mirrored, stored->length_frames, " --mirror", data);
}

std::string level_name(const ::testing::TestParamInfo<std::int32_t>& info) {
    char name[16];
    std::snprintf(name, sizeof name, "level_%03d", static_cast<int>(info.param));
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryLevelWithAnExit, StoredReplay,
                         ::testing::ValuesIn(solve::levels_with_exit()), level_name);

}  // namespace
}  // namespace nal
