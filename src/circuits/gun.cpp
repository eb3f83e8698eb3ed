#include "circuits/gun.h"

#include <algorithm>
#include <cmath>

#include "circuits/circuit_manager.h"
#include "common/scene_names.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "player/bullet.h"

namespace nal {

namespace {

constexpr float kPi = 3.14159265358979f;

// Angles are taken as the level is written: in a mirrored level x is read
// the other way (x_sign -1), so that a mirrored gun computes the very numbers
// of the original one and its shots are the exact mirror images (angles
// themselves do not mirror exactly: atan2 and cos round differently at
// pi - a).

// The drawn direction of the barrel: where its local +x points, as an angle
// in radians. In a mirrored level the turret is flipped (x scale -1), so this
// is not the angle of its rotation; aiming by the drawn direction keeps the
// barrel pointing at the player there too.
float aim_of(const GameObject& barrel, float x_sign) {
    const Mat4 m = barrel.transform().world_matrix();
    return std::atan2(m[0][1], x_sign * m[0][0]);
}

// Turns the barrel so that its local +x is drawn along angle a (radians).
void set_aim(GameObject& barrel, float a, float x_sign) {
    const Vec3 world_dir(x_sign * std::cos(a), std::sin(a), 0.0f);
    Vec3 local_dir = world_dir;
    if (const GameObject* parent = barrel.parent())
        local_dir = Vec3(glm::inverse(parent->transform().world_matrix()) * Vec4(world_dir, 0.0f));
    barrel.transform().set_local_rotation(
        glm::angleAxis(std::atan2(local_dir.y, local_dir.x), Vec3(0.0f, 0.0f, 1.0f)));
}

}  // namespace

void Gun::start() {
    circuit_manager = CircuitManager::for_device(*this);
    if (GameObject* root = scene().find(kLevelRootName)) circuit_manager_transform = root->handle();
    if (GameObject* barrel = game_object().find_child("Gun")) gun = barrel->handle();
}

void Gun::update(double dt) {
    if (!player) {
        if (GameObject* p = scene().find(kPlayerName)) player = p->handle();
        return;
    }
    if (!circuit_manager || !circuit_manager->IsActive(circuit_at(0))) return;
    GameObject* barrel = gun.get();
    if (!barrel) return;

    const Vec3 target = player->transform().position();
    const Vec3 here = transform().position();
    // atan2 gives the same rotation as atan(dy/dx) (+pi to the left), and
    // points straight up or down when the player is right above or below.
    const PhysicsWorld* physics = PhysicsWorld::of(scene());
    const float x_sign = physics && physics->mirrored() ? -1.0f : 1.0f;
    const float angle = std::atan2(target.y - here.y, x_sign * (target.x - here.x));
    const float factor = std::clamp(static_cast<float>(dt) * smooth, 0.0f, 1.0f);
    const Quat turned = glm::slerp(glm::angleAxis(aim_of(*barrel, x_sign), Vec3(0.0f, 0.0f, 1.0f)),
                                   glm::angleAxis(angle, Vec3(0.0f, 0.0f, 1.0f)), factor);
    float r = 2.0f * std::atan2(turned.z, turned.w);  // about z, any turn
    set_aim(*barrel, r, x_sign);
    r = std::fmod(r + 2.0f * kPi, 2.0f * kPi);  // [0, 2pi)

    const Vec3 to_player = target - here;
    if (active && glm::length(Vec2(to_player.x, to_player.y)) < kRange) {
        if (bullet_timeout > kFireInterval) {
            bullet_timeout = 0.0f;
            fire(*barrel, r, x_sign);
        }
        bullet_timeout += static_cast<float>(dt);
    }
}

void Gun::fire(GameObject& barrel, float r, float x_sign) {
    const ObjectTemplate* t = scene().templates().find(bullet);
    if (!t) return;
    const Vec3 b = barrel.transform().position();
    GameObject* root = circuit_manager_transform.get();
    GameObject& shot = scene().instantiate(
        *t, Vec3(b.x + x_sign * kMuzzle * std::cos(r), b.y + kMuzzle * std::sin(r), 0.0f),
        kIdentityRotation, root);
    Vec3 p = shot.transform().position();
    shot.transform().set_position(p + Vec3(0.0f, 0.0f, kBulletDepth));
    if (RigidBody* body = shot.get_component<RigidBody>()) {
        const float m = body->mass();
        body->add_force(Vec3(x_sign * kShotAcceleration * m * std::cos(r),
                             kShotAcceleration * m * std::sin(r), 0.0f));
    }
}

}  // namespace nal
