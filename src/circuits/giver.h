#pragma once
// Dispensers: each time circuits[0] switches on, the previous body leaves
// the room (parked for one frame, then destroyed) and a fresh one appears at
// the dispenser. The body's template is chosen by `type`.
#include <string>

#include "circuits/circuit_element.h"
#include "engine/core/handle.h"

namespace nal {

class CircuitManager;

class Giver : public CircuitElement {
  public:
    CircuitManager* circuit_manager = nullptr;
    ObjectHandle circuit_manager_transform;  // the level root
    bool old_valid = false;
    // Template names of the four bodies.
    std::string cube = "moveable";
    std::string sphere = "moveable_sphere";
    std::string red_cube = "red_moveable";
    std::string red_sphere = "red_moveable_sphere";
    std::string type;  // "sphere", "red_cube", "red_sphere"; anything else: cube
    ObjectHandle instance;
    ObjectHandle will_destroy_instance;

    void start() override;
    void update(double dt) override;

    // The template name for the current `type`.
    const std::string& chosen_template() const;
};

}  // namespace nal
