// The push: force, spin and touch-code label for presses around the player,
// and the conditions under which a press is refused.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ui_components.h"
#include "player_fixture.h"

namespace nal {
namespace {

class PlayerPush : public test::PlayerRoom {
  protected:
    GameObject* anchor = nullptr;
    Text* label = nullptr;
    GameObject* p = nullptr;

    void SetUp() override {
        world.set_gravity(Vec3(0.0f));  // the push alone acts
        anchor = &scene.create_object(kTouchCodeEmpty);
        anchor->transform().set_local_position(Vec3(0.0f, 0.0f, -1.0f));
        label = &scene.create_object(kTouchCodeText, anchor).add_component<Text>();
        label->set_enabled(false);
        p = &player(Vec3(2.0f, 1.0f, 0.0f));
        frame();  // components start
        mover(*p).did_start = true;
        mover(*p).collisions = 1;
    }
    // Presses at an offset from the player's centre and runs the frame.
    void press_offset(const Vec2& offset) {
        const Vec3 at = position(*p);
        press_at(Vec2(at.x, at.y) + offset);
        frame();
    }
};

struct PushCase {
    const char* name;
    Vec2 offset;  // pressed point minus the player's centre, units
    float mass;
    Vec3 force;
    float torque;
    const char* label;
};

class PushNumbers : public PlayerPush, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PushNumbers, ForceSpinAndLabel) {
    const PushCase& c = GetParam();
    body(*p).set_mass(c.mass);
    press_offset(c.offset);
    const Vec3 f = body(*p).pending_force();
    EXPECT_NEAR(f.x, c.force.x, 1e-3f);
    EXPECT_NEAR(f.y, c.force.y, 1e-3f);
    EXPECT_EQ(f.z, 0.0f);
    EXPECT_NEAR(body(*p).pending_torque().z, c.torque, 1e-4f);
    EXPECT_TRUE(label->enabled());
    EXPECT_EQ(label->text, c.label);
}

INSTANTIATE_TEST_SUITE_P(
    Player, PushNumbers,
    ::testing::Values(
        // One right and one up: pushed down-left with a clockwise spin of 1/16.
        PushCase{"diagonal_up_right",
                 {1.0f, 1.0f},
                 1.0f,
                 {-200.0f, -200.0f, 0.0f},
                 -12.5f,
                 "<j(45deg, 2);>"},
        PushCase{"diagonal_down_left",
                 {-1.0f, -1.0f},
                 1.0f,
                 {200.0f, 200.0f, 0.0f},
                 -12.5f,
                 "<j(45deg, 2);>"},
        // Opposite signs spin the other way and read a negative angle.
        PushCase{"diagonal_down_right",
                 {1.0f, -1.0f},
                 1.0f,
                 {-200.0f, 200.0f, 0.0f},
                 12.5f,
                 "<j(-45deg, 2);>"},
        PushCase{"centre", {0.0f, 0.0f}, 1.0f, {0.0f, 0.0f, 0.0f}, 0.0f, "<j(0deg, 0);>"},
        PushCase{"three_left", {-3.0f, 0.0f}, 1.0f, {400.0f, 0.0f, 0.0f}, 0.0f, "<j(0deg, 4);>"},
        // The offset is clamped: ten units push as hard as two.
        PushCase{"ten_left", {-10.0f, 0.0f}, 1.0f, {400.0f, 0.0f, 0.0f}, 0.0f, "<j(0deg, 4);>"},
        PushCase{"half_above", {0.0f, 0.5f}, 1.0f, {0.0f, -100.0f, 0.0f}, 0.0f, "<j(0deg, 1);>"},
        // Steeper than 45 degrees: e = (pi/4 - |pi/4 - atan 2|) / pi / 4.
        PushCase{
            "steep", {0.5f, 1.0f}, 1.0f, {-100.0f, -200.0f, 0.0f}, -7.3791809f, "<j(26deg, 2);>"},
        // Forces and torque scale with the mass; the label reads the force.
        PushCase{"heavy", {1.0f, 1.0f}, 2.0f, {-400.0f, -400.0f, 0.0f}, -25.0f, "<j(45deg, 5);>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerPush, AnchorMovesToThePressedPointAndKeepsItsDepth) {
    press_offset(Vec2(1.0f, 1.0f));
    const Vec3 a = anchor->transform().local_position();
    EXPECT_NEAR(a.x, 3.0f, 1e-4f);
    EXPECT_NEAR(a.y, 2.0f, 1e-4f);
    EXPECT_EQ(a.z, -1.0f);
}

TEST_F(PlayerPush, PushMovesTheBodyAwayFromThePress) {
    press_offset(Vec2(-3.0f, 0.0f));
    const float x0 = position(*p).x;
    frame();  // the force acts during this step: 400 N on 1 kg for 0.02 s
    EXPECT_NEAR(body(*p).velocity().x, 8.0f, 1e-3f);
    EXPECT_GT(position(*p).x, x0);
    EXPECT_EQ(body(*p).pending_force(), Vec3(0.0f));  // one step only
}

// A press at a point written with three decimals (as stored runs write
// them) pushes from exactly that point, though the trip through the camera's
// pixels and back is off by about a millionth; mirrored, from its mirror.
TEST_F(PlayerPush, APressIsReadToAThousandthOfAUnit) {
    const Vec2 points[] = {{3.180f, 2.0f}, {-1.337f, 0.713f}, {0.999f, -2.461f}, {2.001f, 1.007f}};
    for (const Vec2& at : points) {
        mover(*p).didclick = 0.0f;
        press_at(at);
        frame();
        EXPECT_EQ(mover(*p).last_push_point, at) << at.x << ", " << at.y;
    }
}

TEST(TouchReading, RoundsToThousandthsHalfAwayFromZeroTheSameBothWays) {
    struct Case {
        float v, read;
    };
    for (const Case& c : {Case{1.2344f, 1.234f}, Case{1.2346f, 1.235f}, Case{-1.2346f, -1.235f},
                          Case{0.0f, 0.0f}, Case{-0.0004f, 0.0f}, Case{12.3456f, 12.346f}}) {
        EXPECT_EQ(to_thousandths(c.v), c.read) << c.v;
        EXPECT_EQ(to_thousandths(-c.v), -c.read) << -c.v;
    }
}

TEST(PlayerForce, ForceFromClickIsSignedClampedAndMassScaled) {
    Scene scene("force");
    GameObject& o = scene.create_object("Player");
    auto& rb = o.add_component<RigidBody>();
    auto& m = o.add_component<PlayerMover>();
    struct Case {
        float d, mass, expected;
    };
    for (const Case& c :
         {Case{0.0f, 1.0f, 0.0f}, Case{0.5f, 1.0f, 100.0f}, Case{-0.5f, 1.0f, -100.0f},
          Case{2.0f, 1.0f, 400.0f}, Case{-2.0f, 1.0f, -400.0f}, Case{10.0f, 1.0f, 400.0f},
          Case{-10.0f, 1.0f, -400.0f}, Case{1.0f, 3.0f, 600.0f}, Case{-7.0f, 0.5f, -200.0f}}) {
        rb.set_mass(c.mass);
        EXPECT_FLOAT_EQ(m.forceFromClick(c.d), c.expected) << "d=" << c.d << " m=" << c.mass;
    }
}

struct RefusalCase {
    const char* name;
    int collisions;
    bool did_start, is_dead, did_finish, can_move, consumed;
};

class PushRefused : public PlayerPush, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PushRefused, NoForceNoSpinNoLabel) {
    const RefusalCase& c = GetParam();
    PlayerMover& m = mover(*p);
    m.collisions = c.collisions;
    m.did_start = c.did_start;
    m.is_dead = c.is_dead;
    m.did_finish = c.did_finish;
    m.can_move = c.can_move;
    const Vec3 at = position(*p);
    press_at(Vec2(at.x + 1.0f, at.y + 1.0f));
    input.begin_frame();
    if (c.consumed) input.consume_press();  // a button of the interface took it
    scene.run_frame(kFixedStep);
    EXPECT_EQ(body(*p).pending_force(), Vec3(0.0f));
    EXPECT_EQ(body(*p).pending_torque(), Vec3(0.0f));
    EXPECT_FALSE(label->enabled());
    EXPECT_EQ(label->text, "");
    EXPECT_FLOAT_EQ(m.didclick, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Player, PushRefused,
    ::testing::Values(RefusalCase{"in_the_air", 0, true, false, false, true, false},
                      RefusalCase{"held_by_the_lift", 1, false, false, false, true, false},
                      RefusalCase{"dead", 1, true, true, false, true, false},
                      RefusalCase{"finished", 1, true, false, true, true, false},
                      RefusalCase{"cannot_move", 1, true, false, false, false, false},
                      RefusalCase{"press_on_a_button", 1, true, false, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerPush, OnSteadyGroundPressesAreTakenEveryFrame) {
    // The body drifts up between presses, so only that each one pushed is
    // checked, not its size.
    for (int i = 0; i < 3; ++i) {
        press_offset(Vec2(0.0f, -1.0f));
        EXPECT_GT(body(*p).pending_force().y, 150.0f) << "press " << i;
        EXPECT_FLOAT_EQ(mover(*p).didclick, PlayerMover::kPushCooldown) << "press " << i;
    }
}

}  // namespace
}  // namespace nal
