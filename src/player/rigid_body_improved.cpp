#include "player/rigid_body_improved.h"

#include <glm/geometric.hpp>

#include "common/scene_names.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"
#include "player/gravity_field.h"

namespace nal {

namespace {

// Brakes, per physics step: above the speed the velocity is scaled down.
constexpr float kLavaMaxSpeed = 2.0f;
constexpr float kLavaReducer = 0.5f;
constexpr float kWaterMaxSpeed = 4.0f;
constexpr float kWaterReducer = 0.8f;

}  // namespace

void RigidBodyImproved::SetMaxVelocity(float max, float reducer) {
    RigidBody* body = game_object().get_component<RigidBody>();
    if (!body) return;
    const Vec3 v = body->velocity();
    if (glm::length(v) > max) body->set_velocity(v * reducer);
    const Vec3 w = body->angular_velocity();
    if (glm::length(w) > max) body->set_angular_velocity(w * reducer);
}

void RigidBodyImproved::fixed_update() {
    if (lava_contact >= 1) SetMaxVelocity(kLavaMaxSpeed, kLavaReducer);
    if (water_contact >= 1) SetMaxVelocity(kWaterMaxSpeed, kWaterReducer);

    RigidBody* body = game_object().get_component<RigidBody>();
    if (!body) return;
    if (antigravity_contact <= 0) {
        antigravity_direction = 0;
        body->set_use_gravity(true);
        return;
    }
    GameObject* field_object = antigravity_last_go.get();
    GravityField* field = field_object ? field_object->get_component<GravityField>() : nullptr;
    if (field && field->IsActive()) {
        body->set_use_gravity(false);
        field->ApplyForce(game_object());
        antigravity_direction = field->GetDirection();
        return;
    }
    // The field was removed or switched off: ordinary gravity again, and the
    // last direction is kept.
    body->set_use_gravity(true);
}

void RigidBodyImproved::on_trigger_enter(GameObject& other) {
    const std::string& tag = other.tag();
    if (tag == kLavaTag) lava_contact += 1;
    if (tag == kWaterTag) water_contact += 1;
    if (tag == "Antigravity" && !disable_anti_gravity) {
        antigravity_contact += 1;
        antigravity_last_go = other.handle();
    }
    if (tag == kMultijumpTag) multi_jump_contact += 1;
}

void RigidBodyImproved::on_trigger_exit(GameObject& other) {
    const std::string& tag = other.tag();
    if (tag == kLavaTag) lava_contact -= 1;
    if (tag == kWaterTag) water_contact -= 1;
    if (tag == "Antigravity" && !disable_anti_gravity) {
        // Leaving one of several fields keeps the most recently entered one,
        // even if that is the one just left.
        if (antigravity_contact == 1) antigravity_last_go.reset();
        antigravity_contact -= 1;
    }
    if (tag == kMultijumpTag) multi_jump_contact -= 1;
}

}  // namespace nal
