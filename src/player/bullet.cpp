#include "player/bullet.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace nal {

void park(GameObject& object) {
    // On the mirrored side in a mirrored level, so that what is parked there
    // (falling for as long as it lives) mirrors too.
    const PhysicsWorld* physics = PhysicsWorld::of(object.scene());
    const float x = physics && physics->mirrored() ? -1000.0f : 1000.0f;
    object.transform().set_local_position(Vec3(x, 1000.0f, 1000.0f));
}

void Bullet::fixed_update() {
    const float dt = static_cast<float>(scene().time().fixed_delta);
    timeout += dt;
    if (timeout > kLifetime) scene().destroy(game_object());
    if (will_be_innactive >= 0.0f && will_be_innactive < 1.0f) will_be_innactive -= dt;
    if (will_be_innactive <= 0.0f) is_active = false;
}

void Bullet::on_collision_enter(GameObject& /*other*/) {
    if (RigidBody* body = game_object().get_component<RigidBody>()) {
        body->set_use_gravity(true);
        body->set_mass(kSpentMass);
    }
    will_be_innactive = 0.01f;
    park(game_object());
}

}  // namespace nal
