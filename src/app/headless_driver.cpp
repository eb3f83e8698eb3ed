#include "app/headless_driver.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/data_location.h"
#include "app/replay_script.h"
#include "app/trace_writer.h"
#include "content/game_scene.h"
#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/render/software_target.h"
#include "engine/runtime/engine.h"
#include "game/game.h"
#include "game/statistics_config.h"

namespace nal {

namespace {

// One headless run. Each stage of a frame has its own method so that the
// replay (input) and screenshot (drawing) parts stay apart.
class HeadlessRun {
public:
    explicit HeadlessRun(const CommandLine& options) : options_(options), engine_(make_config(options)) {
        if (!options.replay.empty()) replay_.emplace(load_replay_script(options.replay), options.replay);
        if (!options.trace.empty()) trace_.emplace(options.trace);
        set_statistics_base_url(resolve_statistics_base_url(options.stats_url, engine_.config().data_folder));
        register_game_scenes(engine_);
        engine_.load_scene(kGameSceneName);
        if (options.level) engine_.scene().find("Level")->get_component<Game>()->current_level = *options.level;
        prepare_screenshot();
    }

    int run() {
        for (std::int64_t frame = 0; frame < options_.frames; ++frame) {
            feed_input(frame);
            engine_.run_frame(options_.frame_time);
            after_frame(frame);
            if (trace_) trace_->write(engine_.scene(), frame, options_.frame_time);
        }
        engine_.shutdown();
        if (trace_ && !trace_->good()) {
            std::fprintf(stderr, "nal: cannot write the trace %s\n", options_.trace.c_str());
            return 1;
        }
        return screenshot_failed_ ? 1 : 0;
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
        replay_->act(frame, engine_.scene(), engine_.headless_dialog());
        replay_->feed(frame, engine_.input(), Camera::main(engine_.scene()),
                      engine_.services().display->render_size());
    }

    // --screenshot: only the captured frame is drawn (drawing every frame of
    // a long replay would cost seconds); the on_gui pass runs every frame
    // either way, so the game is the same with or without a screenshot.
    void prepare_screenshot() {
        if (options_.screenshot.empty()) return;
        shot_frame_ = options_.screenshot_frame >= 0 ? options_.screenshot_frame : options_.frames - 1;
        if (shot_frame_ < 0 || shot_frame_ >= options_.frames)
            throw std::runtime_error("--screenshot-frame " + std::to_string(shot_frame_) + " is not among the " +
                                     std::to_string(options_.frames) + " frames of the run");
        target_ = std::make_unique<SoftwareTarget>(engine_.services().display->render_size());
        if (shot_frame_ == 0) engine_.set_frame_renderer(&target_->renderer());
    }

    // Captures the frame just drawn, and arms drawing for the next one when
    // that is the frame to capture.
    void after_frame(std::int64_t frame) {
        if (!target_) return;
        if (frame == shot_frame_) {
            engine_.set_frame_renderer(nullptr);
            if (!target_->save_png(options_.screenshot)) {
                std::fprintf(stderr, "nal: cannot write the screenshot %s\n", options_.screenshot.c_str());
                screenshot_failed_ = true;
            }
        } else if (frame + 1 == shot_frame_) {
            engine_.set_frame_renderer(&target_->renderer());
        }
    }

    const CommandLine& options_;
    Engine engine_;
    std::unique_ptr<SoftwareTarget> target_;
    std::int64_t shot_frame_ = -1;
    bool screenshot_failed_ = false;
    std::optional<ReplayFeeder> replay_;
    std::optional<TraceWriter> trace_;
};

}  // namespace

int run_headless(const CommandLine& options) { return HeadlessRun(options).run(); }

}  // namespace nal
