#pragma once
// The headless game as a steppable object: the engine built the way
// `nal --headless` builds it (data folder, seed, deterministic clock, the
// statistics address, the game scene, a preset level), fed by a replay
// script frame by frame. The headless driver and the solver both run the
// game through this class, so a script found by one plays the same in the
// other.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/game_start.h"
#include "app/replay_script.h"
#include "app/room_session.h"
#include "engine/runtime/engine.h"

namespace nal {

// The game's start (shared with the window driver) and the frame time.
struct HeadlessSessionOptions : GameStart {
    double frame_time = 1.0 / 60.0;  // seconds per frame
    PixelSize screen{1280, 720};     // the screen the game adapts to, in pixels
};

class HeadlessSession {
  public:
    // replay may be empty (no scripted input).
    HeadlessSession(const HeadlessSessionOptions& options, std::optional<ReplayFeeder> replay);

    // Runs the next frame: the script's input for it, then the frame.
    void step();
    // Frames run so far; the next step() runs this frame number.
    std::int64_t frame() const { return frame_; }
    double frame_time() const { return frame_time_; }

    Engine& engine() { return engine_; }
    Scene& scene() { return engine_.scene(); }
    // The script being played, or nullptr.
    ReplayFeeder* replay() { return replay_ ? &*replay_ : nullptr; }

  private:
    Engine engine_;
    std::optional<ReplayFeeder> replay_;
    double frame_time_;
    std::int64_t frame_ = 0;
};

}  // namespace nal
