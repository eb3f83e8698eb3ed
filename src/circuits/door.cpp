/*
 * Compares the circuit with the door's own state each update and moves it only when they differ,
 * changing depth alone.
 */
#include "circuits/door.h"

#include "circuits/circuit_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace nal {

void Door::start() {
    circuit_manager = CircuitManager::for_device(*this);
}

void Door::update(double /*dt*/) {
    // A door with no circuits listed never moves from where it was placed.
    if (!circuit_manager || circuits->empty()) return;
    const bool on = circuit_manager->IsActive(circuit_at(0));
    Vec3 p = transform().position();
    if (visible && on) {
        visible = false;
        p.z = kOpenDepth;
        transform().set_position(p);
    } else if (!visible && !on) {
        visible = true;
        p.z = 0.0f;
        transform().set_position(p);
    }
}

}  // namespace nal
