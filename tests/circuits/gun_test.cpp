// Gun turrets and bullets: aiming, range, the fire interval, the shot, and
// a bullet's life from flight to parking to removal.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "circuits/device_room.h"
#include "circuits/gun.h"
#include "player/bullet.h"

namespace nal {
namespace {

using test::DeviceRoom;

constexpr float kPi = 3.14159265f;

// Where the barrel is drawn pointing, radians in (-pi, pi].
float drawn_aim(const GameObject& barrel) {
    const Mat4 m = barrel.transform().world_matrix();
    return std::atan2(m[0][1], m[0][0]);
}

float angle_gap(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 2.0f * kPi);
    return d > kPi ? 2.0f * kPi - d : d;
}

// A powered turret at the origin and a "Player" marker (no body, so the
// bullets fly past it); bullets are counted as they appear.
struct GunRoom : DeviceRoom {
    GameObject& turret;
    Gun& gun;
    GameObject& player = scene.create_object("Player", root);
    std::set<GameObject*> seen;

    explicit GunRoom(bool flip = false)
        : turret(build("mini_gun", Vec3(0.0f), {4}, 0.0f, flip)),
          gun(*turret.get_component<Gun>()) {
        manager->Drive(4, +1);
    }
    GameObject& barrel() { return *turret.find_child("Gun"); }
    // Runs one frame; the bullets that appeared in it.
    std::vector<GameObject*> frame(double dt = 0.02) {
        frames(1, dt);
        std::vector<GameObject*> fresh;
        for (GameObject* b : scene.find_all_with_tag("Bullet"))
            if (seen.insert(b).second) fresh.push_back(b);
        return fresh;
    }
    int shots_in(int frame_count) {
        int shots = 0;
        for (int i = 0; i < frame_count; ++i) shots += static_cast<int>(frame().size());
        return shots;
    }
};

TEST(Gun, FiresOnlyWhileThePlayerIsCloserThanSeven) {
    struct Case {
        Vec3 player;
        bool fires;
    };
    const Case cases[] = {{{6.9f, 0.0f, 0.0f}, true},
                          {{7.0f, 0.0f, 0.0f}, false},
                          {{0.0f, -6.9f, 0.0f}, true},
                          {{-4.9f, 4.9f, 0.0f}, true},
                          {{-5.0f, 5.0f, 0.0f}, false}};
    for (const Case& c : cases) {
        GunRoom room;
        room.player.transform().set_position(c.player);
        const int shots = room.shots_in(50);
        EXPECT_EQ(shots > 0, c.fires) << c.player.x << "," << c.player.y << ": " << shots;
    }
}

TEST(Gun, ShotsComeMoreThanATenthOfASecondApart) {
    GunRoom room;
    room.player.transform().set_position(Vec3(3.0f, 0.0f, 0.0f));
    std::vector<int> shot_frames;
    for (int i = 0; i < 60; ++i)
        if (!room.frame().empty()) shot_frames.push_back(i);
    ASSERT_GE(shot_frames.size(), 5u);
    for (std::size_t i = 1; i < shot_frames.size(); ++i) {
        const double gap = (shot_frames[i] - shot_frames[i - 1]) * 0.02;
        EXPECT_GT(gap, 0.1);
        EXPECT_LE(gap, 0.14 + 1e-9);
    }
}

TEST(Gun, TheShotLeavesTheMuzzleAlongTheBarrelWithItsForce) {
    GunRoom room;
    room.player.transform().set_position(Vec3(2.0f, 2.0f, 0.0f));
    GameObject* shot = nullptr;
    for (int i = 0; i < 30 && !shot; ++i) {
        auto fresh = room.frame();
        if (!fresh.empty()) shot = fresh.front();
    }
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->parent(), room.root);
    // Along the barrel as it is, still closing on the player's bearing.
    const float r = drawn_aim(room.barrel());
    EXPECT_GT(r, 0.0f);
    EXPECT_LT(r, kPi / 4.0f + 1e-4f);
    const Vec3 p = shot->transform().position();
    EXPECT_NEAR(p.x, 0.4f * std::cos(r), 1e-4f);
    EXPECT_NEAR(p.y, 0.4f * std::sin(r), 1e-4f);
    EXPECT_NEAR(p.z, -0.3f, 1e-5f);
    const RigidBody& body = *shot->get_component<RigidBody>();
    EXPECT_NEAR(body.pending_force().x, 1000.0f * body.mass() * std::cos(r), 1e-2f);
    EXPECT_NEAR(body.pending_force().y, 1000.0f * body.mass() * std::sin(r), 1e-2f);
    room.frame();  // one physics step at least: 1000 m/s² for 0.02 s
    EXPECT_NEAR(glm::length(body.velocity()), 20.0f, 0.5f);
}

