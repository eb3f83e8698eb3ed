// Bodies: force mode, torque, the play plane, the gravity switch, masked
// velocities and repeatable runs.
#include <cstring>

#include "engine/physics/physics_fixture.h"

namespace nal::test {
namespace {

// googletest builds a new fixture for each test, so no body or leftover force passes from one test
// to the next. The tests set up bodies, advance the world with steps(n), and compare the result
// with values worked out by hand from a step of 0.02 s.
class BodyMotion : public PhysicsTest {};

TEST_F(BodyMotion, WorldGravityIsEarthsDownward) {
    EXPECT_EQ(world.gravity(), Vec3(0.0f, -9.81f, 0.0f));
}

// The second case works out as -400 / 2 * 0.02 = -4 and 250 / 2 * 0.02 = 2.5. Gravity is off so
// that the force is the only cause of motion.
TEST_F(BodyMotion, ForceChangesVelocityByForceOverMassTimesStepOnceOnly) {
    struct Case {
        float mass;
        Vec3 force;
    };
    const Case cases[] = {{1.0f, Vec3(10.0f, 0.0f, 0.0f)},
                          {2.0f, Vec3(-400.0f, 250.0f, 0.0f)},
                          {0.5f, Vec3(0.0f, -3.0f, 0.0f)}};
    float x = 0.0f;
    std::vector<GameObject*> bodies;
    for (const Case& c : cases) {
        GameObject& o = cube("c", Vec3(x, 10.0f, 0.0f), c.mass);
        body(o).set_use_gravity(false);
        bodies.push_back(&o);
        // Five units apart, the unit cubes cannot touch during the eleven steps that follow; even
        // the fastest, at about 4.7 units per second, covers only about one unit.
        x += 5.0f;
    }
    steps(1);  // in the world, at rest
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        // Two halves in one step add up.
        body(*bodies[i]).add_force(cases[i].force * 0.5f);
        body(*bodies[i]).add_force(cases[i].force * 0.5f);
    }
    steps(1);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const Vec3 expected = cases[i].force / cases[i].mass * static_cast<float>(kFixedStep);
        const Vec3 v = body(*bodies[i]).velocity();
        EXPECT_NEAR(v.x, expected.x, 1e-5f) << "case " << i;
        EXPECT_NEAR(v.y, expected.y, 1e-5f) << "case " << i;
        // The pending sum must be emptied by the step that used it, or the same push would act
        // again in the next one.
        EXPECT_EQ(body(*bodies[i]).pending_force(), Vec3(0.0f)) << "cleared after its step";
    }
    // Ten more steps without a new force: the velocity must equal the value after the first, which
    // also rules out damping.
    steps(10);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const Vec3 expected = cases[i].force / cases[i].mass * static_cast<float>(kFixedStep);
        EXPECT_NEAR(body(*bodies[i]).velocity().x, expected.x, 1e-5f) << "no force after the step";
        EXPECT_NEAR(body(*bodies[i]).velocity().y, expected.y, 1e-5f);
    }
}

TEST_F(BodyMotion, ForceAddedBeforeTheBodyJoinsTheWorldActsInItsFirstStep) {
    GameObject& o = cube("c", Vec3(0.0f, 5.0f, 0.0f));
    body(o).set_use_gravity(false);
    // No step has run since the body was created, so the force has to be kept until the body
    // enters the world: 50 / 1 * 0.02 = 1.
    body(o).add_force(Vec3(50.0f, 0.0f, 0.0f));
    steps(1);
    EXPECT_NEAR(body(o).velocity().x, 1.0f, 1e-5f);
}

