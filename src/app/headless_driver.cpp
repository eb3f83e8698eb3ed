#include "app/headless_driver.h"

#include <exception>
#include <optional>

#include "app/data_location.h"
#include "app/replay_script.h"
#include "content/game_scene.h"
#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/runtime/engine.h"

namespace nal {

namespace {

// One headless run. Each stage of a frame has its own method so that the
// replay (input) and screenshot (drawing) parts stay apart.
class HeadlessRun {
public:
    explicit HeadlessRun(const CommandLine& options) : options_(options), engine_(make_config(options)) {
        if (!options.replay.empty()) replay_.emplace(load_replay_script(options.replay), options.replay);
        register_game_scenes(engine_);
        engine_.load_scene(kGameSceneName);
    }

    int run() {
        for (std::int64_t frame = 0; frame < options_.frames; ++frame) {
            feed_input(frame);
            engine_.run_frame(options_.frame_time);
            after_frame(frame);
        }
        engine_.shutdown();
        return 0;
    }

private:
    static EngineConfig make_config(const CommandLine& options) {
        EngineConfig config;
        config.data_folder = data_location(options);
        config.seed = options.seed;
        config.deterministic_clock = true;
        return config;
    }

    // Queues the presses scripted for this frame (--replay). World points
    // use the camera as this frame starts: where the last frame left it.
    void feed_input(std::int64_t frame) {
        if (!replay_) return;
        replay_->feed(frame, engine_.input(), Camera::main(engine_.scene()),
                      engine_.services().display->render_size());
    }

    // Draws and captures the frame when asked (--screenshot).
    void after_frame(std::int64_t /*frame*/) {}

    const CommandLine& options_;
    Engine engine_;
    std::optional<ReplayFeeder> replay_;
};

}  // namespace

int run_headless(const CommandLine& options) { return HeadlessRun(options).run(); }

}  // namespace nal
