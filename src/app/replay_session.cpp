/*
 * Wraps a frame loop with an optional script and an optional trace, counting frames so that both
 * use the same number.
 */
#include "app/replay_session.h"

#include <cstdio>

#include "engine/camera/camera.h"
#include "engine/runtime/engine.h"

namespace nal {

void feed_replay_frame(ReplayFeeder& replay, std::int64_t frame, Engine& engine) {
    // Clicks run before the main camera is looked up, so the presses are placed with the camera
    // the clicks leave behind.
    replay.act(frame, engine.scene(), engine.headless_dialog());
    replay.feed(frame, engine.input(), Camera::main(engine.scene()),
                engine.services().display->render_size());
}

ReplaySession::ReplaySession(const CommandLine& options)
    : trace_path_(options.trace), limit_(options.frames) {
    if (!options.replay.empty())
        replay_.emplace(load_replay_script(options.replay), options.replay);
    if (!options.trace.empty()) trace_.emplace(options.trace);
}

void ReplaySession::before_frame(Engine& engine) {
    if (replay_) feed_replay_frame(*replay_, frame_, engine);
}

void ReplaySession::after_frame(const Scene& scene, double frame_time) {
    // The trace line carries the number the frame ran under, so the count goes up afterwards.
    if (trace_) trace_->write(scene, frame_, frame_time);
    ++frame_;
}

int ReplaySession::finish() const {
    if (trace_ && !trace_->good()) {
        std::fprintf(stderr, "nal: cannot write the trace %s\n", trace_path_.c_str());
        return 1;
    }
    return 0;
}

}  // namespace nal
