/*
 * Trigger events keep a list of the objects inside, and update spends it. Once the lamp is lit,
 * each listed body gets one push and the list is emptied, so a body has to leave and enter again
 * before it can be kicked again. While the lamp is dark, entries just wait.
 */
#include "circuits/bouncer.h"

#include <algorithm>

#include "circuits/antigravity.h"
#include "circuits/indicators.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"

namespace nal {

void Bouncer::on_trigger_enter(GameObject& other) {
    currentCollisions.push_back(other.handle());
}

void Bouncer::on_trigger_exit(GameObject& other) {
    // Finding no entry is normal, because a kick has already emptied the list. One exit removes
    // one entry, so an object listed twice needs two.
    const auto it = std::find_if(currentCollisions.begin(), currentCollisions.end(),
                                 [&](const ObjectHandle& h) { return h.get() == &other; });
    if (it != currentCollisions.end()) currentCollisions.erase(it);
}

void Bouncer::update(double /*dt*/) {
    const Indicator* lamp = game_object().get_component<Indicator>();
    if (!lamp || !lamp->IsActive() || currentCollisions.empty()) return;
    const float k = kKick * force;
    for (const ObjectHandle& entry : currentCollisions) {
        GameObject* go = entry.get();
        // The body that owns the collider that entered (its own object, or
        // a parent's); a body destroyed while inside has nothing to kick.
        RigidBody* body = go ? RigidBody::attached_to(*go) : nullptr;
        if (!body) continue;
        // Scaling by mass gives light and heavy bodies the same change of speed.
        const float m = body->mass();
        switch (field_direction(game_object())) {
            case 0:
                body->add_force(Vec3(0.0f, k * m, 0.0f));
                break;
            case 1:
                body->add_force(Vec3(-k * m, 0.0f, 0.0f));
                break;
            case 2:
                body->add_force(Vec3(0.0f, -k * m, 0.0f));
                break;
            default:
                body->add_force(Vec3(k * m, 0.0f, 0.0f));
                break;
        }
    }
    currentCollisions.clear();
}

}  // namespace nal
