// Lava and water brakes step by step, and the hand-over of bodies to the
// gravity fields they are in, with the real field device.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "circuits/antigravity.h"
#include "circuits/circuit_manager.h"
#include "player_fixture.h"

namespace nal {
namespace {

class BodyBehaviour : public test::PlayerRoom {
  protected:
    CircuitManager& circuits = root.add_component<CircuitManager>();

    // A zone template stretched over a large area around the origin.
    GameObject& big_zone(const std::string& name) {
        GameObject& z = build(name, Vec3(0.0f));
        z.transform().set_local_scale(Vec3(40.0f, 40.0f, 1.0f));
        return z;
    }
    // A gravity field of one circuit, rotated by quarter turns, size x size.
    GameObject& field(std::int32_t circuit, int quarter_turns, const Vec3& at, float size) {
        GameObject& f = scene.create_object("field", &root);
        f.set_tag("Antigravity");
        f.transform().set_local_position(at);
        f.transform().set_local_rotation(
            rotation_z_degrees(90.0f * static_cast<float>(quarter_turns)));
        auto& trigger = f.add_component<BoxCollider>();
        trigger.set_trigger(true);
        trigger.set_size(Vec3(size, size, 1.0f));
        f.add_component<Antigravity>().SetCircuits(
            std::make_shared<std::vector<std::int32_t>>(1, circuit));
        return f;
    }
    static RigidBodyImproved& improved(GameObject& o) {
        return *o.get_component<RigidBodyImproved>();
    }
};

struct BrakeCase {
    const char* name;
    std::vector<const char*> zones;
    float speed;                // units per second, along x
    float spin;                 // rad/s about z
    std::vector<float> speeds;  // after each following step
    std::vector<float> spins;
};

class Brakes : public BodyBehaviour, public ::testing::WithParamInterface<BrakeCase> {};

TEST_P(Brakes, StepByStep) {
    const BrakeCase& c = GetParam();
    world.set_gravity(Vec3(0.0f));
    for (const char* z : c.zones) big_zone(z);
    GameObject& cube = build("moveable", Vec3(0.0f));
    frame();  // the zone contacts begin
    body(cube).set_velocity(Vec3(c.speed, 0.0f, 0.0f));
    body(cube).set_angular_velocity(Vec3(0.0f, 0.0f, c.spin));
    for (std::size_t i = 0; i < c.speeds.size(); ++i) {
        frame();
        EXPECT_NEAR(body(cube).velocity().x, c.speeds[i], 1e-4f) << "step " << i + 1;
        EXPECT_NEAR(body(cube).angular_velocity().z, c.spins[i], 1e-4f) << "step " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Body, Brakes,
    ::testing::Values(
        // Water takes 20 % per step until the speed is at most 4.
        BrakeCase{"water",
                  {"water"},
                  10.0f,
                  0.0f,
                  {8.0f, 6.4f, 5.12f, 4.096f, 3.2768f, 3.2768f},
                  {0, 0, 0, 0, 0, 0}},
        // Lava halves it until at most 2; the spin is braked on its own.
        BrakeCase{
            "lava", {"lava"}, 10.0f, 3.0f, {5.0f, 2.5f, 1.25f, 1.25f}, {1.5f, 1.5f, 1.5f, 1.5f}},
        BrakeCase{"lava_slow_spin", {"lava"}, 0.0f, 1.0f, {0.0f, 0.0f}, {1.0f, 1.0f}},
        // In both, lava brakes first, then water.
        BrakeCase{"lava_and_water", {"lava", "water"}, 10.0f, 0.0f, {4.0f, 2.0f, 2.0f}, {0, 0, 0}},
        BrakeCase{
            "multijump_does_not_brake", {"multijump"}, 10.0f, 3.0f, {10.0f, 10.0f}, {3.0f, 3.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodyBehaviour, LeavingTheZoneEndsTheBrake) {
    world.set_gravity(Vec3(0.0f));
    GameObject& water = build("water", Vec3(0.0f));
    GameObject& cube = build("moveable", Vec3(0.0f));
    frame();
    ASSERT_EQ(improved(cube).water_contact, 1);
    water.transform().set_local_position(Vec3(1000.0f));
    frame();
    EXPECT_EQ(improved(cube).water_contact, 0);
    body(cube).set_velocity(Vec3(10.0f, 0.0f, 0.0f));
    frame();
    EXPECT_NEAR(body(cube).velocity().x, 10.0f, 1e-4f);
}

TEST_F(BodyBehaviour, ActiveFieldTurnsGravityAndRedBodiesIgnoreIt) {
    field(1, 2, Vec3(0.0f), 20.0f);  // pulls up while circuit 1 is on
    GameObject& blue = build("moveable", Vec3(-3.0f, 0.0f, 0.0f));
    GameObject& red = build("red_moveable", Vec3(3.0f, 0.0f, 0.0f));
    frame();  // the manager starts with every circuit off
    circuits.Drive(1, 1);
    frames(10);
    EXPECT_FALSE(body(blue).use_gravity());
    EXPECT_GT(body(blue).velocity().y, 1.0f);
    EXPECT_EQ(improved(blue).antigravity_direction, 2);
    EXPECT_TRUE(body(red).use_gravity());
    EXPECT_LT(body(red).velocity().y, -1.0f);
    EXPECT_EQ(improved(red).antigravity_contact, 0);
    EXPECT_FALSE(improved(red).antigravity_last_go);
}

TEST_F(BodyBehaviour, InactiveFieldLeavesGravityUntilItsCircuitTurnsOn) {
    field(1, 2, Vec3(0.0f), 20.0f);
    GameObject& cube = build("moveable", Vec3(0.0f));
    frames(5);
    EXPECT_TRUE(body(cube).use_gravity());
    EXPECT_LT(body(cube).velocity().y, 0.0f);
    EXPECT_EQ(improved(cube).antigravity_contact, 1);
    const float falling = body(cube).velocity().y;
    circuits.Drive(1, 1);
    frame();  // this step's hand-over: own gravity off, pulled up at g
    EXPECT_FALSE(body(cube).use_gravity());
    EXPECT_NEAR(body(cube).velocity().y, falling + 9.81f * 0.02f, 1e-3f);
}

TEST_F(BodyBehaviour, LeavingTheLastEnteredFieldKeepsItsPullWhileInTheOther) {
    world.set_gravity(Vec3(0.0f, -9.81f, 0.0f));
    GameObject& a = field(1, 3, Vec3(0.0f), 20.0f);  // toward -x
    GameObject& cube = build("moveable", Vec3(0.0f));
    frame();
    circuits.Drive(1, 1);
    circuits.Drive(2, 1);
    frame();
    ASSERT_EQ(improved(cube).antigravity_last_go.get(), &a);
    GameObject& b = field(2, 1, Vec3(0.0f), 4.0f);  // toward +x, inside A
    frame();
    ASSERT_EQ(improved(cube).antigravity_last_go.get(), &b);
    b.transform().set_local_position(Vec3(1000.0f));  // B leaves the body
    frame();
    EXPECT_EQ(improved(cube).antigravity_contact, 1);
    EXPECT_EQ(improved(cube).antigravity_last_go.get(), &b);
    const float vx = body(cube).velocity().x;
    frames(3);
    EXPECT_GT(body(cube).velocity().x, vx) << "still pulled toward +x by B";
    EXPECT_EQ(improved(cube).antigravity_direction, 1);
    a.transform().set_local_position(Vec3(-1000.0f));  // and out of A too
    frame();
    EXPECT_EQ(improved(cube).antigravity_contact, 0);
    EXPECT_FALSE(improved(cube).antigravity_last_go);
    frame();  // the next step gives the body its own gravity back
    EXPECT_TRUE(body(cube).use_gravity());
    EXPECT_EQ(improved(cube).antigravity_direction, 0);
}

TEST_F(BodyBehaviour, RemovedFieldGivesGravityBackAndKeepsTheDirection) {
    GameObject& f = field(1, 1, Vec3(0.0f), 20.0f);
    GameObject& cube = build("moveable", Vec3(0.0f));
    frame();
    circuits.Drive(1, 1);
    frames(3);
    ASSERT_FALSE(body(cube).use_gravity());
    ASSERT_EQ(improved(cube).antigravity_direction, 1);
    // A timeline removal takes the field with the body inside.
    scene.destroy(f);
    frame();
    frame();
    EXPECT_TRUE(body(cube).use_gravity());
    EXPECT_LT(body(cube).velocity().y, 0.0f);
}

}  // namespace
}  // namespace nal
