#include "circuits/antigravity.h"

#include <cmath>

#include "circuits/circuit_manager.h"
#include "circuits/indicators.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace nal {

namespace {
const Color kFieldOff{0.5f, 0.5f, 0.5f, 1.0f};
}  // namespace

std::int32_t field_direction(const GameObject& object) {
    float degrees = z_angle_degrees(object.transform().rotation());
    degrees = std::fmod(degrees, 360.0f);
    if (degrees < 0.0f) degrees += 360.0f;
    // Rotations are whole quarter turns; a turn stored as 89.99997 degrees
    // must still count as one, so round to the nearest quarter.
    return static_cast<std::int32_t>(std::lround(degrees / 90.0f)) % 4;
}

void Antigravity::start() {
    circuit_manager = CircuitManager::for_device(*this);
    if (GameObject* unused = game_object().find_child(noforce ? "Change" : "Disable"))
        scene().destroy(*unused);
}

void Antigravity::update(double /*dt*/) {
    GameObject* look = game_object().find_child(noforce ? "Disable" : "Change");
    if (!look || !circuit_manager) return;
    const Color c = IsActive() ? circuit_manager->CircuitColor(circuit_at(0)) : kFieldOff;
    // The look may be a few shapes (a zone and its arrow): tint them all,
    // keeping the zone translucent so the bodies inside show.
    tint(*look, c);
    for (const auto& child : look->children()) tint(*child, c);
}

bool Antigravity::IsActive() const {
    return circuit_manager && circuit_manager->IsActive(circuit_at(0));
}

std::int32_t Antigravity::GetDirection() const {
    return IsActive() ? field_direction(game_object()) : 0;
}

void Antigravity::ApplyForce(GameObject& go) {
    if (!IsActive() || noforce) return;
    RigidBody* body = go.get_component<RigidBody>();
    if (!body) return;
    const PhysicsWorld* world = PhysicsWorld::of(scene());
    const float g = world ? world->gravity().y : -9.81f;
    const float mg = body->mass() * g;
    switch (field_direction(game_object())) {
        case 0:
            body->add_force(Vec3(0.0f, mg, 0.0f));
            break;
        case 1:
            body->add_force(Vec3(-mg, 0.0f, 0.0f));
            break;
        case 2:
            body->add_force(Vec3(0.0f, -mg, 0.0f));
            break;
        default:
            body->add_force(Vec3(mg, 0.0f, 0.0f));
            break;
    }
}

}  // namespace nal
