// A scene built as the mirror image in x of another plays out as the exact
// mirror of it, bit for bit, once the world is told it is mirrored: landings
// on edges, tumbling bodies, a slope, a fast sphere caught by the sweep,
// pushes and turns.
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/physics_fixture.h"

namespace nal::test {
namespace {

// One room, built the way it is written (side 1) or mirrored (side -1): x
// negated, rotations reversed, the slope flipped by a negative x scale.
struct MirrorRoom {
    Scene scene{"mirror"};
    PhysicsWorld& world = scene.add_system<PhysicsWorld>();
    std::vector<GameObject*> bodies;
    ContactLog* cube_log = nullptr;
    ContactLog* ball_log = nullptr;
    float side;

    explicit MirrorRoom(float side_) : side(side_) {
        world.set_mirrored(side < 0.0f);
        block("Floor", Vec3(3.0f, -0.5f, 0.0f), Vec3(30.0f, 1.0f, 1.0f));
        block("Wall", Vec3(9.0f, 4.0f, 0.0f), Vec3(1.0f, 8.0f, 1.0f));
        block("Ledge", Vec3(-2.0f, 2.0f, 0.0f), Vec3(3.0f, 0.4f, 1.0f), 7.0f);
        GameObject& slope = scene.create_object("Slope");
        slope.transform().set_local_position(Vec3(side * -7.0f, 1.0f, 0.0f));
        slope.transform().set_local_scale(Vec3(side * 2.0f, 2.0f, 1.0f));
        slope.add_component<PrismCollider>();

        // A cube dropped tilted onto the ledge's edge, one falling on the
        // slope, and a small fast ball thrown at the wall.
        GameObject& cube = body("Cube", Vec3(-0.6f, 4.5f, 0.0f), 23.0f);
        cube_log = &cube.add_component<ContactLog>();
        body("Tumbler", Vec3(-6.6f, 5.0f, 0.0f), -11.0f);
        GameObject& ball = scene.create_object("Ball");
        ball.transform().set_local_position(Vec3(side * 1.0f, 0.6f, 0.0f));
        ball.add_component<SphereCollider>().set_radius(0.1f);
        ball.add_component<RigidBody>().set_velocity(Vec3(side * 45.0f, 3.0f, 0.0f));
        ball_log = &ball.add_component<ContactLog>();
        bodies.push_back(&ball);
    }

    void block(const char* name, const Vec3& at, const Vec3& scale, float degrees = 0.0f) {
        GameObject& o = scene.create_object(name);
        o.transform().set_local_position(Vec3(side * at.x, at.y, at.z));
        o.transform().set_local_rotation(rotation_z_degrees(side * degrees));
        o.transform().set_local_scale(scale);
        o.add_component<BoxCollider>();
    }

    GameObject& body(const char* name, const Vec3& at, float degrees) {
        GameObject& o = scene.create_object(name);
        o.transform().set_local_position(Vec3(side * at.x, at.y, at.z));
        o.transform().set_local_rotation(rotation_z_degrees(side * degrees));
        o.add_component<BoxCollider>().set_size(Vec3(0.8f));
        o.add_component<RigidBody>();
        bodies.push_back(&o);
        return o;
    }

