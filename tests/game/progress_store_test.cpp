// The stored progress, on a real settings file: which writes happen for an
// exit or a death, the furthest-level rule, the flush points, and the reset.
#include "game/progress_store.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "engine/settings/settings_store.h"
#include "support/temp_dir.h"

namespace nal {
namespace {

// Runs a ProgressStore on a SettingsStore in a temporary folder and checks what each call writes.
// Most tests look at two places: the shared settings object, which holds a change as soon as it is
// made, and a second store opened on the same folder, which sees only what was flushed. Comparing
// the two shows which calls reach disk on their own and which wait for a later flush. Some tests
// plant values directly in the settings to stage earlier progress or damaged data.
class ProgressStoreTest : public ::testing::Test {
  protected:
    // Order matters here: settings opens the folder dir makes, and progress is built on settings.
    // Destruction runs in reverse, so the folder outlives both stores.
    test::TempDir dir;
    SettingsStore settings{dir.path()};
    ProgressStore progress{settings};

    // What a fresh launch would read from disk.
    SettingsStore reloaded() const { return SettingsStore(dir.path()); }
};

TEST_F(ProgressStoreTest, KeysOfALevelNameItsNumberInDecimal) {
    EXPECT_EQ(stored_key::level_try(12), "level_12_try");
    EXPECT_EQ(stored_key::level_best_time(0), "level_0_best_time");
    EXPECT_EQ(stored_key::level_time(115), "level_115_time");
}

TEST_F(ProgressStoreTest, ReadsGiveDefaultsAndCreateNoKeys) {
    const StoredCounters c = progress.read_counters();
    EXPECT_EQ(c.current_level, 0);
    EXPECT_EQ(c.iteration_time, 0.0);
    EXPECT_EQ(c.total_time, 0.0);
    EXPECT_EQ(c.iterations, 0);
    EXPECT_EQ(progress.language(), "");
    EXPECT_EQ(progress.level_tries(7), 0);
    // No best time reads as -1, whereas missing counts and total times read as 0.
    EXPECT_EQ(progress.best_time(7), -1.0);
    EXPECT_EQ(progress.progress_level(), 0);
    // Fails if a read above stored its own default.
    EXPECT_TRUE(settings.values().empty());
}

TEST_F(ProgressStoreTest, CountersAreStoredAsFloatsAndWidened) {
    settings.set_float(stored_key::iteration_time, 1234.5f);
    settings.set_float(stored_key::total_time, 0.1f);
    settings.set_int(stored_key::iterations, 12);
    settings.set_int(stored_key::current_level, 9);
    const StoredCounters c = progress.read_counters();
    EXPECT_EQ(c.iteration_time, 1234.5);
    // 0.1 has no exact float form, so the widened value differs from the double 0.1 and the
    // expectation must pass through float too. 1234.5 is exact and needs no cast.
    EXPECT_EQ(c.total_time, static_cast<double>(0.1f));
    EXPECT_EQ(c.iterations, 12);
    EXPECT_EQ(c.current_level, 9);
}

TEST_F(ProgressStoreTest, LaunchesAndLanguageAreNotFlushedOnTheirOwn) {
    EXPECT_EQ(progress.count_launch(), 1);
    EXPECT_EQ(progress.count_launch(), 2);
    progress.store_language("fr");
    EXPECT_EQ(settings.get_int(stored_key::total_start, 0), 2);
    // The launch count is already 2 in memory, so a missing key in the reloaded store shows that
    // nothing was flushed yet.
    EXPECT_FALSE(reloaded().has_key(stored_key::total_start));
    EXPECT_FALSE(reloaded().has_key(stored_key::language));
    // The next level start carries them to disk.
    progress.record_level_start(0);
    EXPECT_EQ(reloaded().get_int(stored_key::total_start, 0), 2);
    EXPECT_EQ(reloaded().get_string(stored_key::language, ""), "fr");
}

TEST_F(ProgressStoreTest, ProgressLevelOnlyGrowsAndIsFlushedAtOnce) {
    struct Step {
        std::int32_t started;
        std::int32_t stored_after;
    };
    // Starting level 3 after level 10 leaves 10 stored, and the step from 11 to 200 shows that
    // levels may be skipped.
    const std::vector<Step> steps = {{0, 0}, {10, 10}, {3, 10}, {11, 11}, {200, 200}};
    for (const Step& s : steps) {
        progress.record_level_start(s.started);
        EXPECT_EQ(progress.progress_level(), s.stored_after) << s.started;
        // The fallback of -1 tells a stored 0 from a missing key, so the first step also proves
        // that starting level 0 writes the key.
        EXPECT_EQ(reloaded().get_int(stored_key::current_level, -1), s.stored_after) << s.started;
    }
}

TEST_F(ProgressStoreTest, BestTimeTakesTheFirstExitAndThenOnlyFasterOnes) {
    struct Exit {
        double duration;
        float best_after;
    };
    // 5000 is taken because no best exists, 7000 is slower and ignored, 4200.5 replaces 5000, and
    // an equal time changes nothing. 4200.5 is exact as a float, so exact comparison works.
    const std::vector<Exit> exits = {
        {5000, 5000}, {7000, 5000}, {4200.5, 4200.5f}, {4200.5, 4200.5f}};
    for (const Exit& e : exits) {
        progress.record_exit(7, 7, e.duration, 0, 0);
        EXPECT_EQ(progress.best_time(7), static_cast<double>(e.best_after)) << e.duration;
        EXPECT_EQ(reloaded().get_float(stored_key::level_best_time(7), -1), e.best_after)
            << e.duration;
    }
}

TEST_F(ProgressStoreTest, ExitStoresTimesOnlyOnTheFurthestLevel) {
    // Furthest level reached (S = 7): everything is stored.
    progress.record_exit(7, 7, 3000, 10000, 25000);
    EXPECT_EQ(settings.get_float(stored_key::level_time(7), -1), 3000.0f);
    EXPECT_EQ(settings.get_float(stored_key::iteration_time, -1), 10000.0f);
    EXPECT_EQ(settings.get_float(stored_key::total_time, -1), 25000.0f);

    // Replaying level 7 after reaching 9: only a faster best time is kept.
    progress.record_exit(7, 9, 2000, 12000, 40000);
    // The second argument, 9, is the furthest level. 2000 beats the stored 3000 as best time,
    // while the level, iteration and total times below keep the values of the first exit.
    EXPECT_EQ(settings.get_float(stored_key::level_best_time(7), -1), 2000.0f);
    EXPECT_EQ(settings.get_float(stored_key::level_time(7), -1), 3000.0f);
    EXPECT_EQ(settings.get_float(stored_key::iteration_time, -1), 10000.0f);
    EXPECT_EQ(settings.get_float(stored_key::total_time, -1), 25000.0f);
    // The best time is flushed even when the exit is a replay.
    EXPECT_EQ(reloaded().get_float(stored_key::level_best_time(7), -1), 2000.0f);
}

TEST_F(ProgressStoreTest, DeathCountsOnlyOnTheFurthestLevel) {
    settings.set_int(stored_key::level_try(7), 2);
    settings.set_int(stored_key::iterations, 40);
    // Counters before the death: 2 deaths in the level, 40 in the game.
    progress.record_death(7, 7, 2, 40);
    EXPECT_EQ(progress.level_tries(7), 3);
    EXPECT_EQ(settings.get_int(stored_key::iterations, 0), 41);
    EXPECT_EQ(reloaded().get_int(stored_key::level_try(7), 0), 3);

    progress.record_death(5, 7, 0, 41);
    // Checks for the key itself, since level_tries would read 0 either way.
    EXPECT_FALSE(settings.has_key(stored_key::level_try(5)));
    EXPECT_EQ(settings.get_int(stored_key::iterations, 0), 41);
}

TEST_F(ProgressStoreTest, ResetKeepsRatingAndLanguageAndCountsResetsPastTheFirstLevel) {
    struct Case {
        std::int32_t playing;
        std::int32_t resets_before;
        std::int32_t resets_after;
    };
    // Playing level 0 leaves the count alone (4 stays 4), and level 1 is the lowest that adds one
    // (1 becomes 2).
    const std::vector<Case> cases = {{0, 0, 0}, {0, 4, 4}, {3, 0, 1}, {3, 4, 5}, {1, 1, 2}};
    for (const Case& c : cases) {
        // The cases share one store, so leftovers from the previous case would upset the key count
        // below.
        settings.delete_all();
        settings.set_int(stored_key::did_ask_for_rating, 1);
        settings.set_string(stored_key::language, "en");
        // With no earlier resets the key stays absent, so those cases also cover a missing count.
        if (c.resets_before > 0) settings.set_int(stored_key::reset_count, c.resets_before);
        settings.set_int(stored_key::current_level, 30);
        settings.set_int(stored_key::total_start, 8);
        settings.set_float(stored_key::level_best_time(3), 1000);
        progress.reset_game(c.playing);
        // The three keys are the rating flag, the language and the reset count, which is written
        // even when it is 0.
        EXPECT_EQ(settings.values().size(), 3u) << c.playing;
        EXPECT_EQ(settings.get_int(stored_key::did_ask_for_rating, 0), 1);
        EXPECT_EQ(settings.get_string(stored_key::language, ""), "en");
        EXPECT_EQ(settings.get_int(stored_key::reset_count, -1), c.resets_after)
            << c.playing << "/" << c.resets_before;
        EXPECT_EQ(progress.progress_level(), 0);
    }
}

TEST_F(ProgressStoreTest, ResetWritesBackEvenAnEmptyLanguageAndWaitsForTheNextFlush) {
    settings.set_int(stored_key::current_level, 12);
    // Puts level 12 on disk, so the reload after the reset can show that the old value is still
    // there.
    ASSERT_TRUE(settings.flush());
    progress.reset_game(12);
    // Neither key was set before, and both fallbacks differ from the expected values, so these
    // checks pass only if reset_game wrote the keys.
    EXPECT_EQ(settings.get_string(stored_key::language, "unset"), "");
    EXPECT_EQ(settings.get_int(stored_key::did_ask_for_rating, -1), 0);
    EXPECT_EQ(reloaded().get_int(stored_key::current_level, 0), 12);
    ASSERT_TRUE(progress.flush());
    EXPECT_FALSE(reloaded().has_key(stored_key::current_level));
    EXPECT_EQ(reloaded().get_int(stored_key::reset_count, 0), 1);
}

// Stored values at the edges of their range, as an edited or damaged file
// may hold them: counts stop at the largest 32-bit number instead of
// wrapping negative, and negative or non-finite counts and times read as
// none.
TEST_F(ProgressStoreTest, CountersSaturateAndOutOfRangeValuesReadAsNone) {
    constexpr std::int32_t kMax = INT32_MAX;
    settings.set_int(stored_key::total_start, kMax);
    EXPECT_EQ(progress.count_launch(), kMax);
    // No tries or iterations are stored yet, so the results come from the counts passed in, held
    // at the limit.
    progress.record_death(7, 7, kMax, kMax);
    EXPECT_EQ(progress.level_tries(7), kMax);
    EXPECT_EQ(settings.get_int(stored_key::iterations, 0), kMax);

    const struct {
        float stored;
        double best;
    } times[] = {{-456.0f, -1.0}, {NAN, -1.0}, {INFINITY, -1.0}, {1234.5f, 1234.5}};
    for (const auto& t : times) {
        settings.set_float(stored_key::level_best_time(3), t.stored);
        EXPECT_EQ(progress.best_time(3), t.best) << t.stored;
    }
    // A damaged best time is replaced by the next exit's, not kept as "faster".
    settings.set_float(stored_key::level_best_time(3), -456.0f);
    // 5000 is not below -456, so comparing with the raw stored value would keep the damaged time.
    // It counts as no best, and 5000 is taken.
    progress.record_exit(3, 3, 5000, 0, 0);
    EXPECT_EQ(progress.best_time(3), 5000.0);

    settings.set_int(stored_key::level_try(4), -9);
    settings.set_int(stored_key::iterations, -3);
    settings.set_float(stored_key::total_time, -1.0f);
    EXPECT_EQ(progress.level_tries(4), 0);
    const StoredCounters c = progress.read_counters();
    EXPECT_EQ(c.iterations, 0);
    EXPECT_EQ(c.total_time, 0.0);
    // The last value that can still grow by one.
    EXPECT_EQ(saturating_increment(kMax - 1), kMax);
    EXPECT_EQ(saturating_increment(kMax), kMax);
}

}  // namespace
}  // namespace nal
