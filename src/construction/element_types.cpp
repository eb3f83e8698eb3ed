/*
 * Ties each element type of the level texts to its template, circuit count, option reader and cell
 * kind, and answers lookups in that table. Callers either walk all rows as a span or ask for one
 * row by name; the circuit check uses the same lookup by name to learn how many circuits a type
 * needs. The rows are constants that live as long as the program, so the spans and row pointers
 * handed out stay valid and may be kept. The name index is built once, on the first lookup, and
 * only read afterwards.
 */
#include "construction/element_types.h"

#include <unordered_map>

#include "circuits/circuit_manager.h"
#include "construction/device_options.h"

namespace nal {
namespace {

using K = CellKind;

// Walls of every side copy the one block (the builder stretches the
// extended ones); power sources are solid blocks too.
constexpr ElementType kTypes[] = {
    // type, template, device, circuits, options, cell
    {"player", "player", false, 0, nullptr, K::free},
    {"cube", "moveable", false, 0, nullptr, K::free},
    {"redcube", "red_moveable", false, 0, nullptr, K::free},
    {"sphere", "moveable_sphere", false, 0, nullptr, K::free},
    {"redsphere", "red_moveable_sphere", false, 0, nullptr, K::free},
    {"wall", "wall", false, 0, nullptr, K::solid},
    {"wall_bottom", "wall", false, 0, nullptr, K::solid},
    {"wall_top", "wall", false, 0, nullptr, K::solid},
    {"wall_right", "wall", false, 0, nullptr, K::solid},
    {"wall_left", "wall", false, 0, nullptr, K::solid},
    {"wall_complete_right", "wall", false, 0, nullptr, K::solid},
    {"wall_complete_left", "wall", false, 0, nullptr, K::solid},
    {"wall_lb", "wall_tri_lb", false, 0, nullptr, K::slope},
    {"wall_rb", "wall_tri_rb", false, 0, nullptr, K::slope},
    {"wall_lt", "wall_tri_lt", false, 0, nullptr, K::slope},
    {"wall_rt", "wall_tri_rt", false, 0, nullptr, K::slope},
    {"text", "text", false, 0, text_options, K::free},
    {"start", "start", false, 0, nullptr, K::free},
    {"exit", "exit", false, 0, nullptr, K::free},
    {"invisible_exit", "invisible_exit", false, 0, nullptr, K::free},
    {"lava", "lava", false, 0, nullptr, K::deadly},
    {"water", "water", false, 0, nullptr, K::free},
    {"multijump", "multijump", false, 0, nullptr, K::free},
    {"door", "door", true, 1, nullptr, K::free},
    {"doubledoor", "doubledoor", true, 1, nullptr, K::free},
    {"indicator", "indicator", true, 1, nullptr, K::free},
    {"airindicator", "airindicator", true, 1, nullptr, K::free},
    {"button", "button", true, 1, button_options, K::free},
    {"power", "power", true, 1, power_options, K::solid},
    {"gun", "mini_gun", true, 1, gun_options, K::free},
    {"antigravity", "antigravity", true, 1, antigravity_options, K::free},
    {"inverter", "inverter", true, 2, nullptr, K::free},
    {"and", "and", true, 3, nullptr, K::free},
    {"giver", "giver", true, 1, giver_options, K::free},
    {"bouncer", "bouncer", true, 1, bouncer_options, K::free},
    // The lifts' circuits are their own; nothing reads them as inputs.
    {"transporter", "transporter", true, 0, nullptr, K::free},
    {"teleporter", "teleporter", true, 0, nullptr, K::free},
};

}  // namespace

std::span<const ElementType> element_types() {
    return kTypes;
}

// An unknown type gives nullptr, so test the result before reading the row. The match is exact,
// including case.
const ElementType* element_type(const std::string& type) {
    static const auto by_name = [] {
        std::unordered_map<std::string, const ElementType*> m;
        // t must be a reference into kTypes, as the address of a loop copy would dangle. emplace
        // keeps the first entry for a name, so a repeated row would show up in the span but not in
        // this lookup.
        for (const ElementType& t : kTypes) m.emplace(t.type, &t);
        return m;
    }();
    const auto it = by_name.find(type);
    return it == by_name.end() ? nullptr : it->second;
}

// Tests the count first, then the numbers in list order, and reports only the first problem. An
// unknown type needs 0 circuits, so only the range of its numbers is checked.
std::optional<std::string> check_circuits(const std::string& type,
                                          const std::vector<std::int32_t>& circuits) {
    const ElementType* row = element_type(type);
    const std::size_t needed = row ? row->circuits : 0;
    // Extra circuits pass: an "and" needs 3, so a list of 2 is refused here, while a list of 4
    // goes on to the range test.
    if (circuits.size() < needed)
        return "a \"" + type + "\" needs " + std::to_string(needed) + " circuit number" +
               (needed == 1 ? "" : "s") + ", the legend gives " + std::to_string(circuits.size());
    for (const std::int32_t c : circuits) {
        if (c < 0 || c >= kCircuitCount)
            return "circuit " + std::to_string(c) + " of a \"" + type + "\" is outside 0 to " +
                   std::to_string(kCircuitCount - 1);
    }
    return std::nullopt;
}

}  // namespace nal
