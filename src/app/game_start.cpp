/*
 * Carries the command line's choices into a running game in three steps. game_start_from gathers
 * them and reads any room file, game_engine_config derives the engine's configuration from them,
 * and load_game applies the rest to an engine that already exists. A set room switches the later
 * steps away from the campaign.
 */
#include "app/game_start.h"

#include "presentation/volume_levels.h"

#include "app/command_line.h"
#include "app/data_location.h"
#include "common/scene_names.h"
#include "content/game_scene.h"
#include "engine/audio/resource_loader.h"
#include "engine/core/assert.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/game.h"
#include "game/statistics_config.h"
#include "levels/room_file.h"

namespace nal {

GameStart game_start_from(const CommandLine& options) {
    GameStart start;
    start.assets_dir = options.assets_dir;
    start.data_folder = data_location(options);
    start.seed = options.seed;
    start.level = options.level;
    start.stats_url = options.stats_url;
    start.direction = options.mirror ? 1 : 0;
    start.volume = options.volume;
    if (!options.room.empty()) {
        start.room = RoomSource{options.room, load_room_file(options.room), options.watch};
        // Must stay after the assignments above: for a room, these override whatever --data-dir
        // and --stats-url chose.
        start.data_folder.clear();
        start.stats_url = "";
    }
    return start;
}

EngineConfig game_engine_config(const GameStart& start) {
    EngineConfig config;
    config.data_folder = start.data_folder;
    config.seed = start.seed;
    if (!start.assets_dir.empty())
        config.assets_folder = report_assets_folder(find_assets_folder(start.assets_dir));
    // A second game on the same data folder then plays without saving.
    config.lock_data_folder = true;
    config.service_url = resolve_statistics_base_url(start.stats_url, start.data_folder);
    return config;
}

void load_game(Engine& engine, const GameStart& start) {
    if (!start.volume.empty()) store_volume_option(engine.settings(), start.volume);
    register_game_scenes(engine);
    if (start.room) register_room_scene(engine, *start.room, start.direction);
    engine.load_scene(kGameSceneName);
    // The room received its direction at registration; the presets below concern the campaign's
    // controller only.
    if (start.room) return;
    GameObject* level = engine.scene().find(kLevelName);
    NAL_ASSERT(level != nullptr && level->get_component<Game>() != nullptr,
               "the game scene has no controller on \"Level\"");
    Game& game = *level->get_component<Game>();
    // No range test here: parse_command_line has already compared a --level with the catalogue.
    if (start.level) game.current_level = *start.level;
    game.i_direction = start.direction;
}

}  // namespace nal
