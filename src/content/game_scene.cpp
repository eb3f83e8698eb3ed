#include "content/game_scene.h"

#include "content/hud_objects.h"
#include "content/player_scene.h"
#include "engine/camera/camera.h"
#include "engine/core/scene.h"
#include "engine/runtime/engine.h"
#include "game/camera_fade.h"
#include "game/game.h"

namespace nal {

void build_game_scene(Scene& scene) {
    // "Level" carries the game controller; its child "MainCamera" the camera.
    GameObject& level = scene.create_object("Level");
    level.add_component<Game>();
    GameObject& camera = scene.create_object("MainCamera", &level);
    camera.set_tag("MainCamera");
    camera.transform().set_local_position(Vec3(0.0f, 0.0f, -10.0f));
    camera.add_component<Camera>();
    add_hud_texts(level);
    add_player_scene_objects(scene);
    add_fade_and_screen_fitting(level);
}

void register_game_scenes(Engine& engine) {
    engine.register_scene(kGameSceneName, build_game_scene);
}

}  // namespace nal
