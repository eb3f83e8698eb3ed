// Whole rooms from the catalogue, built by the level builder with the
// game's templates and played by scripted presses: the start lift releases
// the player, pushes carry it across (pressing the buttons on the way where
// the room needs it), and the exit ends the attempt. The routes were found
// by trying presses in this harness; they are what a careful player does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "circuits/elevator.h"
#include "room_run.h"

namespace nal {
namespace {

struct RoomCase {
    const char* name;
    std::int32_t level;
    bool mirror;
    std::vector<test::Waypoint> route;  // empty: hop toward the exit
    bool invisible_exit;                // the way to the lift crosses cells that finish the level
    double frame_time = 1.0 / 60.0;
};

class RoomRunTest : public ::testing::TestWithParam<RoomCase> {};

TEST_P(RoomRunTest, PushedFromTheStartLiftIntoTheExit) {
    const RoomCase& c = GetParam();
    test::RoomRun run(c.level, c.mirror);
    const test::HopPlan hops;
    int frames = 0;
    int presses = 0;
    bool released_before_any_press = false;
    while (frames < 60 * 60) {
        const bool pressed =
            c.route.empty() ? run.step(hops, c.frame_time) : run.follow(c.route, c.frame_time);
        presses += pressed ? 1 : 0;
        ++frames;
        PlayerMover* m = run.mover();
        if (!m) continue;
        if (m->did_start && presses == 0) released_before_any_press = true;
        if (m->did_finish || m->is_dead) break;
    }
    PlayerMover* m = run.mover();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(released_before_any_press) << "the start lift let the player go";
    EXPECT_TRUE(m->did_finish) << "after " << frames << " frames and " << presses << " presses";
    EXPECT_GT(presses, 0);
    // The lift takes the player away; an invisible exit reached first
    // leaves it waiting.
    GameObject* exit = run.builder->currentExit.get();
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->find_child("Lift")->get_component<Elevator>()->elevate, !c.invisible_exit);
    if (!c.invisible_exit) {
        EXPECT_FALSE(m->is_dead);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Room, RoomRunTest,
    ::testing::Values(
        // The first jump: a floor, then one step up to an exit built at 4 s.
        RoomCase{"first_jump_level_1", 1, false, {}, false},
        RoomCase{"first_jump_level_1_mirrored", 1, true, {}, false},
        // The pushes do not depend on the frame rate.
        RoomCase{"first_jump_level_1_at_30_hz", 1, false, {}, false, 1.0 / 30.0},
        RoomCase{"first_jump_level_1_at_144_hz", 1, false, {}, false, 1.0 / 144.0},
        // Hopping right lands on each plate, which opens the door ahead.
        RoomCase{"buttons_and_doors_level_16", 16, false, {}, false},
        // Four plates held in turn, longest-lasting first, so that all four
        // AND inputs are on together while the player runs for the door.
        RoomCase{"and_gates_level_47",
                 47,
                 false,
                 {{-3.0f, 1.05f, 1.0f},
                  {-1.0f, 1.05f, 0.5f},
                  {3.0f, 1.05f, 0.6f},
                  {1.0f, 1.05f, 0.5f},
                  {7.3f, 0.0f, 0.7f}},
                 false},
        // Wait for the second button, wake the dispenser, nudge its cube onto
        // the door's plate, hop over it under the funnel and go.
        RoomCase{"dispenser_level_49",
                 49,
                 false,
                 {{-3.0f, 7.0f, 1.0f},
                  {-1.0f, 0.5f, 0.6f},
                  {0.3f, 0.3f, 0.4f},
                  {3.5f, 0.0f, 1.2f},
                  {6.5f, 0.0f, 1.0f}},
                 false},
        RoomCase{"lava_pit_level_60", 60, false, {}, true},
        // Hold the plate 4 s, then a high hop over the lamp through the door,
        // long before the lava comes down.
        RoomCase{
            "rising_lava_level_81", 81, false, {{4.0f, 5.0f, 1.0f}, {6.3f, 0.0f, 1.5f}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Same room, same presses, same frame times: the same game, bit for bit.
TEST(RoomRunRepeat, TheSameInputsPlayTheSameGame) {
    auto play = [] {
        test::RoomRun run(16, false);
        const test::HopPlan hops;
        std::vector<Vec3> track;
        for (int f = 0; f < 400; ++f) {
            run.step(hops);
            if (GameObject* p = run.player()) track.push_back(p->transform().position());
        }
        return track;
    };
    const std::vector<Vec3> first = play();
    const std::vector<Vec3> second = play();
    ASSERT_EQ(first.size(), second.size());
    ASSERT_GT(first.size(), 300u);
    EXPECT_NE(first.front(), first.back()) << "the player moved";
    for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "frame " << i;
}

}  // namespace
}  // namespace nal
