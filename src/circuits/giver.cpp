#include "circuits/giver.h"

#include "circuits/circuit_manager.h"
#include "common/scene_names.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "player/bullet.h"

namespace nal {

void Giver::start() {
    circuit_manager = CircuitManager::for_device(*this);
    if (GameObject* root = scene().find(kLevelRootName)) circuit_manager_transform = root->handle();
    old_valid = false;
}

const std::string& Giver::chosen_template() const {
    // The option spells "red_cube" with an underscore, unlike the map's
    // element type "redcube".
    if (type == "red_cube") return red_cube;
    if (type == "red_sphere") return red_sphere;
    if (type == "sphere") return sphere;
    return cube;
}

void Giver::update(double /*dt*/) {
    if (GameObject* old = will_destroy_instance.get()) scene().destroy(*old);
    will_destroy_instance.reset();

    if (!circuit_manager) return;
    const bool a = circuit_manager->IsActive(circuit_at(0));
    if (a == old_valid) return;
    old_valid = a;
    if (!a) return;

    if (GameObject* previous = instance.get()) {
        // Out of the room now (its contacts end, a plate under it is
        // released), destroyed next frame.
        park(*previous);
        will_destroy_instance = instance;
    }
    const ObjectTemplate* t = scene().templates().find(chosen_template());
    if (!t) return;
    GameObject* root = circuit_manager_transform.get();
    GameObject& body = scene().instantiate(*t, transform().position(), kIdentityRotation, root);
    instance = body.handle();
}

}  // namespace nal
