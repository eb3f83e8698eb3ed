#pragma once
// Gravity fields. While circuits[0] is active, bodies inside (that do not
// ignore fields) lose their own gravity and the field pulls them with the
// strength of the world's gravity, turned by the field's rotation in quarter
// turns counter-clockwise: 0 down, 1 toward +x, 2 up, 3 toward -x. A
// weightless field (`noforce`) pulls not at all, so bodies float.
//
// The field's root carries the trigger tagged "Antigravity"; its children
// "Change" and "Disable" are the two looks, one of which is removed when the
// field first runs.
#include <cstdint>

#include "circuits/circuit_element.h"
#include "player/gravity_field.h"

namespace nal {

class CircuitManager;

class Antigravity : public CircuitElement, public GravityField {
  public:
    bool noforce = false;
    CircuitManager* circuit_manager = nullptr;

    void start() override;
    void update(double dt) override;

    bool IsActive() const override;
    // Adds the field's force to go's body for the next physics step.
    void ApplyForce(GameObject& go) override;
    // The field direction while active, else 0.
    std::int32_t GetDirection() const override;
};

// Quarter turns of an object's world rotation about z, 0 to 3: the
// direction rule shared by fields and bouncers.
std::int32_t field_direction(const GameObject& object);

}  // namespace nal
