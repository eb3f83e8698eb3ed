// --level and the stored progress, on the real program and a real settings
// file: the option only chooses where to start; the stored totals survive
// the run and grow by its attempts.
#include <gtest/gtest.h>

#include <filesystem>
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

}  // namespace
}  // namespace nal
