/*
 * Turns input levels into single steps of a drive count: each update compares the inputs with
 * old_valid and calls Drive only when the gate's output has to change, so +1 and -1 strictly
 * alternate.
 */
#include "circuits/logic_gates.h"

#include "circuits/circuit_manager.h"
#include "engine/core/scene.h"

namespace nal {

void And::start() {
    circuit_manager = CircuitManager::for_device(*this);
    old_valid = false;
}

void And::update(double /*dt*/) {
    if (!circuit_manager) return;
    const bool valid =
        circuit_manager->IsActive(circuit_at(0)) && circuit_manager->IsActive(circuit_at(1));
    if (valid != old_valid) {
        old_valid = valid;
        circuit_manager->Drive(circuit_at(2), valid ? +1 : -1);
    }
}

void Inverter::start() {
    circuit_manager = CircuitManager::for_device(*this);
    old_valid = false;
}

void Inverter::update(double /*dt*/) {
    if (!circuit_manager) return;
    const bool input = circuit_manager->IsActive(circuit_at(0));
    // With an inactive input at the first update both are false, so the inverter sends +1 at once.
    if (old_valid == input) {  // the output does not show the negation yet
        old_valid = !input;
        circuit_manager->Drive(circuit_at(1), input ? -1 : +1);
    }
}

}  // namespace nal
