// Collider shapes: world scale (stretched and flipped), the slope prism,
// resizing at run time, fast small bodies and slow rolling ones.
#include "engine/physics/physics_fixture.h"

namespace nal::test {
namespace {

class ColliderShapes : public PhysicsTest {};

TEST_F(ColliderShapes, StretchedWallCollidesWhereItsScaledBoxIs) {
    // A builder's extended wall: one cell at x = 0, reaching 1000 units to the
    // right (scale 1001 on x, shifted by 500 so the cell's left edge stays).
    wall("Long", Vec3(500.0f, -0.5f, 0.0f), Vec3(1001.0f, 1.0f, 1.0f));
    struct Case {
        float x;
        bool lands;
    };
    const Case cases[] = {
        {0.0f, true}, {250.0f, true}, {999.0f, true}, {-1.5f, false}, {1002.0f, false}};
    std::vector<GameObject*> drops;
    for (const Case& c : cases) drops.push_back(&cube("drop", Vec3(c.x, 2.0f, 0.0f)));
    steps(100);
    for (std::size_t i = 0; i < drops.size(); ++i) {
        const float y = position(*drops[i]).y;
        if (cases[i].lands)
            EXPECT_NEAR(y, 0.5f, 0.02f) << "x = " << cases[i].x;
        else
            EXPECT_LT(y, -5.0f) << "x = " << cases[i].x;
    }
}

TEST_F(ColliderShapes, ParentScaleAndFlipApplyToCentredChildren) {
    // A flipped parent mirrors a child collider's offset to the other side.
    struct Case {
        float parent_scale_x;
        float shelf_x;  // where the shelf ends up
    };
    for (const Case& c : {Case{1.0f, 3.0f}, Case{-1.0f, -3.0f}, Case{2.0f, 6.0f}}) {
        SCOPED_TRACE(c.parent_scale_x);
        Scene s("flip");
        s.add_system<PhysicsWorld>();
        GameObject& parent = s.create_object("Parent");
        parent.transform().set_local_scale(Vec3(c.parent_scale_x, 1.0f, 1.0f));
        GameObject& shelf = s.create_object("Shelf", &parent);
        auto& box = shelf.add_component<BoxCollider>();
        box.set_center(Vec3(3.0f, 0.0f, 0.0f));
        GameObject& drop = s.create_object("Drop");
        drop.transform().set_local_position(Vec3(c.shelf_x, 2.0f, 0.0f));
        drop.add_component<SphereCollider>().set_radius(0.2f);
        drop.add_component<RigidBody>();
        for (int i = 0; i < 100; ++i) s.run_frame(kFixedStep);
        EXPECT_NEAR(drop.transform().position().y, 0.7f, 0.02f) << "rests on the shelf where it is";
    }
}

// Where a sphere dropped on the slope piece rolls to, for each orientation.
TEST_F(ColliderShapes, PrismSlopesFollowRotationAndFlip) {
    struct Case {
        const char* name;
        float scale_x;
        float degrees;
        float roll_sign;  // +1: rolls toward +x
    };
    const Case cases[] = {
        {"right angle bottom-left", 1.0f, 0.0f, +1.0f},
        {"flipped: bottom-right", -1.0f, 0.0f, -1.0f},
        {"quarter turn: bottom-right", 1.0f, 90.0f, -1.0f},
        {"flipped, a quarter turn back: bottom-left", -1.0f, -90.0f, +1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s("slope");
        s.add_system<PhysicsWorld>();
        GameObject& ground = s.create_object("Floor");
        ground.transform().set_local_position(Vec3(0.0f, -1.0f, 0.0f));
        ground.transform().set_local_scale(Vec3(40.0f, 1.0f, 1.0f));
        ground.add_component<BoxCollider>();
        GameObject& slope = s.create_object("Slope");
        slope.transform().set_local_scale(Vec3(c.scale_x, 1.0f, 1.0f));
        slope.transform().set_local_rotation(rotation_z_degrees(c.degrees));
        slope.add_component<PrismCollider>();
        GameObject& ball = s.create_object("Ball");
        ball.transform().set_local_position(Vec3(0.0f, 1.0f, 0.0f));
        ball.add_component<SphereCollider>().set_radius(0.2f);
        ball.add_component<RigidBody>();
        for (int i = 0; i < 100; ++i) s.run_frame(kFixedStep);
        EXPECT_GT(c.roll_sign * ball.transform().position().x, 0.6f);
    }
}

TEST_F(ColliderShapes, BodiesRestExactlyOnThePrismsFaces) {
    // Turned half a turn, the prism's flat top is at y = 0.5 (right angle at
    // the top-right). Its hull margin must not lift what rests on it.
    GameObject& slope = scene.create_object("Slope");
    slope.transform().set_local_rotation(rotation_z_degrees(180.0f));
    slope.add_component<PrismCollider>();
    GameObject& small = cube("Small", Vec3(0.25f, 1.0f, 0.0f));
    small.get_component<BoxCollider>()->set_size(Vec3(0.4f));
    steps(100);
    EXPECT_NEAR(position(small).y, 0.5f + 0.2f, 0.005f);
}

TEST_F(ColliderShapes, ResizingAColliderAtRunTimeRebuildsIt) {
    GameObject& ground = floor();
    GameObject& box = cube("Box", Vec3(0.0f, 0.5f, 0.0f));
    steps(20);
    box.get_component<BoxCollider>()->set_size(Vec3(2.0f));
    steps(60);
    EXPECT_NEAR(position(box).y, 1.0f, 0.02f);
    box.transform().set_local_scale(Vec3(1.0f, 0.5f, 1.0f));  // now 2 x 1
    steps(60);
    EXPECT_NEAR(position(box).y, 0.5f, 0.02f);
    ground.transform().set_local_scale(Vec3(40.0f, 3.0f, 1.0f));  // top now at y = 1
    steps(60);
    EXPECT_NEAR(position(box).y, 1.5f, 0.05f);
}

TEST_F(ColliderShapes, SmallFastBodiesDoNotPassThroughWalls) {
    struct Case {
        bool continuous;
        bool stopped;
    };
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.continuous ? "continuous" : "discrete");
        Scene s("bullet");
        s.add_system<PhysicsWorld>();
        GameObject& thin = s.create_object("Thin");
        thin.transform().set_local_position(Vec3(5.0f, 0.0f, 0.0f));
        thin.add_component<BoxCollider>().set_size(Vec3(0.2f, 4.0f, 1.0f));
        GameObject& bullet = s.create_object("Bullet");
        bullet.add_component<SphereCollider>().set_radius(0.05f);
        auto& rb = bullet.add_component<RigidBody>();
        rb.set_use_gravity(false);
        rb.set_continuous_collision(c.continuous);
        rb.set_velocity(Vec3(150.0f, 0.0f, 0.0f));  // 3 units per step
        for (int i = 0; i < 10; ++i) s.run_frame(kFixedStep);
        EXPECT_EQ(bullet.transform().position().x < 5.0f, c.stopped)
            << bullet.transform().position().x;
    }
}

TEST_F(ColliderShapes, SlowlyRollingSphereNeverFallsAsleep) {
    floor();
    GameObject& ball = sphere("Ball", Vec3(-10.0f, 0.5f, 0.0f));
    steps(5);
    body(ball).set_velocity(Vec3(0.1f, 0.0f, 0.0f));
    body(ball).set_angular_velocity(Vec3(0.0f, 0.0f, -0.2f));  // rolling, not sliding
    steps(500);
    EXPECT_FALSE(body(ball).is_sleeping());
    EXPECT_NEAR(position(ball).x, -9.0f, 0.05f);
    // A resting cube does fall asleep: the thresholds are low, not off.
    GameObject& box = cube("Box", Vec3(5.0f, 0.5f, 0.0f));
    steps(200);
    EXPECT_TRUE(body(box).is_sleeping());
}

}  // namespace
}  // namespace nal::test
