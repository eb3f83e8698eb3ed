// Gravity fields, bouncers and dispensers.
#include <gtest/gtest.h>

#include "circuits/antigravity.h"
#include "circuits/bouncer.h"
#include "circuits/button.h"
#include "circuits/device_room.h"
#include "circuits/giver.h"
#include "engine/render/render_components.h"

namespace nal {
namespace {

using test::DeviceRoom;

// Needs a ShapeRenderer on the object itself, as the pointer is not checked.
Color color_of(const GameObject& o) {
    return o.get_component<ShapeRenderer>()->color;
}
// Leaves alpha out, because the field's looks are see-through and are compared with colours that
// need not have the same alpha.
bool same_rgb(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

TEST(Antigravity, DirectionAndForceForEachRotationMirroredOrNot) {
    struct Case {
        float quarter_turns;  // as the builder sets them: negated in mirrored levels
        bool flip;
        std::int32_t direction;
        Vec3 pull;  // per unit mass, with gravity (0, -9.81, 0)
    };
    const float g = 9.81f;
    // The direction is the number of quarter turns modulo 4, brought into 0 to 3: 4 gives 0, -1
    // gives 3 and -3 gives 1. The flip adds nothing of its own. The pull then depends on the
    // direction alone: 0 down, 1 towards +x, 2 up, 3 towards -x.
    const Case cases[] = {
        {0, false, 0, {0, -g, 0}}, {1, false, 1, {g, 0, 0}},  {2, false, 2, {0, g, 0}},
        {3, false, 3, {-g, 0, 0}}, {-1, true, 3, {-g, 0, 0}}, {-2, true, 2, {0, g, 0}},
        {-3, true, 1, {g, 0, 0}},  {0, true, 0, {0, -g, 0}},  {4, false, 0, {0, -g, 0}},
    };
    for (const Case& c : cases) {
        // A fresh room for each case, since the circuit stays driven at the end of one and the
        // next must start inactive.
        DeviceRoom room;
        GameObject& field = room.build("antigravity", Vec3(0.0f), {1}, c.quarter_turns, c.flip);
        Antigravity& ag = *field.get_component<Antigravity>();
        // Placed away from the field, so the pending force comes from the direct ApplyForce calls.
        GameObject& cube = room.body("cube", Vec3(5.0f, 0.0f, 0.0f));
        // A mass other than 1 shows that the pull is scaled by mass: one quarter turn must give 2
        // * 9.81 = 19.62 along x.
        cube.get_component<RigidBody>()->set_mass(2.0f);
        room.frames(1);
        EXPECT_EQ(ag.GetDirection(), 0) << "inactive fields report 0";
        ag.ApplyForce(cube);
        EXPECT_EQ(cube.get_component<RigidBody>()->pending_force(), Vec3(0.0f))
            << "inactive fields pull nothing";

        room.manager->Drive(1, +1);
        // No frame runs after the drive, so the field has to take its state from the circuit at
        // the moment it is asked.
        EXPECT_TRUE(ag.IsActive());
        EXPECT_EQ(ag.GetDirection(), c.direction) << c.quarter_turns << (c.flip ? " flipped" : "");
        ag.ApplyForce(cube);
        // Read before another frame, because a physics step uses up the pending force.
        const Vec3 f = cube.get_component<RigidBody>()->pending_force();
        EXPECT_NEAR(f.x, 2.0f * c.pull.x, 1e-4f) << c.quarter_turns;
        EXPECT_NEAR(f.y, 2.0f * c.pull.y, 1e-4f) << c.quarter_turns;
        EXPECT_EQ(f.z, 0.0f);
    }
}

TEST(Antigravity, ScalesWithTheWorldsVerticalGravity) {
    DeviceRoom room;
    // The numbers tell the possible readings apart. The vertical part gives 4, the length of the
    // vector would give 5 and the x part 3. One quarter turn then points those 4 along +x.
    PhysicsWorld::of(room.scene)->set_gravity(Vec3(3.0f, -4.0f, 0.0f));
    GameObject& field = room.build("antigravity", Vec3(0.0f), {0}, 1.0f);
    GameObject& cube = room.body("cube", Vec3(5.0f, 0.0f, 0.0f));
    room.manager->Drive(0, +1);
    room.frames(1);
    field.get_component<Antigravity>()->ApplyForce(cube);
    EXPECT_EQ(cube.get_component<RigidBody>()->pending_force(), Vec3(4.0f, 0.0f, 0.0f));
}

TEST(Antigravity, LooksAndTheWeightlessField) {
    struct Case {
        bool noforce;
        const char* kept;
        const char* removed;
    };
    for (const Case& c : {Case{false, "Change", "Disable"}, Case{true, "Disable", "Change"}}) {
        DeviceRoom room;
        GameObject& field = room.build("antigravity", Vec3(0.0f), {3}, 2.0f);
        EXPECT_EQ(field.tag(), "Antigravity");
        Antigravity& ag = *field.get_component<Antigravity>();
        // Set before the first frame, by the end of which the field has dropped the child for the
        // other look.
        ag.noforce = c.noforce;
        GameObject& cube = room.body("cube", Vec3(5.0f, 0.0f, 0.0f));
        room.frames(1);
        // The template carries both children, so a null here means that one was removed.
        EXPECT_EQ(field.find_child(c.removed), nullptr) << c.kept;
        GameObject* look = field.find_child(c.kept);
        ASSERT_NE(look, nullptr);
        // Grey while the circuit is inactive. After the drive below the same child takes the
        // circuit's colour.
        EXPECT_TRUE(same_rgb(color_of(*look), Color{0.5f, 0.5f, 0.5f, 1.0f})) << c.kept;
        room.manager->Drive(3, +1);
        room.frames(1);
        EXPECT_TRUE(same_rgb(color_of(*look), room.manager->CircuitColor(3))) << c.kept;
        EXPECT_LT(color_of(*look).a, 1.0f);  // still see-through
        ag.ApplyForce(cube);
        // Compares two truths: a weightless field must leave the force at exactly zero, and a
        // normal one must not.
        EXPECT_EQ(cube.get_component<RigidBody>()->pending_force() == Vec3(0.0f), c.noforce)
            << c.kept;
        // The weightless field reports its direction too, although it pulls nothing.
        EXPECT_EQ(ag.GetDirection(), 2);
    }
}

// A powered bouncer at the origin, its lamp lit.
struct BouncerRoom : DeviceRoom {
    // The declaration order matters: members are initialised in this order, and bouncer is looked
    // up through device. Both refer to objects that live in the room's scene.
    GameObject& device;
    Bouncer& bouncer;
    explicit BouncerRoom(float quarter_turns = 0.0f, bool powered = true)
        : device(build("bouncer", Vec3(0.0f), {2}, quarter_turns)),
          bouncer(*device.find_child("Bouncer")->get_component<Bouncer>()) {
        if (powered) manager->Drive(2, +1);
        // Gives the lamp time to follow the drive before a test moves a body in, as a lamp may
        // trail its circuit by a frame.
        frames(2);
    }
    // Gravity is off so that the body hangs still and whatever force or velocity it shows comes
    // from the kick.
    GameObject& floating(const char* name, Vec3 at, float mass = 1.0f) {
        GameObject& b = body(name, at, "Untagged", false, 0.3f);
        b.get_component<RigidBody>()->set_use_gravity(false);
        b.get_component<RigidBody>()->set_mass(mass);
        return b;
    }
};

TEST(Bouncer, KicksEachEntryOnceInTheDirectionOfItsRotation) {
    struct Case {
        float quarter_turns;
        float force;
        Vec3 kick;  // per unit mass
    };
    // The kick is 1000 * force per unit mass along the device's own up, turned counterclockwise:
    // one quarter turn points up towards -x. In the fourth row a force of 2 on a mass of 0.5 gives
    // 0.5 * 2000 = 1000 along +x.
    const Case cases[] = {{0, 1, {0, 1000, 0}},
                          {1, 1, {-1000, 0, 0}},
                          {2, 1, {0, -1000, 0}},
                          {3, 2, {2000, 0, 0}},
                          {0, 2, {0, 2000, 0}}};
    for (const Case& c : cases) {
        BouncerRoom room(c.quarter_turns);
        room.bouncer.force = c.force;
        // Starts outside and stays there for a frame, so that the move to the origin is a real
        // entry.
        GameObject& cube = room.floating("cube", Vec3(5.0f, 0.0f, 0.0f), 0.5f);
        room.frames(1);
        cube.transform().set_position(Vec3(0.0f));
        room.frames(1);  // enters in this frame's steps, kicked in its update
        // The kick is given after the frame's physics steps and waits for the next one, so it can
        // still be read here as a pending force.
        const Vec3 f = cube.get_component<RigidBody>()->pending_force();
        EXPECT_NEAR(f.x, 0.5f * c.kick.x, 1e-2f) << c.quarter_turns << " " << c.force;
        EXPECT_NEAR(f.y, 0.5f * c.kick.y, 1e-2f) << c.quarter_turns << " " << c.force;
        // A kicked body leaves the list at once, which is what limits it to one kick per entry.
        EXPECT_TRUE(room.bouncer.currentCollisions.empty());
    }
}

TEST(Bouncer, TwoBodiesEnteringTogetherAreBothKicked) {
    BouncerRoom room;
    GameObject& a = room.floating("a", Vec3(5.0f, 0.0f, 0.0f));
    // Twice the mass of the other body, so its force must be twice as large while both reach the
    // same speed, 1000 * 0.02 = 20.
    GameObject& b = room.floating("b", Vec3(-5.0f, 0.0f, 0.0f), 2.0f);
    room.frames(1);
    a.transform().set_position(Vec3(-0.2f, 0.0f, 0.0f));
    b.transform().set_position(Vec3(0.2f, 0.0f, 0.0f));
    room.frames(1);
    EXPECT_NEAR(a.get_component<RigidBody>()->pending_force().y, 1000.0f, 1e-2f);
    EXPECT_NEAR(b.get_component<RigidBody>()->pending_force().y, 2000.0f, 1e-2f);
    room.frames(1);  // the kick acts in the next step: 1000 per unit mass for 0.02 s
    EXPECT_NEAR(a.get_component<RigidBody>()->velocity().y, 20.0f, 0.5f);
    EXPECT_NEAR(b.get_component<RigidBody>()->velocity().y, 20.0f, 0.5f);
}

TEST(Bouncer, ABodyWaitingOnAnUnpoweredBouncerIsKickedOnceWhenItsLampLights) {
    BouncerRoom room(0.0f, false);
    GameObject& cube = room.floating("cube", Vec3(0.0f));
    room.frames(5);
    // Without power the body is kept on the list, not dropped, so the bouncer can still kick it
    // later without a new entry.
    EXPECT_EQ(room.bouncer.currentCollisions.size(), 1u);
    EXPECT_EQ(cube.get_component<RigidBody>()->velocity(), Vec3(0.0f));
    room.manager->Drive(2, +1);
    room.frames(1);
    EXPECT_NEAR(cube.get_component<RigidBody>()->pending_force().y, 1000.0f, 1e-2f);
    EXPECT_TRUE(room.bouncer.currentCollisions.empty());
    // Pinned in place, it stays inside but is not kicked again.
    for (int i = 0; i < 5; ++i) {
        // The first of these frames spends the pending kick, which would carry the cube off at 20
        // units a second. Resetting velocity and position before each frame keeps bringing it back
        // to the pad.
        cube.get_component<RigidBody>()->set_velocity(Vec3(0.0f));
        cube.transform().set_position(Vec3(0.0f));
        room.frames(1);
        EXPECT_EQ(cube.get_component<RigidBody>()->pending_force(), Vec3(0.0f)) << i;
    }
}

TEST(Giver, ChoosesItsTemplateByType) {
    // Names must match exactly. An empty type, "cube" and the misspelt "redcube" all fall back to
    // "moveable".
    const std::pair<const char*, const char*> cases[] = {{"", "moveable"},
                                                         {"sphere", "moveable_sphere"},
                                                         {"red_cube", "red_moveable"},
                                                         {"red_sphere", "red_moveable_sphere"},
                                                         {"redcube", "moveable"},
                                                         {"cube", "moveable"}};
    for (const auto& [type, expected] : cases) {
        DeviceRoom room;
        GameObject& device = room.build("giver", Vec3(1.0f, 2.0f, 0.0f), {0});
        Giver& giver = *device.get_component<Giver>();
        // Set before the circuit is driven, because the first active frame already uses it to pick
        // the template.
        giver.type = type;
        room.manager->Drive(0, +1);
        room.frames(1);  // active in its first frame: the first body comes at once
        GameObject* body = giver.instance.get();
        ASSERT_NE(body, nullptr) << type;
        EXPECT_EQ(body->name(), expected) << type;
        // The body belongs to the room, not to the giver, and starts at the giver's position.
        EXPECT_EQ(body->parent(), room.root);
        EXPECT_EQ(body->transform().position(), Vec3(1.0f, 2.0f, 0.0f));
    }
}

TEST(Giver, EachPressGivesAFreshBodyAndTheOldOneLeavesTheRoom) {
    DeviceRoom room;
    // Button and giver share circuit 1, so each press that latches switches the giver on once.
    Button& button = *room.build("button", Vec3(-4.0f, 0.0f, 0.0f), {1}).get_component<Button>();
    Giver& giver = *room.build("giver", Vec3(0.0f, 3.0f, 0.0f), {1}).get_component<Giver>();
    room.frames(1);
    // With the circuit inactive nothing has been dispensed, and the handle is empty.
    EXPECT_FALSE(giver.instance);

    // Bodies of the room: the dispensed ones not parked far away.
    auto in_room = [&] {
        int n = 0;
        // Counts by name, which works because the giver keeps its default type. Parked bodies lie
        // at 1000 on each axis, far beyond the limit of 100.
        for (const auto& child : room.root->children())
            if (child->name() == "moveable" && glm::length(child->transform().position()) < 100.0f)
                ++n;
        return n;
    };
    std::vector<ObjectHandle> given;
    // Each round holds the button for 0.2 s and releases it for 0.2 s, long enough for the circuit
    // to go on and off again. Without the off phase the next press would bring no new body.
    for (int press = 0; press < 3; ++press) {
        button.Pressed(true);
        for (int i = 0; i < 10; ++i) {
            room.frames(1);
            // Checked after every frame, so an overlap of old and new body for even a single frame
            // is caught.
            EXPECT_LE(in_room(), 1);
        }
        button.Pressed(false);
        for (int i = 0; i < 10; ++i) {
            room.frames(1);
            EXPECT_LE(in_room(), 1);
        }
        ASSERT_TRUE(giver.instance);
        // The first press has no earlier body to compare with.
        if (!given.empty()) {
            EXPECT_FALSE(given.back() == giver.instance);
        }
        given.push_back(giver.instance);
    }
    EXPECT_EQ(in_room(), 1);
    // A handle turns false once its object is destroyed, so the two earlier bodies are gone and
    // not just parked.
    EXPECT_FALSE(given[0]);
    EXPECT_FALSE(given[1]);
    EXPECT_TRUE(given[2]);
}

TEST(Giver, TheReplacedBodyIsParkedForAFrameThenDestroyed) {
    DeviceRoom room;
    Giver& giver = *room.build("giver", Vec3(0.0f), {5}).get_component<Giver>();
    room.manager->Drive(5, +1);
    room.frames(1);
    // A copy, so that the old body can still be followed after the giver puts a new one in
    // instance.
    ObjectHandle first = giver.instance;
    room.manager->Drive(5, -1);
    // The circuit must be seen inactive for a frame, since a new body comes when it switches on
    // and not while it stays on.
    room.frames(1);
    EXPECT_TRUE(giver.instance == first);  // switching off does nothing
    room.manager->Drive(5, +1);
    room.frames(1);
    // Still alive in the frame of its replacement. Moved far off, it no longer touches anything in
    // the room.
    ASSERT_TRUE(first);
    EXPECT_EQ(first->transform().local_position(), Vec3(1000.0f));
    EXPECT_TRUE(giver.will_destroy_instance == first);
    // Now it is destroyed, which empties both the copied handle and the giver's own, while the new
    // body stays.
    room.frames(1);
    EXPECT_FALSE(first);
    EXPECT_FALSE(giver.will_destroy_instance);
    EXPECT_TRUE(giver.instance);
}

TEST(Giver, ADispensedBodyOnAPlateReleasesItWhenReplaced) {
    DeviceRoom room;
    GameObject& plate_button = room.build("button", Vec3(0.0f), {6});
    const Button& button = *plate_button.get_component<Button>();
    const ButtonPlate& plate = *plate_button.find_child("Plate")->get_component<ButtonPlate>();
    // Directly above the button, so each new body falls onto the plate.
    Giver& giver = *room.build("giver", Vec3(0.0f, 1.6f, 0.0f), {7}).get_component<Giver>();
    room.manager->Drive(7, +1);
    room.frames(60);  // the cube falls onto the plate
    ASSERT_TRUE(button.pressed);
    ASSERT_EQ(plate.pressed_count, 1);
    room.manager->Drive(7, -1);
    room.frames(1);
    room.manager->Drive(7, +1);
    room.frames(1);  // the old body is parked, a new one appears above the plate
    room.frames(1);
    // The parked body no longer counts. If it still did, the count would stay at 1 and the button
    // could not release.
    EXPECT_EQ(plate.pressed_count, 0);
    room.frames(7);  // 0.14 s: released, while the new body is still falling
    EXPECT_FALSE(button.pressed);
    // After about 0.18 s of falling the new body has dropped some 0.16 from 1.6, so it is still
    // clear of the plate and the release is due to the old body alone.
    EXPECT_GT(giver.instance->transform().position().y, 1.2f);
    room.frames(40);
    EXPECT_TRUE(button.pressed);  // the new body pressed it again
    // One and not two: the old body has left nothing behind in the count.
    EXPECT_EQ(plate.pressed_count, 1);
}

}  // namespace
}  // namespace nal
