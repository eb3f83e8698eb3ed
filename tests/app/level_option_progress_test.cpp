// --level and the stored progress, on the real program and a real settings
// file: the option only chooses where to start; the stored totals survive
// the run and grow by its attempts; a level outside the catalogue is an
// error that writes nothing; a stored level outside it resumes at the
// nearest real level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/settings/settings_store.h"
#include "game/progress_store.h"
#include "support/nal_process.h"
#include "support/temp_dir.h"

namespace nal {
namespace {

const std::filesystem::path kLevel16Replay =
    std::filesystem::path(NAL_SOURCE_DIR) / "replays" / "level_016.replay";

TEST(LevelOption, KeepsTheStoredTotalsAndAddsTheRunsAttempt) {
    // A save of someone far into the game, then the stored winning run of
    // level 16 played through --level: the exit is on the furthest level
    // reached, so the totals are stored again, this attempt included.
    struct Case {
        std::int32_t stored_progress;
        bool totals_grow;  // false: an earlier level, the totals stay as they were
    };
    for (const Case c : {Case{16, true}, Case{40, false}}) {
        SCOPED_TRACE(c.stored_progress);
        test::TempDir dir;
        const auto data = dir.path() / "data";
        {
            SettingsStore before(data);
            before.set_int(stored_key::current_level, c.stored_progress);
            before.set_float(stored_key::total_time, 3723004.0f);
            before.set_float(stored_key::iteration_time, 1800000.0f);
            before.set_int(stored_key::iterations, 41);
            ASSERT_TRUE(before.flush());
        }
        const test::NalRun run =
            test::run_nal_process("--headless --level 16 --frames 214 --replay '" +
                                  kLevel16Replay.string() + "' --data-dir '" + data.string() + "'");
        ASSERT_EQ(run.exit_code, 0) << run.err;

        const SettingsStore after(data);
        const float best = after.get_float(stored_key::level_best_time(16), -1.0f);
        ASSERT_GT(best, 1000.0f) << "the run reached the exit";
        const float grown = c.totals_grow ? best : 0.0f;
        EXPECT_FLOAT_EQ(after.get_float(stored_key::total_time, 0.0f), 3723004.0f + grown);
        EXPECT_FLOAT_EQ(after.get_float(stored_key::iteration_time, 0.0f), 1800000.0f + grown);
        EXPECT_EQ(after.get_int(stored_key::iterations, 0), 41);
        EXPECT_EQ(after.get_int(stored_key::current_level, 0), c.stored_progress)
            << "the run ends before the next level starts";
    }
}

TEST(LevelOption, ALevelOutsideTheCatalogueIsAnErrorThatWritesNothing) {
    for (const char* level : {"116", "200", "-1"}) {
        SCOPED_TRACE(level);
        test::TempDir dir;
        const auto data = dir.path() / "data";
        const test::NalRun run =
            test::run_nal_process("--headless --frames 5 --level " + std::string(level) +
                                      " --data-dir '" + data.string() + "'",
                                  /*merge_stderr=*/true);
        EXPECT_EQ(run.exit_code, 2);
        EXPECT_NE(run.out.find("there is no level " + std::string(level)), std::string::npos)
            << run.out;
        EXPECT_NE(run.out.find("0 to 115"), std::string::npos) << run.out;
        EXPECT_FALSE(std::filesystem::exists(data)) << "nothing stored";
    }
    // The last level is one.
    test::TempDir dir;
    const test::NalRun last = test::run_nal_process(
        "--headless --frames 5 --level 115 --data-dir '" + (dir.path() / "data").string() + "'");
    EXPECT_EQ(last.exit_code, 0) << last.err;
}

TEST(LevelOption, AStoredLevelOutsideTheCatalogueResumesAtTheNearestLevel) {
    struct Case {
        std::int32_t stored;
        std::int32_t resumed;
    };
    for (const Case c : {Case{200, 115}, Case{-4, 0}}) {
        SCOPED_TRACE(c.stored);
        test::TempDir dir;
        const auto data = dir.path() / "data";
        {
            SettingsStore before(data);
            before.set_int(stored_key::current_level, c.stored);
            before.set_float(stored_key::total_time, 5000.0f);
            ASSERT_TRUE(before.flush());
        }
        const auto trace = dir.path() / "trace.jsonl";
        const test::NalRun run =
            test::run_nal_process("--headless --frames 3 --data-dir '" + data.string() +
                                  "' --trace '" + trace.string() + "'");
        ASSERT_EQ(run.exit_code, 0) << run.err;
        EXPECT_NE(run.err.find("stored progress level " + std::to_string(c.stored)),
                  std::string::npos)
            << run.err;
        const SettingsStore after(data);
        EXPECT_EQ(after.get_int(stored_key::current_level, -9), c.resumed);
        EXPECT_FLOAT_EQ(after.get_float(stored_key::total_time, 0.0f), 5000.0f);
        std::ifstream in(trace);
        std::string first;
        ASSERT_TRUE(std::getline(in, first));
        EXPECT_NE(first.find("\"current_level\":" + std::to_string(c.resumed) + ","),
                  std::string::npos)
            << first;
    }
}

}  // namespace
}  // namespace nal
