/*
 * Turns contacts on a plate into drive on a circuit. The plate counts contacts and reports press
 * and release to the button on its parent; the button's update moves the charge and changes the
 * circuit's drive count only when its latch flips. Each +1 is therefore matched by at most one
 * later -1.
 */
#include "circuits/button.h"

#include <algorithm>
#include <string>

#include "circuits/circuit_manager.h"
#include "circuits/device_sound.h"
#include "circuits/indicators.h"
#include "common/scene_names.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace nal {

void Button::start() {
    circuit_manager = CircuitManager::for_device(*this);
}

void Button::update(double dt) {
    if (!circuit_manager) return;
    const float step = static_cast<float>(dt);
    // With delay_before 0.5 and steps of 0.02 s the charge grows by 0.04 a frame, full after about
    // 25 frames. A delay of zero jumps straight to the end and avoids the division. Clamping to
    // exactly 1 or 0 is what lets the latch below compare with ==.
    if (pressed && current_state < 1.0f) {
        current_state =
            delay_before > 0.0f ? std::min(1.0f, current_state + step / delay_before) : 1.0f;
    } else if (!pressed && current_state > 0.0f) {
        current_state =
            delay_after > 0.0f ? std::max(0.0f, current_state - step / delay_after) : 0.0f;
    }

    const std::int32_t c = circuit_at(0);
    // Each switch of the circuit is heard once: on only if nothing held it
    // on already, off only if no other driver still holds it.
    if (current_state == 1.0f && !pressed_activated) {
        pressed_activated = true;
        // Asked before adding its own drive, which would make the circuit read active.
        if (!circuit_manager->IsActive(c)) play_circuit_sound();
        circuit_manager->Drive(c, +1);
    } else if (current_state == 0.0f && pressed_activated) {
        pressed_activated = false;
        circuit_manager->Drive(c, -1);
        // Asked after withdrawing its own drive, for the same reason.
        if (!circuit_manager->IsActive(c)) play_circuit_sound();
    }
}

void Button::Pressed(bool is_pressed) {
    pressed = is_pressed;
    play_effect(scene(), is_pressed ? "button_on" : "button_off");
}

void Button::play_circuit_sound() {
    // Eight circuit jingles: circuit 8 sounds like circuit 0, 9 like 1.
    const std::int32_t c = circuit_at(0);
    // The remainder of a negative number is negative in C++: -1 gives -1, then 7, so the result
    // stays within 0 to 7.
    const std::int32_t jingle = ((c % 8) + 8) % 8;
    play_effect(scene(), "circuit_" + std::to_string(jingle));
}

void ButtonPlate::start() {
    circuit_manager = CircuitManager::for_device(*this);
    paint(game_object(), kUnlitGrey);
}

void ButtonPlate::on_trigger_enter(GameObject& other) {
    if (other.tag() == kBulletTag) return;
    // Only the step from 0 to 1 contacts presses; later arrivals just raise the count.
    if (pressed_count++ != 0) return;
    pressed = true;
    // A body returning within the release delay cancels the pending release.
    timeout = 0.0f;
    GameObject* parent = game_object().parent();
    if (!parent) return;
    if (Button* button = parent->get_component<Button>()) button->Pressed(true);
    transform().set_local_position(Vec3(0.0f, kDownHeight, 0.0f));
    const auto* element = parent->get_component<CircuitElement>();
    if (circuit_manager && element)
        paint(game_object(), circuit_manager->CircuitColor(element->circuit_at(0)));
}

void ButtonPlate::on_trigger_exit(GameObject& other) {
    if (other.tag() == kBulletTag) return;
    // The last contact to leave restarts the timer; update does the releasing.
    if (pressed_count-- == 1) timeout = 0.0f;
}

void ButtonPlate::update(double dt) {
    // Tested before time is added: with 0.04 s steps the timer reaches 0.12 on the third frame and
    // the release comes on the fourth.
    if (timeout > kReleaseDelay) {
        pressed = false;
        timeout = 0.0f;
        GameObject* parent = game_object().parent();
        if (Button* button = parent ? parent->get_component<Button>() : nullptr)
            button->Pressed(false);
        transform().set_local_position(Vec3(0.0f, kUpHeight, 0.0f));
        paint(game_object(), kUnlitGrey);
    } else if (pressed && pressed_count == 0) {
        timeout += static_cast<float>(dt);
    }
}

}  // namespace nal
