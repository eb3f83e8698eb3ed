#pragma once
// Hands a device element's circuit list to its copy: the same list object
// the parsed level holds (shared by every cell of one legend entry), never a
// copy. Apart from the builder because the device side and the level side
// each name their list type.
#include <cstdint>
#include <memory>
#include <vector>

namespace nal {

class GameObject;

// SetCircuits on the first CircuitElement of the copy's top object. Throws
// std::logic_error when the template has none (a content bug).
void hand_circuits(GameObject& copy, std::shared_ptr<std::vector<std::int32_t>> circuits);

}  // namespace nal
