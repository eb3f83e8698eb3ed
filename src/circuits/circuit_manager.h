#pragma once
// Circuits: numbered on/off signals shared by the devices of one attempt.
// Drivers (power sources, gates, buttons) raise a circuit's drive count when
// they start driving it and lower it when they stop; a circuit is active
// while its count is above zero, so several drivers combine as an OR.
//
// The manager lives on the level root ("CircuitManager"), so every attempt
// starts with all circuits off. Numbers 0-19 have a drive count and 0-17 a
// colour; levels that use others are rejected when they are built (see
// construction/element_types.h), and the accessors below stay safe regardless.
#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace nal {

class Scene;

inline constexpr std::int32_t kCircuitCount = 20;
inline constexpr std::int32_t kCircuitColorCount = 18;
// Lamps and plates of a circuit that is off.
inline constexpr Color kUnlitGrey{0.2f, 0.2f, 0.2f, 1.0f};

class CircuitManager : public Component {
  public:
    std::vector<Color> circuit_colors;
    std::vector<std::int32_t> circuit_states;

    void start() override;

    bool IsActive(std::int32_t circuit) const;
    // Adds delta (+1 or -1) to the drive count of circuit.
    void Drive(std::int32_t circuit, std::int32_t delta);
    std::int32_t DriveCount(std::int32_t circuit) const;
    // The circuit's colour; unlit grey for a number without a colour.
    Color CircuitColor(std::int32_t circuit) const;

    // The manager of the level root, or nullptr while there is none.
    static CircuitManager* find(const Scene& scene);
    // The manager a device reads and drives. A device the builder placed in
    // a level sits under the level root, which carries the manager: none
    // there is a wiring bug (asserted). A device set bare into a test scene
    // may have none, and then drives nothing.
    static CircuitManager* for_device(const Component& device);
};

}  // namespace nal
