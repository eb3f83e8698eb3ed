/*
 * Checks a device's circuit list against a table of how many numbers its type uses, then checks
 * the range of each number given.
 */
#include "circuits/circuit_rules.h"

#include <map>

#include "circuits/circuit_manager.h"

namespace nal {

std::size_t circuits_needed(const std::string& type) {
    static const std::map<std::string, std::size_t> needed = {
        {"power", 1}, {"and", 3},         {"inverter", 2},  {"button", 1},
        {"door", 1},  {"doubledoor", 1},  {"indicator", 1}, {"airindicator", 1},
        {"gun", 1},   {"antigravity", 1}, {"giver", 1},     {"bouncer", 1},
    };
    auto it = needed.find(type);
    // An unlisted type needs none, so an empty list passes for it.
    return it == needed.end() ? 0 : it->second;
}

std::optional<std::string> check_circuits(const std::string& type,
                                          const std::vector<std::int32_t>& circuits) {
    const std::size_t needed = circuits_needed(type);
    // An "and" given two numbers fails here, as 2 is less than 3. Surplus numbers are accepted,
    // but the loop below still checks their range.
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