TEST(Gun, AimsStraightUpOrDownAtAPlayerRightAboveOrBelow) {
    for (const float y : {5.0f, -5.0f}) {
        GunRoom room;
        room.gun.active = false;
        room.player.transform().set_position(Vec3(0.0f, y, 0.0f));
        room.frames(40);
        EXPECT_LT(angle_gap(drawn_aim(room.barrel()), y > 0 ? kPi / 2 : -kPi / 2), 1e-3f) << y;
    }
}

TEST(Gun, TurnsBySlerpWithFactorDtTimesSmooth) {
    GunRoom room;
    room.gun.active = false;
    room.player.transform().set_position(Vec3(0.0f, 5.0f, 0.0f));
    room.frame();  // finds the player
    room.frame();  // first turn: 0.02 * 20 = 0.4 of the way from 0 to 90 degrees
    EXPECT_NEAR(drawn_aim(room.barrel()), 0.4f * kPi / 2, 1e-3f);
    room.frame();
    EXPECT_NEAR(drawn_aim(room.barrel()), (0.4f + 0.6f * 0.4f) * kPi / 2, 1e-3f);
}

TEST(Gun, InactiveGunsHoldStillAndDisabledOnesOnlyAim) {
    GunRoom room;
    room.gun.active = false;
    room.player.transform().set_position(Vec3(-3.0f, 0.0f, 0.0f));
    EXPECT_EQ(room.shots_in(60), 0);
    EXPECT_LT(angle_gap(drawn_aim(room.barrel()), kPi), 1e-3f);  // follows the player all the same

    room.gun.active = true;
    room.manager->Drive(4, -1);
    room.player.transform().set_position(Vec3(0.0f, 3.0f, 0.0f));
    const float timer = room.gun.bullet_timeout;
    EXPECT_EQ(room.shots_in(30), 0);
    EXPECT_LT(angle_gap(drawn_aim(room.barrel()), kPi), 1e-3f);  // kept its rotation
    EXPECT_FLOAT_EQ(room.gun.bullet_timeout, timer);             // the timer stood still
}

TEST(Gun, AMirroredTurretStillPointsAndShootsAtThePlayer) {
    GunRoom room(true);
    room.player.transform().set_position(Vec3(-2.0f, 1.0f, 0.0f));
    const float toward = std::atan2(1.0f, -2.0f);
    int shots = 0;
    for (int i = 0; i < 40; ++i) {
        for (GameObject* shot : room.frame()) {
            // Each shot leaves along the barrel as drawn in that frame.
            const Vec3 f = shot->get_component<RigidBody>()->pending_force();
            EXPECT_LT(angle_gap(std::atan2(f.y, f.x), drawn_aim(room.barrel())), 1e-3f) << i;
            ++shots;
        }
    }
    EXPECT_GT(shots, 0);
    EXPECT_LT(angle_gap(drawn_aim(room.barrel()), toward), 1e-3f);
}

// Remembers whether a bullet that touches it was still active at that moment.
class BulletProbe : public Component {
  public:
    int hits = 0;
    bool bullet_was_active = false;
    void on_collision_enter(GameObject& other) override {
        if (const Bullet* b = other.get_component<Bullet>()) {
            ++hits;
            bullet_was_active = b->is_active;
        }
    }
};

TEST(Bullet, ItsFirstCollisionParksItAndItIsSpentFromTheNextStepAndGoneAtOneSecond) {
    DeviceRoom room;
    GameObject& wall = room.scene.create_object("wall", room.root);
    wall.transform().set_position(Vec3(2.0f, 0.0f, 0.0f));
    wall.add_component<BoxCollider>();
    BulletProbe& probe = wall.add_component<BulletProbe>();

    GameObject& shot =
        room.scene.instantiate("bullet", Vec3(0.0f, 0.0f, -0.3f), kIdentityRotation, room.root);
    ObjectHandle handle = shot.handle();
    Bullet& bullet = *shot.get_component<Bullet>();
    RigidBody& body = *shot.get_component<RigidBody>();
    EXPECT_FALSE(body.use_gravity());
    body.set_velocity(Vec3(20.0f, 0.0f, 0.0f));

    double t = 0.0;
    while (probe.hits == 0 && t < 0.5) {
        room.frames(1);
        t += 0.02;
    }
    ASSERT_EQ(probe.hits, 1);
    EXPECT_TRUE(probe.bullet_was_active);  // the collision itself still finds it lethal
    EXPECT_LT(t, 0.12);
    EXPECT_TRUE(bullet.is_active);
    const Vec3 parked = shot.transform().local_position();
    EXPECT_EQ(parked, Vec3(1000.0f));
    EXPECT_TRUE(body.use_gravity());
    EXPECT_FLOAT_EQ(body.mass(), 0.5f);
    room.frames(1);
    EXPECT_FALSE(bullet.is_active);
    EXPECT_EQ(probe.hits, 1);

    while (handle && t < 2.0) {
        room.frames(1);
        t += 0.02;
    }
    EXPECT_FALSE(handle);
    EXPECT_GT(t, 0.98);
    EXPECT_LT(t, 1.06);
}

}  // namespace
}  // namespace nal
