#pragma once
// Base of every wired device: the device's circuit numbers in legend order.
// All cells of one legend entry share one list (the parsed level's), so
// devices only read it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace nal {

// The same alias as the parsed level's (levels/element.h), so both sides
// can be used together; devices hold the shared list itself.
using CircuitList = std::vector<std::int32_t>;

class CircuitElement : public Component {
  public:
    std::shared_ptr<CircuitList> circuits = std::make_shared<CircuitList>();

    // Makes the given list this element's own (the same list, not a copy).
    void SetCircuits(std::shared_ptr<CircuitList> _circuits) { circuits = std::move(_circuits); }

    // circuits[index], or -1 (no circuit, always inactive) when the list is
    // shorter; levels are checked for this when built.
    std::int32_t circuit_at(std::size_t index) const {
        return circuits && index < circuits->size() ? (*circuits)[index] : -1;
    }
};

}  // namespace nal
