// Drive counts, power clocks and gates, run through real scene frames.
#include <gtest/gtest.h>

#include "circuits/circuit_manager.h"
#include "circuits/logic_gates.h"
#include "circuits/power.h"
#include "engine/core/scene.h"

namespace nal {
namespace {

std::shared_ptr<CircuitList> list(std::vector<std::int32_t> v) {
    return std::make_shared<std::vector<std::int32_t>>(std::move(v));
}

// A level root with a manager, as the game builds it; devices are added
// after its first frame, as the builder adds them.
struct Room {
    Scene scene{"test"};
    GameObject& root = scene.create_object("CircuitManager");
    CircuitManager& manager = root.add_component<CircuitManager>();
    Room() { scene.run_frame(0.0); }

    template <class T>
    T& add(std::vector<std::int32_t> circuits) {
        T& device = scene.create_object("device", &root).add_component<T>();
        device.SetCircuits(list(std::move(circuits)));
        return device;
    }
    // Runs whole fixed steps of 0.02 s, one per frame.
    void steps(int n) {
        for (int i = 0; i < n; ++i) scene.run_frame(0.02);
    }
};

TEST(CircuitManager, StartsAllOffWithTheColourTable) {
    Room room;
    ASSERT_EQ(room.manager.circuit_states.size(), 20u);
    ASSERT_EQ(room.manager.circuit_colors.size(), 18u);
    for (int c = 0; c < 20; ++c) EXPECT_FALSE(room.manager.IsActive(c));
    EXPECT_EQ(room.manager.CircuitColor(5), (Color{1.0f, 0.5f, 0.0f, 1.0f}));
    EXPECT_EQ(room.manager.CircuitColor(8), (Color{0.8f, 1.0f, 0.0f, 1.0f}));
    for (int c = 9; c < 18; ++c) EXPECT_EQ(room.manager.CircuitColor(c), kWhite);
    EXPECT_EQ(room.manager.CircuitColor(18), kUnlitGrey);  // counts but has no colour
    room.manager.Drive(19, +1);
    EXPECT_TRUE(room.manager.IsActive(19));
    room.manager.Drive(20, +1);  // no such circuit: nothing happens
    room.manager.Drive(-1, +1);
    EXPECT_FALSE(room.manager.IsActive(20));
    EXPECT_FALSE(room.manager.IsActive(-1));
}

TEST(Power, ClockAlternatesPhasesOfClockSecondsStartingOn) {
    Room room;
    Power& p = room.add<Power>({0, 1});
    p.clock = 2.0f;
    room.steps(1);
    EXPECT_TRUE(room.manager.IsActive(0));
    EXPECT_FALSE(room.manager.IsActive(1));  // only the first circuit is driven
    // Record the phase at each step for 7 s more.
    std::vector<bool> on;
    for (int i = 0; i < 350; ++i) {
        room.steps(1);
        on.push_back(room.manager.IsActive(0));
        EXPECT_GE(room.manager.DriveCount(0), 0);
        EXPECT_LE(room.manager.DriveCount(0), 1);
        EXPECT_EQ(p.GetState(), on.back());
    }
    // Toggles happen near 2 s, 4 s and 6 s (within one step of float rounding).
    std::vector<int> toggles;
    for (std::size_t i = 1; i < on.size(); ++i)
        if (on[i] != on[i - 1])
            toggles.push_back(static_cast<int>(i) + 2);  // step number from the first
    ASSERT_EQ(toggles.size(), 3u);
    EXPECT_NEAR(toggles[0], 100, 1);
    EXPECT_NEAR(toggles[1], 200, 1);
    EXPECT_NEAR(toggles[2], 300, 1);
    EXPECT_GE(p.GetCurrentState(), 0.0f);
    EXPECT_LT(p.GetCurrentState(), 1.0f);
}

TEST(Power, WithoutClockItDrivesForeverAndAClockBelowTheStepTogglesEveryStep) {
    Room room;
    Power& always = room.add<Power>({7});
    Power& fast = room.add<Power>({3});
    fast.clock = 0.01f;
    EXPECT_FALSE(room.manager.IsActive(7));  // nothing before the first physics step
    std::vector<bool> fast_states;
    for (int i = 0; i < 6; ++i) {
        room.steps(1);
        EXPECT_TRUE(room.manager.IsActive(7));
        fast_states.push_back(room.manager.IsActive(3));
    }
    EXPECT_EQ(fast_states, (std::vector<bool>{false, true, false, true, false, true}));
    EXPECT_TRUE(always.GetState());
    EXPECT_FLOAT_EQ(always.GetCurrentState(), 0.1f);
}

TEST(Power, NegativeClockRunsNoClock) {
    Room room;
    Power& p = room.add<Power>({2});
    p.clock = -1.0f;
    room.steps(200);
    EXPECT_TRUE(room.manager.IsActive(2));
    EXPECT_TRUE(p.GetState());
    EXPECT_FLOAT_EQ(p.GetCurrentState(), 0.0f);  // time / clock with time 0
}

TEST(Gates, FourInputAndMadeOfThreeGates) {
    Room room;
    room.add<And>({0, 1, 5});
    room.add<And>({2, 3, 6});
    room.add<And>({5, 6, 4});
    auto set_inputs = [&](std::vector<bool> wanted) {
        for (int c = 0; c < 4; ++c) {
            const bool is = room.manager.IsActive(c);
            if (wanted[c] != is) room.manager.Drive(c, wanted[c] ? +1 : -1);
        }
        room.steps(3);  // a change crosses at most one gate per frame
    };
    set_inputs({true, true, true, false});
    EXPECT_FALSE(room.manager.IsActive(4));
    set_inputs({true, true, true, true});
    EXPECT_TRUE(room.manager.IsActive(4));
    set_inputs({true, false, true, true});
    EXPECT_FALSE(room.manager.IsActive(4));
    EXPECT_EQ(room.manager.DriveCount(5), 0);
    EXPECT_EQ(room.manager.DriveCount(6), 1);
}

TEST(Gates, InverterDrivesWhileItsInputIsOffAndOscillatesOnItself) {
    Room room;
    room.add<Inverter>({0, 1});
    room.steps(1);
    EXPECT_TRUE(room.manager.IsActive(1));  // nothing drives 0, so 1 is on from the first frame
    room.manager.Drive(0, +1);
    room.steps(1);
    EXPECT_FALSE(room.manager.IsActive(1));

    room.add<Inverter>({9, 9});
    std::vector<bool> seen;
    for (int i = 0; i < 4; ++i) {
        room.steps(1);
        seen.push_back(room.manager.IsActive(9));
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false}));
}

