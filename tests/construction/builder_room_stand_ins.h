#pragma once
// The stand-in templates of the builder tests (stand_ins.cpp).
#include <cstdint>
#include <vector>

namespace nal {
class GameObject;
class TemplateTable;
}  // namespace nal

namespace nal::test {

// Registers the stand-ins (stand_ins.cpp).
void register_stand_ins(TemplateTable& table);
// The circuit list a stand-in device starts with, so a test can tell "kept
// the template's list" from "got the legend's".
const std::vector<std::int32_t>* template_circuits();
// The circuit list of a copy's CircuitElement, or null when it has none.
const std::vector<std::int32_t>* circuits_of(const GameObject& copy);

}  // namespace nal::test
