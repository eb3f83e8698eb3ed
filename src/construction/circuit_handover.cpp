/*
 * Passes the shared pointer itself on to the copy's circuit element, checking first that there is
 * one, so the list's numbers are not duplicated.
 */
#include "construction/circuit_handover.h"

#include <stdexcept>

#include "circuits/circuit_element.h"
#include "engine/core/game_object.h"

namespace nal {

void hand_circuits(GameObject& copy, std::shared_ptr<std::vector<std::int32_t>> circuits) {
    auto* element = copy.get_component<CircuitElement>();
    if (!element) throw std::logic_error("the template of \"" + copy.name() + "\" has no circuit element");
    element->SetCircuits(std::move(circuits));
}

}  // namespace nal
