// Contact counting with its release delay, the push cooldown, death (lava,
// bullets, the play area) and the exit, on the real player template.
#include <gtest/gtest.h>

#include "player/bullet.h"
#include "player_fixture.h"

namespace nal {
namespace {

// Frames of 1/16 s: release and cooldown times land on exact binary
// fractions away from the 0.2 s boundaries.
constexpr double kFrame = 0.0625;

// Has a player floating without gravity, so it moves only when a test pushes it or turns gravity
// on. Most contacts are made by calling the enter and exit handlers directly, which fixes the
// exact moment of each one.
class PlayerContacts : public test::PlayerRoom {
  protected:
    GameObject* p = nullptr;
    // Carries no collider: it only serves as the argument of the contact handlers.
    GameObject* floor = nullptr;

    void SetUp() override {
        world.set_gravity(Vec3(0.0f));
        p = &player(Vec3(0.0f, 0.0f, 0.0f));
        floor = &scene.create_object("Floor");
        frame();
        // Set by hand because this room has no start lift to release the player.
        mover(*p).did_start = true;
    }
    PlayerMover& m() { return mover(*p); }
    // Presses straight below the player (a push upward) in a frame of kFrame.
    bool press_below() {
        // The position is read anew for each press, since an earlier push may have moved the
        // player and the press must stay straight below it.
        const Vec3 at = position(*p);
        press_at(Vec2(at.x, at.y - 1.0f));
        const float before = m().didclick;
        frame(kFrame);
        // Both conditions are needed: didclick shows that the press was accepted, and the force
        // shows that it pushed upward. This runs a whole frame, so each call also moves time on by
        // 0.0625 s, even when the press is refused.
        return m().didclick != before && body(*p).pending_force().y > 0.0f;
    }
};

// The count drops only once the 0.2 s delay has run out: 0.125 s is too short, 0.25 s is enough.
TEST_F(PlayerContacts, EndedContactCountsForTheReleaseDelay) {
    m().on_collision_enter(*floor);
    EXPECT_EQ(m().collisions, 1);
    m().on_collision_exit(*floor);
    EXPECT_EQ(m().collisions, 1);
    EXPECT_FLOAT_EQ(m().timeout, 0.2f);
    frame(0.125);
    EXPECT_EQ(m().collisions, 1);
    frame(0.125);  // 0.25 s after the end
    EXPECT_EQ(m().collisions, 0);
    EXPECT_EQ(m().timeout, 0.0f);
}

// Only one release is pending at a time. The second end finishes the first release immediately and
// starts a full delay of its own, so the count is still 1 at 0.125 s after it, although 0.225 s
// have passed since the floor was left.
TEST_F(PlayerContacts, TwoEndsApartTheFirstStopsAtTheSecond) {
    GameObject& wall = scene.create_object("Wall");
    m().on_collision_enter(*floor);
    m().on_collision_enter(wall);
    m().on_collision_exit(*floor);
    frame(0.1);
    EXPECT_EQ(m().collisions, 2);
    m().on_collision_exit(wall);  // completes the floor's release at once
    EXPECT_EQ(m().collisions, 1);
    frame(0.125);
    EXPECT_EQ(m().collisions, 1);
    frame(0.125);  // 0.25 s after the second end
    EXPECT_EQ(m().collisions, 0);
}

// The floor is left at 0.0625 s, so its release is due at 0.2625 s. The third press at 0.25 s
// therefore falls after the cooldown but before the release, while the contact still counts.
TEST_F(PlayerContacts, SecondPressDuringReleaseWaitsForTheCooldown) {
    m().on_collision_enter(*floor);
    ASSERT_TRUE(press_below());     // t = 0: the push
    frame(kFrame);                  // still touching at t = 0.0625
    m().on_collision_exit(*floor);  // then the floor is left
    EXPECT_FALSE(press_below()) << "0.125 s after the push";
    EXPECT_FALSE(press_below()) << "0.1875 s after the push";
    ASSERT_GT(m().timeout, 0.0f);
    EXPECT_TRUE(press_below()) << "0.25 s after the push, the release still pending";
    EXPECT_EQ(m().collisions, 1);
}

TEST_F(PlayerContacts, PressInTheAirAfterTheReleaseDoesNothing) {
    m().on_collision_enter(*floor);
    m().on_collision_exit(*floor);
    frame(0.25);
    ASSERT_EQ(m().collisions, 0);
    EXPECT_FALSE(press_below());
    EXPECT_EQ(body(*p).pending_torque(), Vec3(0.0f));
}

TEST_F(PlayerContacts, WaterAndMultijumpCountAsContacts) {
    for (const char* tag : {"Water", "Multijump"}) {
        GameObject& zone = scene.create_object("zone");
        zone.set_tag(tag);
        m().on_trigger_enter(zone);
        EXPECT_EQ(m().collisions, 1) << tag;
        m().on_trigger_exit(zone);
        // Longer than the 0.2 s delay, so the count is back at 0 before the next tag is tried.
        frame(0.25);
        EXPECT_EQ(m().collisions, 0) << tag;
    }
    // Other zones neither count nor release.
    GameObject& other = scene.create_object("other");
    other.set_tag("Antigravity");
    m().on_trigger_enter(other);
    m().on_trigger_exit(other);
    EXPECT_EQ(m().collisions, 0);
    EXPECT_EQ(m().timeout, 0.0f);
}

TEST_F(PlayerContacts, LavaKillsAtEntryAndTurnsTheCubeRed) {
    // SetUp turned gravity off; here the player has to fall into the lava so that the physics
    // reports the contact itself.
    world.set_gravity(Vec3(0.0f, -9.81f, 0.0f));
    build("lava", Vec3(0.0f, -3.0f, 0.0f));
    auto* cube = mover(*p).coloredElement->get_component<ShapeRenderer>();
    ASSERT_NE(cube, nullptr);
    frame();
    EXPECT_EQ(cube->color, kBlack);
    int steps = 0;
    // The underside starts at -0.4 and falls 2.1 units to the lava, about 0.65 s or 33 steps, so
    // 100 steps are ample and only stop a fall that never kills.
    while (!m().is_dead && steps < 100) {
        frame();
        ++steps;
    }
    ASSERT_TRUE(m().is_dead);
    // Dead on the step that first overlaps the lava cell (top at y = -2.5).
    EXPECT_LT(position(*p).y - 0.4f, -2.5f);
    // At roughly 6.4 units per second one step covers about 0.13 units, so a death on the first
    // overlapping step leaves the underside well within half a unit of the surface.
    EXPECT_GT(position(*p).y - 0.4f, -2.5f - 0.5f);
    EXPECT_EQ(cube->color, kRed);
    EXPECT_EQ(p->get_component<RigidBodyImproved>()->lava_contact, 1);
}

TEST_F(PlayerContacts, ExitTriggerFinishesEvenWhenDead) {
    GameObject& exit_cell = build("invisible_exit", Vec3(5.0f, 0.0f, 0.0f));
    m().Die();
    m().on_trigger_enter(exit_cell);
    EXPECT_TRUE(m().did_finish);
    EXPECT_TRUE(m().is_dead);
}

TEST_F(PlayerContacts, BulletsKillOnlyWhileActiveAndAlwaysCount) {
    // The inactive bullet must come first: after the active one the player is dead, and is_dead
    // could no longer show that a bullet was harmless.
    for (bool active : {false, true}) {
        GameObject& shot = scene.create_object("bullet");
        shot.set_tag("Bullet");
        shot.add_component<Bullet>().is_active = active;
        const int before = m().collisions;
        m().on_collision_enter(shot);
        EXPECT_EQ(m().is_dead, active);
        EXPECT_EQ(m().collisions, before + 1);
    }
}

struct AreaCase {
    Vec3 at;
    bool dies;
};

// The bound is 100 on both axes and in both directions: exactly 100 survives, even in a corner,
// and 100.01 kills. Each case gets its own player, because death would carry over to the next.
TEST_F(PlayerContacts, LeavingThePlayAreaKillsStrictlyBeyondTheBound) {
    for (const AreaCase& c :
         {AreaCase{{100.0f, 0.0f, 0.0f}, false}, AreaCase{{-100.0f, 100.0f, 0.0f}, false},
          AreaCase{{100.01f, 0.0f, 0.0f}, true}, AreaCase{{-100.01f, 0.0f, 0.0f}, true},
          AreaCase{{0.0f, 100.01f, 0.0f}, true}, AreaCase{{0.0f, -100.01f, 0.0f}, true}}) {
        GameObject& q = player(c.at);
        body(q).set_kinematic(true);  // stays where it is put
        frame();
        EXPECT_EQ(mover(q).is_dead, c.dies) << c.at.x << ", " << c.at.y;
        EXPECT_EQ(mover(q).coloredElement->get_component<ShapeRenderer>()->color,
                  c.dies ? kRed : kBlack);
        scene.destroy(q);
        frame();
    }
}

TEST_F(PlayerContacts, WithoutCanMoveThePlayerStillDiesAndFinishes) {
    m().can_move = false;
    // Gives the player a contact to push from, so the refused press is due to can_move and not to
    // being in the air.
    m().collisions = 1;
    EXPECT_FALSE(press_below());
    // Both cells stand far from the player, so only the direct handler calls below can finish or
    // kill it. The exit comes first here, showing that finishing does not protect from a later
    // death.
    GameObject& lava = build("lava", Vec3(9.0f, 9.0f, 0.0f));
    GameObject& exit_cell = build("invisible_exit", Vec3(-9.0f, 9.0f, 0.0f));
    m().on_trigger_enter(exit_cell);
    m().on_trigger_enter(lava);
    EXPECT_TRUE(m().did_finish);
    EXPECT_TRUE(m().is_dead);
}

}  // namespace
}  // namespace nal
