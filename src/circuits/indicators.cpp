/*
 * Colours lamps from the devices they hang on. A lamp's start looks up the circuit manager; its
 * update then finds the parent's component, reads a circuit or a charge from it and paints the
 * lamp's own renderer. Indicator and StateIndicator remember whether they are lit and repaint only
 * on a change, IndicatorBorder paints once, and PowerStateIndicator repaints every frame.
 */
#include "circuits/indicators.h"

#include "circuits/button.h"
#include "circuits/circuit_manager.h"
#include "circuits/power.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/render_components.h"

namespace nal {

namespace {
// Null when the lamp has no parent or the parent has no T; the updates then skip the frame and try
// again in the next.
template <class T>
T* on_parent(const Component& lamp) {
    GameObject* parent = lamp.game_object().parent();
    return parent ? parent->get_component<T>() : nullptr;
}
}  // namespace

void paint(GameObject& object, const Color& color) {
    if (auto* renderer = object.get_component<ShapeRenderer>()) renderer->set_color(color);
}

void tint(GameObject& object, const Color& color) {
    if (auto* renderer = object.get_component<ShapeRenderer>())
        renderer->set_color(Color{color.r, color.g, color.b, renderer->color.a});
}

void Indicator::start() {
    circuit_manager = CircuitManager::for_device(*this);
    // Has to agree with state being false: update paints only on a change, so a lamp that begins
    // off would otherwise keep its template's colour.
    paint(game_object(), kUnlitGrey);
}

void Indicator::update(double /*dt*/) {
    const auto* element = on_parent<CircuitElement>(*this);
    if (!circuit_manager || !element) return;
    circuit = element->circuit_at(static_cast<std::size_t>(parent_circuit_index));
    const bool on = circuit_manager->IsActive(circuit);
    if (!state && on) {
        paint(game_object(), circuit_manager->CircuitColor(circuit));
        state = true;
    } else if (state && !on) {
        paint(game_object(), kUnlitGrey);
        state = false;
    }
}

void IndicatorBorder::start() {
    circuit_manager = CircuitManager::for_device(*this);
}

void IndicatorBorder::update(double /*dt*/) {
    if (didInitColor || !circuit_manager) return;
    const auto* element = on_parent<CircuitElement>(*this);
    if (!element) return;
    paint(game_object(), circuit_manager->CircuitColor(
                             element->circuit_at(static_cast<std::size_t>(parent_circuit_index))));
    // Set only after painting, so a border that finds no circuit element on its parent tries again
    // next frame.
    didInitColor = true;
}

void StateIndicator::start() {
    circuit_manager = CircuitManager::for_device(*this);
    paint(game_object(), kUnlitGrey);
}

void StateIndicator::update(double /*dt*/) {
    const auto* button = on_parent<Button>(*this);
    if (!circuit_manager || !button) return;
    circuit = button->circuit_at(0);
    const float charge = button->GetCurrentState();
    if (!state && charge >= parent_circuit_min_state) {
        paint(game_object(), circuit_manager->CircuitColor(circuit));
        state = true;
    } else if (state && charge < parent_circuit_min_state) {
        paint(game_object(), kUnlitGrey);
        state = false;
    }
}

void PowerStateIndicator::start() {
    circuit_manager = CircuitManager::for_device(*this);
    paint(game_object(), kUnlitGrey);
}

bool PowerStateIndicator::phase_flag(std::int32_t position, float p) {
    switch (position) {
        case 1:
            return p > 0.25f;
        case 2:
            return p > 0.5f;
        case 3:
            return p > 0.75f;
        case 4:
            // False as soon as the phase has any progress, so from then on lamp 4 is lit exactly
            // while the output is on.
            return !(p > 0.0f);
        default:
            return false;
    }
}

void PowerStateIndicator::update(double /*dt*/) {
    const auto* power = on_parent<Power>(*this);
    if (!circuit_manager || !power) return;
    circuit = power->circuit_at(0);
    // For lamp 1 in the on phase, progress 0.1 gives flag false against output true, so it is lit;
    // at 0.3 both are true and it is grey. Without a clock progress stays 0.1 and the output on,
    // so all four lamps stay lit.
    state = phase_flag(position, power->GetCurrentState());
    // Lit when the flag disagrees with the output: lamps 1-3 count the on
    // phase down and the off phase up, lamp 4 shows the output.
    paint(game_object(),
          state == power->GetState() ? kUnlitGrey : circuit_manager->CircuitColor(circuit));
}

}  // namespace nal
