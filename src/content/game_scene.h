#pragma once
// The one game scene and its named objects. The scene content grows with
// each part of the game; every object the code looks up by name is made here.
#include <string>

namespace nal {

class Scene;
class Engine;

inline constexpr const char* kGameSceneName = "Game";

// Builds the game scene's objects onto an empty scene.
void build_game_scene(Scene& scene);

// Registers every scene of the game with the engine.
void register_game_scenes(Engine& engine);

}  // namespace nal
