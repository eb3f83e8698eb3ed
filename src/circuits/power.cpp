/*
 * Drives one circuit from the fixed step: the first step sends +1, matching state's initial true,
 * and with a positive clock each completed phase flips state and sends the opposite step.
 */
#include "circuits/power.h"

#include "circuits/circuit_manager.h"
#include "engine/core/scene.h"

namespace nal {

void Power::start() {
    circuit_manager = CircuitManager::for_device(*this);
}

void Power::fixed_update() {
    if (!circuit_manager) return;
    const std::int32_t c = circuit_at(0);
    if (!did_init) {
        circuit_manager->Drive(c, +1);
        did_init = true;
    }
    if (clock > 0.0f) {
        time += static_cast<float>(scene().time().fixed_delta);
        if (time > clock) {
            // With clock 1.0, a time of 1.25 leaves 0.25.
            time -= clock;  // keep the remainder so the clock does not drift
            const bool was_on = state;
            state = !state;
            circuit_manager->Drive(c, was_on ? -1 : +1);
        }
    }
}

}  // namespace nal
