#pragma once
// The element types of the level texts, each named once: which template it
// copies, whether it is a device (gets its legend's circuits), how many
// circuits it reads or drives, which legend options it reads, and what the
// solver's room grid must know of its cell. The builder, the level root's
// template slots, the circuit check, the device options, the solver and the
// tests all read this one table, so a new type is one row here plus the
// device's own files (component, template, option reader).
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace nal {

class GameObject;

// What a cell holding the type is to a walker on the grid: passable, a
// block, a slope (a triangle wall) or death.
enum class CellKind { free, solid, slope, deadly };

// Writes a copy's legend options onto its components (device_options.h).
using OptionReader = void (*)(const std::map<std::string, std::string>& options, GameObject& copy);

struct ElementType {
    const char* type;           // the name the level legends use
    const char* template_name;  // the scene content's template it copies
    bool device;                // gets the element's circuit list
    std::size_t circuits;       // circuits it reads or drives (0: none, or none read)
    OptionReader options;       // nullptr: reads no options of its own
    CellKind cell;
};

// Every type, in no particular order; each type once.
std::span<const ElementType> element_types();
// The row of a type, or nullptr for a type the builder does not know.
const ElementType* element_type(const std::string& type);

// Empty when a device's circuit list suits its type, else what is wrong with
// it: fewer circuits than the type reads, or a number outside 0-19. (Lamps
// show colours only for 0-17; 18 and 19 still work as signals, with unlit
// lamps.)
std::optional<std::string> check_circuits(const std::string& type,
                                          const std::vector<std::int32_t>& circuits);

}  // namespace nal
