#pragma once
// Lamps: small children of devices that colour their own ShapeRenderer to
// show a circuit in its colour, or unlit grey while it is off. Each finds
// its device through its parent object every frame, so a lamp needs no
// wiring of its own beyond the template's index or threshold.
#include <cstdint>

#include "circuits/circuit_element.h"
#include "engine/core/color.h"

namespace nal {

class CircuitManager;

// The circuit element of templates made of lamps only ("indicator",
// "airindicator"): it just holds the list the lamps read.
class IndicatorElement : public CircuitElement {};

// Lit in the circuit's colour while circuits[parent_circuit_index] of the
// parent's circuit element is active.
class Indicator : public Component {
  public:
    std::int32_t parent_circuit_index = 0;
    CircuitManager* circuit_manager = nullptr;
    std::int32_t circuit = 0;  // found in the last frame
    bool state = false;        // lit

    void start() override;
    void update(double dt) override;
    bool IsActive() const { return state; }
};

// Names a device's circuit: coloured once, in the first frame, whether or
// not the circuit is ever active.
class IndicatorBorder : public Component {
  public:
    CircuitManager* circuit_manager = nullptr;
    std::int32_t parent_circuit_index = 0;
    bool didInitColor = false;

    void start() override;
    void update(double dt) override;
};

// One step of a button's charge gauge: lit while the parent Button's charge
// is at least parent_circuit_min_state.
class StateIndicator : public Component {
  public:
    float parent_circuit_min_state = 1.0f;
    CircuitManager* circuit_manager = nullptr;
    std::int32_t circuit = 0;
    bool state = false;

    void start() override;
    void update(double dt) override;
};

// One of the four phase lamps of a power source. Lamps 1-3 go out one by one
// through the on phase and light one by one through the off phase; lamp 4
// shows the output.
class PowerStateIndicator : public Component {
  public:
    std::int32_t position = 1;  // 1, 2, 3 or 4
    CircuitManager* circuit_manager = nullptr;
    std::int32_t circuit = 0;
    bool state = false;  // this frame's phase flag

    void start() override;
    void update(double dt) override;

    // The phase flag of a lamp at position for phase progress p.
    static bool phase_flag(std::int32_t position, float p);
};

// Colours the ShapeRenderer of the object, if it has one.
void paint(GameObject& object, const Color& color);
// The same, keeping the renderer's own opacity (translucent zones).
void tint(GameObject& object, const Color& color);

}  // namespace nal
