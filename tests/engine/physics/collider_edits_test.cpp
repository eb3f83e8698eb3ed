// Collider edits after a long quiet spell: the world compares collider fields
// only in steps after some collider was edited, so each setter (and enabling
// or disabling) has to reach Bullet although nothing moved.
#include <algorithm>

#include "engine/physics/physics_fixture.h"

namespace nal::test {
namespace {

class ColliderEdits : public PhysicsTest {};

// Long enough for the cube to settle and fall asleep.
constexpr int kQuiet = 300;

TEST_F(ColliderEdits, EveryStepWithoutEditsLeavesTheWorldAsItWas) {
    floor();
    GameObject& box = cube("Box", Vec3(0.0f, 0.5f, 0.0f));
    steps(kQuiet);
    const Vec3 rested = position(box);
    steps(kQuiet);
    EXPECT_EQ(position(box), rested);
    EXPECT_NEAR(rested.y, 0.5f, 0.02f);
}

TEST_F(ColliderEdits, MovingAWallsCentreDropsWhatRestedOnIt) {
    GameObject& ground = floor();
    GameObject& box = cube("Box", Vec3(0.0f, 0.5f, 0.0f));
    steps(kQuiet);
    ASSERT_NEAR(position(box).y, 0.5f, 0.02f);
    ground.get_component<BoxCollider>()->set_center(Vec3(0.0f, -5.0f, 0.0f));  // top at y = -5
    steps(100);
    EXPECT_NEAR(position(box).y, -4.5f, 0.05f);
}

TEST_F(ColliderEdits, DisablingAWallDropsWhatRestedOnIt) {
    GameObject& ground = floor();
    GameObject& box = cube("Box", Vec3(0.0f, 0.5f, 0.0f));
    steps(kQuiet);
    ground.get_component<BoxCollider>()->set_enabled(false);
    steps(30);
    EXPECT_LT(position(box).y, -1.0f);
    ground.get_component<BoxCollider>()->set_enabled(true);  // catches nothing now: it is below
    steps(10);
    EXPECT_LT(position(box).y, -2.0f);
}

TEST_F(ColliderEdits, AWallMadeATriggerLetsBodiesThrough) {
    GameObject& ground = floor();
    steps(kQuiet);
    ground.get_component<BoxCollider>()->set_trigger(true);
    steps(1);
    GameObject& box = cube("Box", Vec3(0.0f, 2.0f, 0.0f));
    box.add_component<ContactLog>();
    steps(60);
    EXPECT_LT(position(box).y, -2.0f);
    EXPECT_EQ(box.get_component<ContactLog>()->count("enter trigger Floor"), 1);
    EXPECT_EQ(box.get_component<ContactLog>()->count("enter collision"), 0);
}

TEST_F(ColliderEdits, AResizedSphereRestsHigher) {
    floor();
    GameObject& ball = sphere("Ball", Vec3(0.0f, 0.5f, 0.0f));
    steps(kQuiet);
    ASSERT_NEAR(position(ball).y, 0.5f, 0.02f);
    ball.get_component<SphereCollider>()->set_radius(1.0f);
    steps(60);
    EXPECT_NEAR(position(ball).y, 1.0f, 0.02f);
}

TEST_F(ColliderEdits, ABouncierFloorThrowsABallBack) {
    GameObject& ground = floor();
    steps(kQuiet);
    ground.get_component<BoxCollider>()->set_bounciness(1.0f);
    GameObject& ball = sphere("Ball", Vec3(0.0f, 3.0f, 0.0f));
    ball.get_component<SphereCollider>()->set_bounciness(1.0f);
    float highest_after_bounce = 0.0f;
    bool bounced = false;
    for (int i = 0; i < 150; ++i) {
        steps(1);
        if (body(ball).velocity().y > 0.0f) bounced = true;
        if (bounced) highest_after_bounce = std::max(highest_after_bounce, position(ball).y);
    }
    EXPECT_TRUE(bounced);
    EXPECT_GT(highest_after_bounce, 1.5f);
}

}  // namespace
}  // namespace nal::test
