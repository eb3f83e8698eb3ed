// How long a stored run keeps the player still: the measure on made-up
// paths, and on a real room whose idea is to hold a button.
#include "solve/stillness.h"

#include <gtest/gtest.h>

#include "solve/playout.h"

namespace nal::solve {
namespace {

constexpr double kTick = 0.5;  // seconds a sample, to read the cases easily

std::vector<PlayerSample> path(std::initializer_list<PlayerSample> points) {
    return std::vector<PlayerSample>(points);
}

TEST(Stillness, TheLongestStretchInsideTheBoxAroundItsStart) {
    struct Case {
        const char* what;
        std::vector<PlayerSample> samples;
        double seconds;
    };
    const Case cases[] = {
        {"no samples", {}, 0.0},
        {"one sample", path({{3, 4}}), 0.0},
        {"always moving", path({{0, 0}, {2, 0}, {4, 0}, {6, 0}}), 0.0},
        {"standing still", path({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}), 2.0},
        // Rocking and floating inside the box still count as standing.
        {"rocking in place", path({{0, 0}, {1.4f, 0}, {-1.4f, 1.4f}, {0, -1.4f}}), 1.5},
        // The box is around where the stretch began, not around the last
        // sample: a slow drift leaves it.
        {"a slow drift", path({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}), 0.5},
        {"the longer of two stops",
         path({{0, 0}, {0, 0}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {9, 0}, {9, 0}}), 1.5},
        {"only a fall", path({{0, 10}, {0, 9}, {0, 7}, {0, 4}, {0, 0}}), 0.5},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(longest_still_seconds(c.samples, kTick), c.seconds) << c.what;
}

// Level 72's idea is to stand on buttons for 5, 6 and 7 s: its stored run
// stands still at least that long, and never longer than the run lasts.
TEST(Stillness, AStoredRunThatHoldsAButtonStandsStillAsLongAsTheHold) {
    const auto samples = stored_run_samples(72, NAL_REPLAYS_DIR);
    ASSERT_TRUE(samples.has_value());
    ASSERT_FALSE(samples->empty());
    const double still = longest_still_seconds(*samples, kFrameTime);
    EXPECT_GE(still, 5.0);
    EXPECT_LE(still, static_cast<double>(samples->size()) * kFrameTime);
    EXPECT_FALSE(stored_run_samples(108, NAL_REPLAYS_DIR).has_value()) << "level 108 has no exit";
}

}  // namespace
}  // namespace nal::solve
