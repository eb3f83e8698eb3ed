#include "app/headless_driver.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/headless_session.h"
#include "app/replay_script.h"
#include "app/trace_writer.h"
#include "engine/render/software_target.h"
#include "engine/runtime/engine.h"

namespace nal {

namespace {

// One headless run. Each stage of a frame has its own method so that the
// replay (input) and screenshot (drawing) parts stay apart.
class HeadlessRun {
  public:
    explicit HeadlessRun(const CommandLine& options)
        : options_(options), session_(session_options(options), load_replay(options)) {
        if (!options.trace.empty()) trace_.emplace(options.trace);
        prepare_screenshot();
    }

    int run() {
        for (std::int64_t frame = 0; frame < options_.frames; ++frame) {
            session_.step();
            after_frame(frame);
            if (trace_) trace_->write(session_.scene(), frame, options_.frame_time);
        }
        engine().shutdown();
        if (trace_ && !trace_->good()) {
            std::fprintf(stderr, "nal: cannot write the trace %s\n", options_.trace.c_str());
            return 1;
        }
        return screenshot_failed_ ? 1 : 0;
    }

  private:
    static HeadlessSessionOptions session_options(const CommandLine& options) {
        HeadlessSessionOptions s;
        static_cast<GameStart&>(s) = game_start_from(options);
        s.frame_time = options.frame_time;
        if (options.screen) s.screen = PixelSize{options.screen->first, options.screen->second};
        return s;
    }

    static std::optional<ReplayFeeder> load_replay(const CommandLine& options) {
        if (options.replay.empty()) return std::nullopt;
        return ReplayFeeder(load_replay_script(options.replay), options.replay);
    }

    Engine& engine() { return session_.engine(); }

    // --screenshot: only the captured frame is drawn (drawing every frame of
    // a long replay would cost seconds); the on_gui pass runs every frame
    // either way, so the game is the same with or without a screenshot.
    void prepare_screenshot() {
        if (options_.screenshot.empty()) return;
        shot_frame_ =
            options_.screenshot_frame >= 0 ? options_.screenshot_frame : options_.frames - 1;
        if (shot_frame_ < 0 || shot_frame_ >= options_.frames)
            throw std::runtime_error("--screenshot-frame " + std::to_string(shot_frame_) +
                                     " is not among the " + std::to_string(options_.frames) +
                                     " frames of the run");
        if (shot_frame_ == 0) arm_screenshot();
    }

    // The picture is as large as the game draws at when it is taken: the
    // game's first frame may lower that below a large --screen.
    void arm_screenshot() {
        target_ = std::make_unique<SoftwareTarget>(engine().services().display->render_size());
        engine().set_frame_renderer(&target_->renderer());
    }

    // Captures the frame just drawn, and arms drawing for the next one when
    // that is the frame to capture.
    void after_frame(std::int64_t frame) {
        if (shot_frame_ < 0) return;
        if (frame == shot_frame_ && target_) {
            engine().set_frame_renderer(nullptr);
            if (!target_->save_png(options_.screenshot)) {
                std::fprintf(stderr, "nal: cannot write the screenshot %s\n",
                             options_.screenshot.c_str());
                screenshot_failed_ = true;
            }
        } else if (frame + 1 == shot_frame_) {
            arm_screenshot();
        }
    }

    const CommandLine& options_;
    HeadlessSession session_;
    std::unique_ptr<SoftwareTarget> target_;
    std::int64_t shot_frame_ = -1;
    bool screenshot_failed_ = false;
    std::optional<TraceWriter> trace_;
};

}  // namespace

int run_headless(const CommandLine& options) {
    return HeadlessRun(options).run();
}

}  // namespace nal
