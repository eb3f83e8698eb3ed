// Devices acting on the real bodies of the game: gravity fields handing
// bodies over (and red bodies ignoring them), and a turret's bullet killing
// the player.
#include <gtest/gtest.h>

#include "circuits/antigravity.h"
#include "circuits/device_room.h"
#include "circuits/gun.h"
#include "player/player_mover.h"
#include "player/rigid_body_improved.h"

namespace nal {
namespace {

using test::DeviceRoom;

// A body from the game's own templates, floating where it is put.
GameObject& game_body(DeviceRoom& room, const char* name, Vec3 at) {
    return room.scene.instantiate(name, at, kIdentityRotation, room.root);
}

Vec3 velocity(const GameObject& o) {
    return o.get_component<RigidBody>()->velocity();
}

TEST(FieldsOnBodies, BlueBodiesFollowAnActiveFieldAndRedOnesKeepTheirGravity) {
    DeviceRoom room;
    // Two fields pulling up (rotation 2), side by side on circuit 1.
    room.build("antigravity", Vec3(0.0f, 0.0f, 0.0f), {1}, 2.0f);
    room.build("antigravity", Vec3(3.0f, 0.0f, 0.0f), {1}, 2.0f);
    GameObject& blue = game_body(room, "moveable", Vec3(0.0f));
    GameObject& red = game_body(room, "red_moveable", Vec3(3.0f, 0.0f, 0.0f));
    room.frames(5);
    // Off: both fall as usual.
    EXPECT_LT(velocity(blue).y, -0.5f);
    EXPECT_LT(velocity(red).y, -0.5f);
    EXPECT_TRUE(blue.get_component<RigidBody>()->use_gravity());

    blue.transform().set_position(Vec3(0.0f));
    red.transform().set_position(Vec3(3.0f, 0.0f, 0.0f));
    blue.get_component<RigidBody>()->set_velocity(Vec3(0.0f));
    red.get_component<RigidBody>()->set_velocity(Vec3(0.0f));
    room.manager->Drive(1, +1);
    room.frames(10);
    // On: the blue body is pulled up with the strength of gravity, its own
    // gravity off; the red one ignores the field.
    EXPECT_FALSE(blue.get_component<RigidBody>()->use_gravity());
    EXPECT_NEAR(velocity(blue).y, 9.81f * 0.2f, 0.1f);
    EXPECT_EQ(blue.get_component<RigidBodyImproved>()->antigravity_direction, 2);
    EXPECT_NEAR(velocity(red).y, -9.81f * 0.2f, 0.1f);
    EXPECT_TRUE(red.get_component<RigidBody>()->use_gravity());
    EXPECT_EQ(red.get_component<RigidBodyImproved>()->antigravity_contact, 0);
}

TEST(FieldsOnBodies, AWeightlessFieldLetsBodiesFloat) {
    DeviceRoom room;
    GameObject& field = room.build("antigravity", Vec3(0.0f), {0});
    field.get_component<Antigravity>()->noforce = true;
    room.manager->Drive(0, +1);
    GameObject& blue = game_body(room, "moveable_sphere", Vec3(0.0f));
    blue.get_component<RigidBody>()->set_velocity(Vec3(0.0f, 0.5f, 0.0f));
    room.frames(2);  // the field takes over from the step after the contact began
    const float drifting = velocity(blue).y;
    EXPECT_GT(drifting, 0.0f);
    room.frames(10);
    EXPECT_FALSE(blue.get_component<RigidBody>()->use_gravity());
    EXPECT_NEAR(velocity(blue).y, drifting, 1e-3f);  // no pull, no fall
}

TEST(FieldsOnBodies, LeavingTheLaterOfTwoOverlappingFieldsKeepsItsPull) {
    DeviceRoom room;
    // A pulls toward +x, B toward -x; their cells overlap between x 0.5 and 1.
    GameObject& a = room.build("antigravity", Vec3(0.0f), {2}, 1.0f);
    GameObject& b = room.build("antigravity", Vec3(1.5f, 0.0f, 0.0f), {2}, 3.0f);
    room.manager->Drive(2, +1);
    GameObject& body = game_body(room, "moveable_sphere", Vec3(0.0f));
    auto& improved = *body.get_component<RigidBodyImproved>();
    auto place = [&](float x) {
        body.transform().set_position(Vec3(x, 0.0f, 0.0f));
        body.get_component<RigidBody>()->set_velocity(Vec3(0.0f));
        room.frames(2);
    };
    place(-0.2f);  // in A only
    EXPECT_TRUE(improved.antigravity_last_go == a.handle());
    EXPECT_EQ(improved.antigravity_direction, 1);
    EXPECT_GT(velocity(body).x, 0.0f);
    place(0.75f);  // in both: B entered last
    EXPECT_TRUE(improved.antigravity_last_go == b.handle());
    EXPECT_EQ(improved.antigravity_contact, 2);
    place(-0.2f);  // out of B, still in A: B's pull goes on
    EXPECT_EQ(improved.antigravity_contact, 1);
    EXPECT_TRUE(improved.antigravity_last_go == b.handle());
    EXPECT_EQ(improved.antigravity_direction, 3);
    EXPECT_LT(velocity(body).x, 0.0f);
    place(-5.0f);  // out of both: ordinary gravity again
    EXPECT_EQ(improved.antigravity_contact, 0);
    EXPECT_FALSE(improved.antigravity_last_go);
    EXPECT_TRUE(body.get_component<RigidBody>()->use_gravity());
    EXPECT_LT(velocity(body).y, 0.0f);
}

TEST(GunOnPlayer, ABulletFromAPoweredTurretKillsThePlayer) {
    DeviceRoom room;
    GameObject& floor = room.scene.create_object("floor", room.root);
    floor.transform().set_position(Vec3(0.0f, -1.0f, 0.0f));
    floor.transform().set_local_scale(Vec3(20.0f, 1.0f, 1.0f));
    floor.add_component<BoxCollider>();
    GameObject& player = game_body(room, "player", Vec3(4.0f, -0.1f, 0.0f));
    player.set_name("Player");
    room.build("mini_gun", Vec3(0.0f, 1.5f, 0.0f), {3});
    room.frames(30);
    PlayerMover& mover = *player.get_component<PlayerMover>();
    EXPECT_FALSE(mover.is_dead);  // an unpowered turret holds its fire
    room.manager->Drive(3, +1);
    for (int i = 0; i < 100 && !mover.is_dead; ++i) room.frames(1);
    EXPECT_TRUE(mover.is_dead);
}

}  // namespace
}  // namespace nal
