// The start lift's sink and rise, whatever the frame times, and the exit
// lift that takes only a living player and carries it away.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "circuits/elevator.h"
#include "engine/audio/audio_source.h"
#include "player_fixture.h"
#include "presentation/sound.h"

namespace nal {
namespace {

// Plays the start and exit lifts frame by frame and checks their height, lamp colour, sound effect
// and what they do to the player. The tests build lifts and players from the templates into one
// scene and then run frames, so each check depends on the frames run before it. For the start
// lift, did_start on the player marks the release. For the exit, did_finish on the player and
// elevate on the lift are checked apart, because a dead player sets only the first. The sound is
// installed in SetUp, before any lift exists.
class Lifts : public test::PlayerRoom {
  protected:
    Sound* sound = nullptr;
    void SetUp() override { sound = &install_sound(scene.create_object("Level")); }

    static Color lamp(GameObject& holder) {
        return holder.find_child("Indicator")->get_component<ShapeRenderer>()->color;
    }
    // Gives "(none)" both for a missing channel and for a channel without a clip, so a test can
    // compare names without handling null.
    std::string effect_clip() const {
        const AudioSource* s = sound->level_effect.get();
        return s && s->clip ? s->clip->name() : "(none)";
    }
};

struct RiseCase {
    // Becomes part of the test name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::vector<double> frame_times;  // repeated until the lift has risen
};

class StartLiftRise : public Lifts, public ::testing::WithParamInterface<RiseCase> {};

// The lift rests at y = 3, drops to 1 and climbs 4 units per second, so the 2 units take 0.5 s.
// With a first frame of 0.02 s it already stands at 1.08 when that frame ends.
TEST_P(StartLiftRise, TwoUnitsUpInHalfASecondThenRelease) {
    const std::vector<double>& times = GetParam().frame_times;
    GameObject& lift = build("start", Vec3(1.0f, 3.0f, 0.0f));
    GameObject& p = player(Vec3(1.0f, 4.0f, 0.0f));
    Elevator& e = *lift.get_component<Elevator>();

    // The frame the lift first runs it sinks by 2 and starts rising at once.
    const auto game_time = [](double dt) { return std::min(dt, kMaxFrameTime); };
    frame(times[0]);
    double elapsed = game_time(times[0]);
    EXPECT_EQ(lamp(lift), kRed);
    EXPECT_NEAR(position(lift).y, 1.0f + 4.0f * static_cast<float>(elapsed), 1e-5f);
    EXPECT_LE(position(p).y, position(lift).y + 1.0f + 1e-5f)
        << "the player went down with the lift";

    // Starts at 1 because times[0] is already spent; the modulo then repeats the list, also when
    // it has one entry. The 2 s bound ends the loop if the release never comes.
    std::size_t i = 1;
    while (!mover(p).did_start && elapsed < 2.0) {
        EXPECT_LE(position(lift).y, 3.0f) << "never above its rest";
        const double dt = times[i++ % times.size()];
        frame(dt);
        // Released only in the frame after the lift arrived.
        if (mover(p).did_start) break;
        elapsed += game_time(dt);
    }
    ASSERT_TRUE(mover(p).did_start);
    // The releasing frame is not part of elapsed, since the loop breaks before adding it. Arrival
    // can come late by at most one capped frame, and the small tolerance below 0.5 absorbs
    // rounding in sums such as 25 times 0.02.
    EXPECT_GE(elapsed, 0.5 - 1e-6);
    EXPECT_LE(elapsed, 0.5 + kMaxFrameTime);
    EXPECT_EQ(position(lift).y, 3.0f) << "stops exactly at rest";
    EXPECT_EQ(e.start_position >= 0.0f, true);
    EXPECT_TRUE(e.start_ok);
    EXPECT_EQ(lamp(lift), kWhite);
    frames(10);
    EXPECT_EQ(position(lift).y, 3.0f);
    // The player rests on the platform (top at 3.5), not sunk into it.
    EXPECT_NEAR(position(p).y, 3.5f + 0.4f, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(
    Lift, StartLiftRise,
    ::testing::Values(RiseCase{"sixtieth", {1.0 / 60.0}}, RiseCase{"fixed_step", {0.02}},
                      RiseCase{"slow", {0.3}}, RiseCase{"stalled", {1.0}},
                      RiseCase{"uneven", {0.013, 0.05, 0.1, 0.007, 0.21, 0.0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lifts, WithoutAPlayerTheStartLiftStaysAndReleasesTheLaterPlayer) {
    GameObject& lift = build("start", Vec3(0.0f, 0.0f, 0.0f));
    frames(3);
    EXPECT_EQ(position(lift).y, 0.0f);
    GameObject& p = player(Vec3(0.0f, 1.0f, 0.0f));
    frame();  // found
    frame();  // released
    EXPECT_TRUE(mover(p).did_start);
    EXPECT_EQ(position(lift).y, 0.0f);
}

TEST_F(Lifts, ExitTakesOnlyALivingPlayerAndCarriesItUp) {
    GameObject& exit = build("exit", Vec3(0.0f, 0.0f, 0.0f));
    GameObject& lift = *exit.find_child("Lift");
    Elevator& e = *lift.get_component<Elevator>();
    GameObject& dead = player(Vec3(0.0f, 2.0f, 0.0f));
    frame();
    mover(dead).Die();
    frames(30);  // falls onto the platform, through the trigger
    EXPECT_TRUE(mover(dead).did_finish) << "the exit still counts for the play loop";
    EXPECT_FALSE(e.elevate);
    EXPECT_EQ(effect_clip(), "(none)");
    // The dead player has to be gone before the next one is built, and the removal takes effect
    // only with the following frame.
    scene.destroy(dead);
    frame();

    GameObject& alive = player(Vec3(0.5f, 2.0f, 0.0f));
    frames(30);
    ASSERT_TRUE(e.elevate);
    EXPECT_TRUE(mover(alive).did_finish);
    EXPECT_EQ(effect_clip(), "Sounds/Effects/level_passed");
    EXPECT_EQ(lamp(exit), (Color{0.0f, 1.0f, 0.0f, 1.0f}));
    // The lift is already moving here, so the heights are taken as a baseline and only the
    // difference is checked: 25 steps of 0.02 s at 4 units per second give 2 units.
    const float root_y = position(exit).y;
    const float player_y = position(alive).y;
    frames(25);  // half a second
    EXPECT_NEAR(position(exit).y - root_y, 2.0f, 1e-3f);
    EXPECT_NEAR(position(alive).y - player_y, 2.0f, 0.05f);
    EXPECT_EQ(position(lift).y, position(exit).y) << "the lift is carried by its root";

    // Entering again plays the effect again.
    sound->level_effect->set_clip(nullptr);
    // Calls the handler directly. With the clip cleared just before, the name can only come back
    // if the effect is played again.
    e.on_trigger_enter(alive);
    EXPECT_EQ(effect_clip(), "Sounds/Effects/level_passed");
}

TEST_F(Lifts, FlippedLiftsReachIntoTheOtherNeighbour) {
    GameObject& exit = build("exit", Vec3(0.0f, 0.0f, 0.0f));
    // A negative x scale on the root mirrors its Lift child too, so the platform and trigger reach
    // toward negative x, where the player is dropped.
    exit.transform().set_local_scale(Vec3(-1.0f, 1.0f, 1.0f));
    GameObject& p = player(Vec3(-1.0f, 2.0f, 0.0f));  // over the left cell
    frames(40);
    EXPECT_TRUE(mover(p).did_finish);
    EXPECT_TRUE(exit.find_child("Lift")->get_component<Elevator>()->elevate);
}

}  // namespace
}  // namespace nal
