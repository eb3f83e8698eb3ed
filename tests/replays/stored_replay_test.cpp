// Every level with an exit has a stored winning run, and the real game,
// started headless from a fresh data folder at that level, plays it to the
// exit on the first attempt within the run's stated length. A change to the
// physics, a template or a level that breaks a room shows up here; re-solve
// with `nal-solve --all`.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "solve/replay_files.h"
#include "support/nal_process.h"
#include "support/temp_dir.h"

namespace nal {
namespace {

const std::filesystem::path kReplays = std::filesystem::path(NAL_SOURCE_DIR) / "replays";

class StoredReplay : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(StoredReplay, ReachesTheExitOnTheFirstAttempt) {
    const std::int32_t level = GetParam();
    const std::filesystem::path file = solve::replay_path(kReplays, level);
    const std::optional<solve::StoredReplay> stored = solve::read_replay(file);
    ASSERT_TRUE(stored) << file
                        << " is missing or has no \"# length: N frames\" line; run nal-solve "
                        << level;
    ASSERT_GT(stored->length_frames, 0);

    test::TempDir data;
    const std::filesystem::path trace = data.path() / "trace.jsonl";
    const test::NalRun run = test::run_nal_process(
        "--headless --level " + std::to_string(level) + " --frames " +
        std::to_string(stored->length_frames) + " --replay '" + file.string() + "' --trace '" +
        trace.string() + "' --data-dir '" + (data.path() / "data").string() + "'");
    ASSERT_EQ(run.exit_code, 0) << run.err;

    std::ifstream in(trace);
    std::string line;
    std::int64_t frames = 0;
    std::int64_t finished_at = -1;
    while (std::getline(in, line)) {
        const nlohmann::json f = nlohmann::json::parse(line);
        ++frames;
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
    EXPECT_GE(finished_at, 0) << "the run of " << frames
                              << " frames ended without reaching the exit";
    EXPECT_LT(finished_at, stored->length_frames);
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
