#pragma once
// Making a level root and starting a level on it: the part of a level start
// that belongs to the builder. The game controller's level start does this
// in the middle of its own steps; tests, tools and benchmarks use it to build
// any level of the catalogue in one call, and the game controller's level
// start (Game::InitLevel) builds its levels with it too.
#include <cstdint>

#include "common/scene_names.h"

namespace nal {

class GameObject;
class GenerateLevel;
class LevelAbstract;
class Locale;
struct ObjectTemplate;
class Scene;

// Copies the scene's "CircuitManager" template (or `root_template` when
// given: the controller's) at the origin under `parent`
// (the scene's top level when null), names it "CircuitManager", gives its
// builder `language` (when not null; the language of the controller on
// "Level" wins when there is one) and calls InitLevel. Nothing is built
// until the next frames run. Throws std::logic_error when the scene has no
// such template or the copy has no builder, and whatever InitLevel throws
// (the half-made root is then destroyed at the end of the frame).
GenerateLevel& start_level(Scene& scene, LevelAbstract& level, bool mirror, float start_time,
                           std::int32_t level_id, const Locale* language = nullptr,
                           GameObject* parent = nullptr,
                           const ObjectTemplate* root_template = nullptr);

}  // namespace nal