    // Pushes of the cube now and then, as the player's touches would.
    void step(int i) {
        if (i % 40 == 25) {
            RigidBody& rb = *bodies[0]->get_component<RigidBody>();
            rb.add_force(Vec3(side * (i % 80 == 25 ? 260.0f : -190.0f), 330.0f, 0.0f));
            rb.add_torque(Vec3(0.0f, 0.0f, side * 6.0f));
        }
        scene.run_frame(kFixedStep);
    }
};

TEST(MirroredWorld, PlaysOutAsTheExactMirrorImageBitForBit) {
    MirrorRoom plain(1.0f);
    MirrorRoom mirrored(-1.0f);
    for (int i = 0; i < 300; ++i) {
        plain.step(i);
        mirrored.step(i);
        for (std::size_t b = 0; b < plain.bodies.size(); ++b) {
            const Transform& p = plain.bodies[b]->transform();
            const Transform& m = mirrored.bodies[b]->transform();
            const RigidBody& pr = *plain.bodies[b]->get_component<RigidBody>();
            const RigidBody& mr = *mirrored.bodies[b]->get_component<RigidBody>();
            const std::string what = plain.bodies[b]->name() + " in step " + std::to_string(i);
            ASSERT_EQ(m.position().x, -p.position().x) << what;
            ASSERT_EQ(m.position().y, p.position().y) << what;
            // A turn by a about z mirrors to a turn by -a.
            ASSERT_EQ(m.rotation().z, -p.rotation().z) << what;
            ASSERT_EQ(m.rotation().w, p.rotation().w) << what;
            ASSERT_EQ(mr.velocity().x, -pr.velocity().x) << what;
            ASSERT_EQ(mr.velocity().y, pr.velocity().y) << what;
            ASSERT_EQ(mr.angular_velocity().z, -pr.angular_velocity().z) << what;
        }
    }
    // The run was not a quiet one: the cube landed and was pushed off things,
    // the ball hit the wall, everything turned.
    EXPECT_GE(plain.cube_log->count("enter collision"), 2);
    EXPECT_GE(plain.ball_log->count("enter collision Wall"), 1);
    EXPECT_EQ(plain.cube_log->events, mirrored.cube_log->events);
    EXPECT_EQ(plain.ball_log->events, mirrored.ball_log->events);
    for (GameObject* b : plain.bodies)
        EXPECT_GT(std::abs(b->transform().rotation().z), 0.01f) << b->name();
}

// A world whose mirroring changes with bodies in it (a level ends, the next
// one is mirrored) carries on as it would have: nothing jumps or turns back.
struct CalmRoom {
    Scene scene{"calm"};
    PhysicsWorld& world = scene.add_system<PhysicsWorld>();
    std::vector<GameObject*> bodies;

    CalmRoom() {
        GameObject& floor = scene.create_object("Floor");
        floor.transform().set_local_position(Vec3(0.0f, -0.5f, 0.0f));
        floor.transform().set_local_scale(Vec3(40.0f, 1.0f, 1.0f));
        floor.add_component<BoxCollider>();
        GameObject& slope = scene.create_object("Slope");
        slope.transform().set_local_position(Vec3(-6.0f, 1.0f, 0.0f));
        slope.transform().set_local_scale(Vec3(-2.0f, 2.0f, 1.0f));  // flipped: falls to the left
        slope.add_component<PrismCollider>();
        cube("Slider", Vec3(2.0f, 0.5f, 0.0f)).set_velocity(Vec3(3.0f, 0.0f, 0.0f));
        cube("Spinner", Vec3(6.0f, 3.0f, 0.0f)).set_angular_velocity(Vec3(0.0f, 0.0f, 2.0f));
        cube("OnSlope", Vec3(-5.6f, 2.4f, 0.0f));
    }

    RigidBody& cube(const char* name, const Vec3& at) {
        GameObject& o = scene.create_object(name);
        o.transform().set_local_position(at);
        o.add_component<BoxCollider>();
        bodies.push_back(&o);
        return o.add_component<RigidBody>();
    }

    void steps(int n) {
        for (int i = 0; i < n; ++i) scene.run_frame(kFixedStep);
    }
};

TEST(MirroringChange, KeepsEveryBodyWhereItIsAndMoving) {
    CalmRoom kept;
    CalmRoom turned;
    kept.steps(10);
    turned.steps(10);
    std::vector<Vec3> velocities;
    for (GameObject* b : turned.bodies)
        velocities.push_back(b->get_component<RigidBody>()->velocity());
    turned.world.set_mirrored(true);
    EXPECT_TRUE(turned.world.mirrored());
    for (std::size_t i = 0; i < turned.bodies.size(); ++i)
        EXPECT_EQ(turned.bodies[i]->get_component<RigidBody>()->velocity(), velocities[i])
            << turned.bodies[i]->name();
    kept.steps(50);
    turned.steps(50);
    for (std::size_t i = 0; i < kept.bodies.size(); ++i) {
        const Vec3 a = kept.bodies[i]->transform().position();
        const Vec3 b = turned.bodies[i]->transform().position();
        const std::string name = kept.bodies[i]->name();
        EXPECT_NEAR(a.x, b.x, 1e-3f) << name;
        EXPECT_NEAR(a.y, b.y, 1e-3f) << name;
        EXPECT_NEAR(kept.bodies[i]->transform().rotation().z,
                    turned.bodies[i]->transform().rotation().z, 1e-3f)
            << name;
    }
    // They did move: the slider slid on, the cube on the slope slid down it.
    EXPECT_GT(kept.bodies[0]->transform().position().x, 3.0f);
    EXPECT_LT(kept.bodies[2]->transform().position().x, -5.6f - 0.2f);
}

}  // namespace
}  // namespace nal::test
