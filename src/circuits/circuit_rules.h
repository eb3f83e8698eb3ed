#pragma once
// What a device needs of its circuit list. A level whose device names a
// circuit outside 0-19, or gives fewer circuits than the device reads, is
// bad content: the builder rejects it with this message rather than letting
// the device act on a circuit that does not exist. (Lamps show colours only
// for 0-17; 18 and 19 still work as signals, with unlit lamps.)
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace nal {

// The number of circuits a device type reads or drives (0 for types without
// circuits, or types whose circuits nothing reads).
std::size_t circuits_needed(const std::string& type);

// Empty when the list suits the device type, else what is wrong with it.
// Only called for the device types (those the builder hands circuits to).
std::optional<std::string> check_circuits(const std::string& type,
                                          const std::vector<std::int32_t>& circuits);

}  // namespace nal
