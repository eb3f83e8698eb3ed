#pragma once
// A door gets out of the way while circuits[0] is active: it moves to depth
// -10, out of the plane where bodies move (and onto the camera's near
// plane, so it is not drawn), and comes back to depth 0 when the circuit
// goes off. At most one change a frame, so a circuit that flickers every
// frame makes the door open and close on alternate frames.
#include "circuits/circuit_element.h"

namespace nal {

class CircuitManager;

class Door : public CircuitElement {
  public:
    static constexpr float kOpenDepth = -10.0f;

    bool visible = true;  // closed, in the play plane
    CircuitManager* circuit_manager = nullptr;

    void start() override;
    void update(double dt) override;
};

}  // namespace nal