TEST(Gates, TwoDriversOnOneOutputCombineAsOr) {
    Room room;
    room.add<And>({0, 1, 4});
    room.add<Power>({4});
    room.steps(1);
    EXPECT_TRUE(room.manager.IsActive(4));
    room.manager.Drive(0, +1);
    room.manager.Drive(1, +1);
    room.steps(1);
    EXPECT_EQ(room.manager.DriveCount(4), 2);
    room.manager.Drive(1, -1);
    room.steps(1);
    EXPECT_TRUE(room.manager.IsActive(4));
}

// A device under a level root that lacks its manager is a wiring bug, and
// stops the builds with assertions; a device set bare into a scene drives
// nothing.
TEST(CircuitManager, ADeviceInALevelWithoutAManagerIsAWiringBug) {
    Scene scene{"bare"};
    Power& bare = scene.create_object("device").add_component<Power>();
    bare.SetCircuits(list({2}));
    scene.run_frame(0.02);
    EXPECT_EQ(bare.circuit_manager, nullptr);
#if defined(NAL_ASSERTIONS)
    EXPECT_DEATH(
        {
            Scene level{"level"};
            GameObject& root = level.create_object("CircuitManager");
            level.create_object("device", &root).add_component<Power>().SetCircuits(list({2}));
            level.run_frame(0.02);
        },
        "a device in a level finds no circuit manager");
#endif
}

}  // namespace
}  // namespace nal
