/*
 * Keeps one drive count and one colour per circuit number, and finds the manager for devices by
 * the level root's name. Every accessor checks its number against the current vector size. Before
 * start fills the vectors, circuits therefore read as off and grey, and Drive calls are dropped.
 */
#include "circuits/circuit_manager.h"

#include "common/scene_names.h"
#include "engine/core/assert.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace nal {

namespace {
// The -1 that circuit_at returns for a short list fails here, so such a circuit can't be driven.
bool has_count(std::int32_t c, std::size_t size) {
    return c >= 0 && static_cast<std::size_t>(c) < size;
}
}  // namespace

void CircuitManager::start() {
    circuit_colors = {
        {0.0f, 1.0f, 1.0f, 1.0f},  // 0 cyan
        {0.0f, 1.0f, 0.0f, 1.0f},  // 1 green
        {1.0f, 1.0f, 0.0f, 1.0f},  // 2 yellow
        {1.0f, 0.0f, 0.0f, 1.0f},  // 3 red
        {1.0f, 0.0f, 1.0f, 1.0f},  // 4 magenta
        {1.0f, 0.5f, 0.0f, 1.0f},  // 5 orange
        {0.0f, 0.5f, 1.0f, 1.0f},  // 6 sky blue
        {0.5f, 0.0f, 1.0f, 1.0f},  // 7 violet
        {0.8f, 1.0f, 0.0f, 1.0f},  // 8 lime
    };
    // Circuits 9 to 17 have no colour of their own and show white.
    while (circuit_colors.size() < static_cast<std::size_t>(kCircuitColorCount))
        circuit_colors.push_back(kWhite);
    circuit_states.assign(kCircuitCount, 0);
}

bool CircuitManager::IsActive(std::int32_t circuit) const {
    return DriveCount(circuit) > 0;
}

void CircuitManager::Drive(std::int32_t circuit, std::int32_t delta) {
    if (!has_count(circuit, circuit_states.size())) return;
    // Nothing clamps the count, so every driver must pair its +1 with one -1; an extra -1 would
    // cancel another driver's hold.
    circuit_states[static_cast<std::size_t>(circuit)] += delta;
}

std::int32_t CircuitManager::DriveCount(std::int32_t circuit) const {
    if (!has_count(circuit, circuit_states.size())) return 0;
    return circuit_states[static_cast<std::size_t>(circuit)];
}

Color CircuitManager::CircuitColor(std::int32_t circuit) const {
    if (!has_count(circuit, circuit_colors.size())) return kUnlitGrey;
    return circuit_colors[static_cast<std::size_t>(circuit)];
}

CircuitManager* CircuitManager::for_device(const Component& device) {
    CircuitManager* manager = find(device.scene());
    bool in_a_level = false;
    // The walk starts at the device itself and stops at the first object bearing the root's name.
    for (const GameObject* o = &device.game_object(); o && !in_a_level; o = o->parent())
        in_a_level = o->name() == kLevelRootName;
    NAL_ASSERT(manager || !in_a_level, "a device in a level finds no circuit manager");
    return manager;
}

CircuitManager* CircuitManager::find(const Scene& scene) {
    GameObject* root = scene.find(kLevelRootName);
    return root ? root->get_component<CircuitManager>() : nullptr;
}

}  // namespace nal
