#pragma once
// A power source drives circuits[0]: for the whole attempt, or, with a clock,
// in alternating on and off phases of `clock` seconds, starting on.
#include "circuits/circuit_element.h"

namespace nal {

class CircuitManager;

class Power : public CircuitElement {
  public:
    CircuitManager* circuit_manager = nullptr;
    float clock = 0.0f;  // seconds per phase; 0 means always on
    float time = 0.0f;   // seconds spent in the current phase
    bool state = true;   // in the on phase
    bool did_init = false;

    void start() override;
    void fixed_update() override;

    // The output as the player sees it.
    bool GetState() const { return clock == 0.0f ? true : state; }
    // Progress through the current phase, 0 to 1 (0.1 without a clock).
    float GetCurrentState() const { return clock != 0.0f ? time / clock : 0.1f; }
};

}  // namespace nal
