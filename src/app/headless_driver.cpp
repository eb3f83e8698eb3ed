#include "app/headless_driver.h"

#include <exception>

#include "app/data_location.h"
#include "content/game_scene.h"
#include "engine/core/log.h"
#include "engine/runtime/engine.h"

namespace nal {

int run_headless(const CommandLine& options) {
    EngineConfig config;
    config.data_folder = data_location(options);
    config.seed = options.seed;
    config.deterministic_clock = true;
    Engine engine(std::move(config));
    register_game_scenes(engine);
    engine.load_scene(kGameSceneName);
    for (std::int64_t frame = 0; frame < options.frames; ++frame) engine.run_frame(options.frame_time);
    engine.shutdown();
    return 0;
}

}  // namespace nal
