#pragma once
// Buttons: the player's way into the circuits. The plate (a child with a
// trigger) turns bodies touching it into press and release reports, with a
// release delay so a bouncing body does not flicker the button; the button
// turns those reports into a charge that fills while pressed and drains
// while released, and drives its circuit while its latch is set.
//
// The two delays make one device a momentary switch (0/0), a timed switch
// (0/x), a switch that must be held (x/0) or one that stays on for good
// (x/100000).
#include <cstdint>

#include "circuits/circuit_element.h"

namespace nal {

class CircuitManager;

class Button : public CircuitElement {
  public:
    float delay_before = 0.0f;       // seconds of pressing that fill the charge 0 -> 1
    float delay_after = 0.0f;        // seconds without a press that drain it 1 -> 0
    float current_state = 0.0f;      // the charge, 0 to 1
    bool pressed = false;            // as the plate reports it
    bool pressed_activated = false;  // the latch: this button drives circuits[0]
    CircuitManager* circuit_manager = nullptr;

    void start() override;
    void update(double dt) override;

    // Called by the plate; plays "button_on" or "button_off".
    void Pressed(bool is_pressed);
    float GetCurrentState() const { return current_state; }

  private:
    void play_circuit_sound();
};

// The pressure plate on a child of the button's root. Sits at local height
// 0.55 and sinks to 0.5 while pressed. Everything but bullets presses it.
class ButtonPlate : public Component {
  public:
    static constexpr float kReleaseDelay = 0.1f;  // seconds with nothing on it
    static constexpr float kUpHeight = 0.55f;
    static constexpr float kDownHeight = 0.5f;

    std::int32_t pressed_count = 0;  // contacts inside the plate, bullets excepted
    CircuitManager* circuit_manager = nullptr;
    bool pressed = false;
    float timeout = 0.0f;  // seconds since the last contact left

    void start() override;
    void update(double dt) override;
    void on_trigger_enter(GameObject& other) override;
    void on_trigger_exit(GameObject& other) override;
};

}  // namespace nal
