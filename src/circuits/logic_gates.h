#pragma once
// AND gate and inverter. Each keeps the flag old_valid ("I drive my output
// now") and changes its output's drive count only when that flag changes,
// so gates settle to the same state whatever order the devices run in.
#include "circuits/circuit_element.h"

namespace nal {

class CircuitManager;

// Drives circuits[2] while circuits[0] and circuits[1] are both active.
class And : public CircuitElement {
  public:
    CircuitManager* circuit_manager = nullptr;
    bool old_valid = false;

    void start() override;
    void update(double dt) override;
};

// Drives circuits[1] while circuits[0] is not active.
class Inverter : public CircuitElement {
  public:
    CircuitManager* circuit_manager = nullptr;
    bool old_valid = false;

    void start() override;
    void update(double dt) override;
};

}  // namespace nal