TEST_F(BodyMotion, TorqueTurnsAboutZOnlyForOneStep) {
    GameObject& o = cube("c", Vec3(0.0f, 5.0f, 0.0f));
    body(o).set_use_gravity(false);
    steps(1);
    // The x and y parts are large on purpose; they must vanish completely, hence the exact
    // comparisons with zero below.
    body(o).add_torque(Vec3(4.0f, -7.0f, 1.0f));
    steps(1);
    // A unit cube of mass 1 has I = 1/6 about z: dw = 1 / (1/6) * 0.02.
    const Vec3 w = body(o).angular_velocity();
    EXPECT_EQ(w.x, 0.0f);
    EXPECT_EQ(w.y, 0.0f);
    EXPECT_NEAR(w.z, 0.12f, 1e-5f);
    // The torque's own step already turns the body at its new speed, so these 25 make 26 turning
    // steps, an angle of 0.12 * 0.02 * 26 = 0.0624 rad.
    steps(25);
    EXPECT_NEAR(body(o).angular_velocity().z, 0.12f, 1e-5f);
    // 26 steps at 0.12 rad/s about z, nothing about x or y.
    const Quat q = o.transform().rotation();
    EXPECT_EQ(q.x, 0.0f);
    EXPECT_EQ(q.y, 0.0f);
    EXPECT_NEAR(glm::roll(q), 0.12f * 0.02f * 26.0f, 1e-4f);
}

