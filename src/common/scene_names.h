#pragma once
// The names and tags by which game code finds the scene's shared objects and
// tells contacts apart. Each is spelled once, here: a typo is then a build
// error, not a lookup that silently finds nothing.
//
// src/common is the lowest folder of the game layer: pure definitions every
// other game folder may use (names, stored keys, formats), nothing that runs
// in the scene.
#include "engine/camera/camera.h"

namespace nal {

// Object names.
inline constexpr const char* kLevelName = "Level";            // the controller, sound and subtitles
inline constexpr const char* kMainCameraName = "MainCamera";  // child of "Level"
// The level root of the running attempt: the builder and the circuit manager
// (also the name of its template).
inline constexpr const char* kLevelRootName = "CircuitManager";
inline constexpr const char* kPlayerName = "Player";  // the level root's player copy

// Tags. The camera's is the engine's (it finds the main camera by it).
inline constexpr const char* kMainCameraTag = kEngineMainCameraTag;
inline constexpr const char* kPlayerTag = "Player";
inline constexpr const char* kLavaTag = "Lava";
inline constexpr const char* kWaterTag = "Water";
inline constexpr const char* kMultijumpTag = "Multijump";
inline constexpr const char* kExitTriggerTag = "ExitTrigger";  // the exit lift's trigger
inline constexpr const char* kBulletTag = "Bullet";

}  // namespace nal
