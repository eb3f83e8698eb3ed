/*
 * Builds an engine from the session options, loads the game into it and then runs one frame per
 * step() call, feeding the replay first when there is one.
 */
#include "app/headless_session.h"

#include "app/replay_session.h"

namespace nal {

namespace {

EngineConfig session_config(const HeadlessSessionOptions& options) {
    EngineConfig config = game_engine_config(options);
    config.deterministic_clock = true;
    config.headless_screen = options.screen;
    return config;
}

}  // namespace

HeadlessSession::HeadlessSession(const HeadlessSessionOptions& options,
                                 std::optional<ReplayFeeder> replay)
    : engine_(session_config(options)),
      replay_(std::move(replay)),
      frame_time_(options.frame_time) {
    load_game(engine_, options);
}

void HeadlessSession::step() {
    // The script is read under the number of the frame about to run, so frame_ goes up only after
    // run_frame.
    if (replay_) feed_replay_frame(*replay_, frame_, engine_);
    engine_.run_frame(frame_time_);
    ++frame_;
}

}  // namespace nal
