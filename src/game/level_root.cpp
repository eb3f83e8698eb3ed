/*
 * Turns a template into a started level: it copies the root, finds the builder on the copy, gives
 * it language and statistics, and only then calls its InitLevel. A missing builder or a throwing
 * InitLevel hands the new root back to the scene for destruction before the exception leaves.
 */
#include "game/level_root.h"

#include <stdexcept>

#include "construction/generate_level.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/game.h"
#include "game/statistics_download.h"

namespace nal {

GenerateLevel& start_level(Scene& scene, LevelAbstract& level, bool mirror, float start_time,
                           std::int32_t level_id, const Locale* language, GameObject* parent,
                           const ObjectTemplate* root_template) {
    if (!root_template) root_template = scene.templates().find(kLevelRootName);
    if (!root_template) throw std::logic_error("the scene has no \"CircuitManager\" template");
    GameObject& root = scene.instantiate(*root_template, Vec3(0.0f), kIdentityRotation, parent);
    root.set_name(kLevelRootName);
    auto* builder = root.get_component<GenerateLevel>();
    if (!builder) {
        scene.destroy(root);
        throw std::logic_error("the \"CircuitManager\" template has no level builder");
    }
    if (language) builder->language = language;
    // The controller's language, when the scene has a controller with one.
    if (GameObject* controller = scene.find(kLevelName))
        if (const Game* game = controller->get_component<Game>(); game && game->language)
            builder->language = game->language.get();
    if (!builder->statistics_download)
        install_statistics_download(*builder);  // the all-players line
    // Game::InitLevel takes the root's handle only after this function returns, so after a throw
    // the controller would have no handle to remove the copy by.
    try {
        builder->InitLevel(level, mirror, start_time, level_id);
    } catch (...) {
        scene.destroy(root);
        throw;
    }
    return *builder;
}

}  // namespace nal
