/*
 * Builds the whole scene by code: one level object receives the game controller, sound and
 * interface parts, with the camera as its child. register_game_scenes hands this builder to the
 * engine under the scene's name.
 */
#include "content/game_scene.h"

#include "common/scene_names.h"
#include "content/hud_clearance.h"
#include "content/hud_objects.h"
#include "content/key_help.h"
#include "content/menu_objects.h"
#include "content/play_hud.h"
#include "content/player_scene.h"
#include "content/save_problem_notice.h"
#include "content/templates.h"
#include "content/touch_mark.h"
#include "content/volume_control.h"
#include "engine/camera/camera.h"
#include "engine/core/scene.h"
#include "engine/runtime/engine.h"
#include "game/camera_fade.h"
#include "game/game.h"
#include "presentation/sound.h"
#include "presentation/subtitles.h"

namespace nal {

void build_game_scene(Scene& scene) {
    // Templates go in first because the lookup of kLevelRootName below reads this same table.
    register_game_templates(scene.templates());
    // "Level" carries the game controller, the sound and the subtitles; its
    // child "MainCamera" the camera.
    GameObject& level = scene.create_object(kLevelName);
    Game& game = level.add_component<Game>();
    game.circuit_manager = scene.templates().find(kLevelRootName);
    install_sound(level);
    level.add_component<Subtitles>();
    GameObject& camera = scene.create_object(kMainCameraName, &level);
    camera.set_tag(kMainCameraTag);
    // Larger z is farther, so -10 puts the camera on the viewer's side of the play plane.
    camera.transform().set_local_position(Vec3(0.0f, 0.0f, -10.0f));
    camera.add_component<Camera>();
    add_hud_texts(level);
    add_play_hud(level);
    add_player_scene_objects(scene);
    add_menu_objects(level);
    add_fade_and_screen_fitting(level);
    add_save_problem_notice(level);
    add_volume_control(level);
    add_key_help(level);
    level.add_component<TouchMark>();
    // Keep this after the calls that add the panel fitting: HudClearance measures in late_update
    // and relies on components made earlier having run theirs.
    add_hud_clearance(level);
}

void register_game_scenes(Engine& engine) {
    engine.register_scene(kGameSceneName, build_game_scene);
}

}  // namespace nal