// Linear velocity keeps x and y, angular velocity keeps only z. The getters must show the masked
// values at once, both before the first step, when the body is not yet in the world, and
// afterwards.
TEST_F(BodyMotion, SetVelocitiesAreMaskedToThePlaneInAndOutOfTheWorld) {
    GameObject& o = cube("c", Vec3(0.0f, 5.0f, 0.0f));
    body(o).set_use_gravity(false);
    body(o).set_velocity(Vec3(1.0f, 2.0f, 3.0f));
    body(o).set_angular_velocity(Vec3(4.0f, 5.0f, 6.0f));
    EXPECT_EQ(body(o).velocity(), Vec3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(body(o).angular_velocity(), Vec3(0.0f, 0.0f, 6.0f));
    steps(1);
    EXPECT_EQ(body(o).velocity(), Vec3(1.0f, 2.0f, 0.0f)) << "carried into the world";
    body(o).set_velocity(Vec3(-1.0f, 0.5f, -9.0f));
    body(o).set_angular_velocity(Vec3(1.0f, 1.0f, -2.0f));
    EXPECT_EQ(body(o).velocity(), Vec3(-1.0f, 0.5f, 0.0f));
    EXPECT_EQ(body(o).angular_velocity(), Vec3(0.0f, 0.0f, -2.0f));
    steps(10);
    EXPECT_EQ(position(o).z, 0.0f);
}

TEST_F(BodyMotion, NothingEverLeavesThePlane) {
    floor();
    GameObject& slope = scene.create_object("Slope");
    slope.transform().set_local_position(Vec3(2.0f, 0.5f, 0.0f));
    slope.add_component<PrismCollider>();
    GameObject& flipped = scene.create_object("Flipped");
    flipped.transform().set_local_position(Vec3(-2.0f, 0.5f, 0.0f));
    // A negative x scale mirrors the prism, so its slope faces the other way and the bodies meet
    // both directions.
    flipped.transform().set_local_scale(Vec3(-1.0f, 1.0f, 1.0f));
    flipped.add_component<PrismCollider>();

    std::vector<GameObject*> movers;
    for (int i = 0; i < 6; ++i) {
        const Vec3 at(-3.0f + static_cast<float>(i) * 1.2f, 3.0f + static_cast<float>(i), 0.0f);
        GameObject& o = i % 2 ? sphere("s", at, 0.3f) : cube("c", at);
        // Asks for 4 units per second out of the plane along with sideways speeds from -1.5 to 1,
        // so the mask is tested together with real contacts.
        body(o).set_velocity(Vec3(0.5f * static_cast<float>(i - 3), 0.0f, 4.0f));
        movers.push_back(&o);
    }
    // A compound body with a part off-centre, turned a little.
    GameObject& compound = cube("compound", Vec3(0.0f, 8.0f, 0.0f));
    compound.transform().set_local_rotation(rotation_z_degrees(20.0f));
    // The arm has a collider but no body added to it; as a child of the cube it becomes part of
    // the cube's body.
    GameObject& arm = scene.create_object("arm", &compound);
    arm.transform().set_local_position(Vec3(0.8f, 0.3f, 0.0f));
    arm.add_component<SphereCollider>().set_radius(0.4f);
    movers.push_back(&compound);

    for (int i = 0; i < 400; ++i) {
        for (GameObject* o : movers) {
            body(*o).add_force(Vec3(0.0f, 0.0f, 50.0f));   // pushes out of the plane do nothing
            body(*o).add_torque(Vec3(3.0f, -3.0f, 0.1f));  // only the z part turns
        }
        steps(1);
        for (GameObject* o : movers) {
            // ASSERT ends the test at the first bad step and names it, where EXPECT could repeat
            // the message for hundreds of steps. The position is compared exactly, while the
            // rotation is allowed rounding.
            ASSERT_EQ(position(*o).z, 0.0f) << "step " << i;
            const Quat q = o->transform().rotation();
            ASSERT_NEAR(q.x, 0.0f, 1e-6f) << "step " << i;
            ASSERT_NEAR(q.y, 0.0f, 1e-6f) << "step " << i;
        }
    }
    // They did move: they fell onto the floor and the slopes.
    for (GameObject* o : movers) EXPECT_LT(position(*o).y, 3.0f);
}

TEST_F(BodyMotion, GravitySwitchStopsAndRestartsTheFall) {
    GameObject& o = cube("c", Vec3(0.0f, 50.0f, 0.0f));
    body(o).set_use_gravity(false);
    steps(50);
    // Exact comparisons: with gravity off and nothing touching it, the body must not drift at all
    // in 50 steps.
    EXPECT_EQ(body(o).velocity(), Vec3(0.0f));
    EXPECT_EQ(position(o).y, 50.0f);

    body(o).set_use_gravity(true);
    steps(1);
    EXPECT_NEAR(body(o).velocity().y, -9.81f * 0.02f, 1e-5f);

    // Off again mid-fall: the body keeps its speed, no longer speeding up.
    steps(9);
    // One step plus nine makes ten, or 0.2 s of falling: about -1.962.
    const float falling = body(o).velocity().y;
    EXPECT_NEAR(falling, -9.81f * 0.2f, 1e-4f);
    body(o).set_use_gravity(false);
    steps(20);
    EXPECT_NEAR(body(o).velocity().y, falling, 1e-5f);
    // A field's own pull (mass times gravity) stands in for gravity.
    body(o).add_force(world.gravity() * body(o).mass());
    // The force m * g divided by m and applied for 0.02 s changes the speed by -0.1962, just as
    // one step of gravity would.
    steps(1);
    EXPECT_NEAR(body(o).velocity().y, falling - 9.81f * 0.02f, 1e-4f);
}

// The platform's top is at 2 + 0.5 = 2.5, so a unit cube resting on it has its centre at 3. The
// rider starts 0.05 higher and settles during the first steps.
TEST_F(BodyMotion, KinematicBodyIgnoresGravityAndForcesAndCarriesOthers) {
    floor();
    GameObject& platform = cube("platform", Vec3(0.0f, 2.0f, 0.0f));
    body(platform).set_kinematic(true);
    GameObject& rider = cube("rider", Vec3(0.0f, 3.05f, 0.0f));
    steps(30);
    EXPECT_EQ(position(platform).y, 2.0f);
    body(platform).add_force(Vec3(100.0f, 100.0f, 0.0f));
    steps(5);
    EXPECT_EQ(position(platform), Vec3(0.0f, 2.0f, 0.0f));
    EXPECT_NEAR(position(rider).y, 3.0f, 0.02f) << "resting on the platform";
    // Moved up by code, it lifts the rider.
    for (int i = 0; i < 50; ++i) {
        // Moves 0.02 per step, so contact can carry the rider along instead of the platform
        // jumping into it. After 50 steps the platform is at 3 and the rider near 4.
        platform.transform().set_local_position(
            Vec3(0.0f, 2.0f + 0.02f * static_cast<float>(i + 1), 0.0f));
        steps(1);
    }
    EXPECT_NEAR(position(rider).y, 4.0f, 0.05f);
}

TEST_F(BodyMotion, MassIsKeptPositive) {
    GameObject& o = cube("c", Vec3(0.0f, 5.0f, 0.0f));
    // Bullet treats a mass of zero as a static body, so the setter has to store something above
    // zero for the cube to go on falling.
    body(o).set_mass(0.0f);
    EXPECT_GT(body(o).mass(), 0.0f);
    steps(5);
    EXPECT_LT(body(o).velocity().y, 0.0f) << "still dynamic: it falls";
    body(o).set_mass(0.5f);
    EXPECT_EQ(body(o).mass(), 0.5f);
}

// One run: a small room, bodies pushed every step by a fixed pattern.
std::vector<Vec3> run_room(float push) {
    // The scene and its world are local, so a run starts from nothing and cannot inherit contacts
    // or cached state from the one before.
    Scene scene("room");
    scene.add_system<PhysicsWorld>();
    GameObject& ground = scene.create_object("Floor");
    ground.transform().set_local_scale(Vec3(30.0f, 1.0f, 1.0f));
    ground.add_component<BoxCollider>();
    for (int i = 0; i < 4; ++i) {
        GameObject& slope = scene.create_object("Slope");
        slope.transform().set_local_position(
            Vec3(-6.0f + 4.0f * static_cast<float>(i), 1.0f, 0.0f));
        // Every second slope is mirrored, which puts flipped prisms into the repeatability check
        // as well.
        slope.transform().set_local_scale(Vec3(i % 2 ? -1.0f : 1.0f, 1.0f, 1.0f));
        slope.add_component<PrismCollider>();
    }
    std::vector<RigidBody*> bodies;
    for (int i = 0; i < 10; ++i) {
        GameObject& o = scene.create_object("b");
        // Bodies start one unit apart in x and half a unit apart in height, so they land at
        // different times and run into each other.
        o.transform().set_local_position(
            Vec3(-5.0f + static_cast<float>(i), 3.0f + 0.5f * static_cast<float>(i), 0.0f));
        if (i % 2)
            o.add_component<SphereCollider>().set_radius(0.4f);
        else
            o.add_component<BoxCollider>();
        bodies.push_back(&o.add_component<RigidBody>());
    }
    for (int step = 0; step < 2000; ++step) {
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            // Each body is pushed once every 50 steps, shifted by 7 steps per index: body 0 at
            // steps 0, 50, 100 and body 1 at 43, 93, 143. The regular pushes keep the room from
            // settling.
            if ((step + static_cast<int>(i) * 7) % 50 == 0) {
                // The side flips with each push of the same body: body 1 gets +1 at step 43 (0 + 1
                // is odd) and -1 at step 93 (1 + 1 is even).
                const float side = (step / 50 + static_cast<int>(i)) % 2 ? 1.0f : -1.0f;
                bodies[i]->add_force(Vec3(side * push, 2.0f * push, 0.0f));
                bodies[i]->add_torque(Vec3(0.0f, 0.0f, side * 3.0f));
            }
        }
        scene.run_frame(kFixedStep);
    }
    std::vector<Vec3> out;
    for (RigidBody* b : bodies) {
        out.push_back(b->transform().position());
        const Quat q = b->transform().rotation();
        // For a turn about z alone, x and y of the quaternion are zero, so z and w hold the whole
        // rotation and leave room for the x velocity. Each body thus adds two entries.
        out.push_back(Vec3(q.z, q.w, b->velocity().x));
    }
    return out;
}

TEST(PhysicsDeterminism, TwoRunsOfTwoThousandStepsAreBitIdentical) {
    const std::vector<Vec3> first = run_room(300.0f);
    const std::vector<Vec3> second = run_room(300.0f);
    // Sizes are checked first, because memcmp reads first.size() entries from both arrays.
    ASSERT_EQ(first.size(), second.size());
    // Compares bits instead of using a tolerance, so even a difference in the last digit, or 0.0
    // against -0.0, counts as a divergence.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(Vec3)), 0);
    // The room is not at rest by accident: a slightly different push ends elsewhere.
    const std::vector<Vec3> other = run_room(301.0f);
    EXPECT_NE(std::memcmp(first.data(), other.data(), first.size() * sizeof(Vec3)), 0);
}

}  // namespace
}  // namespace nal::test
