#include "app/headless_session.h"

#include "app/replay_session.h"
#include "common/scene_names.h"
#include "content/game_scene.h"
#include "game/game.h"
#include "game/statistics_config.h"
#include "presentation/volume_levels.h"

namespace nal {

namespace {

EngineConfig session_config(const HeadlessSessionOptions& options) {
    EngineConfig config;
    config.data_folder = options.data_folder;
    config.seed = options.seed;
    config.deterministic_clock = true;
    if (!options.assets_dir.empty())
        config.assets_folder = report_assets_folder(find_assets_folder(options.assets_dir));
    config.lock_data_folder = true;
    config.service_url = resolve_statistics_base_url(options.stats_url, options.data_folder);
    return config;
}

}  // namespace

HeadlessSession::HeadlessSession(const HeadlessSessionOptions& options,
                                 std::optional<ReplayFeeder> replay)
    : engine_(session_config(options)),
      replay_(std::move(replay)),
      frame_time_(options.frame_time) {
    if (!options.volume.empty()) store_volume_option(engine_.settings(), options.volume);
    register_game_scenes(engine_);
    if (options.room) register_room_scene(engine_, *options.room, options.direction);
    engine_.load_scene(kGameSceneName);
    if (!options.room) {
        Game& game = *engine_.scene().find(kLevelName)->get_component<Game>();
        if (options.level) game.current_level = *options.level;
        game.i_direction = options.direction;
    }
}

void HeadlessSession::step() {
    if (replay_) feed_replay_frame(*replay_, frame_, engine_);
    engine_.run_frame(frame_time_);
    ++frame_;
}

}  // namespace nal
