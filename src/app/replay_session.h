#pragma once
// A replay script and a trace around any engine's frame loop, so the window
// plays a script the way the headless driver does: the script's input goes
// in before a frame runs, the trace line is written after it, and a frame
// limit ends the run. The drivers keep their own clocks and surfaces.
#include <cstdint>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/replay_script.h"
#include "app/trace_writer.h"

namespace nal {

class Engine;
class Scene;

// Feeds frame `frame` of a script into the engine: its dialog answers and
// clicks, then its presses. World points are placed with the main camera as
// the frame starts (where the last frame left it) and at the display's
// render size, the size the game is laid out at. The headless dialog takes the answers: a script
// cannot press the buttons of a native message box.
void feed_replay_frame(ReplayFeeder& replay, std::int64_t frame, Engine& engine);

class ReplaySession {
  public:
    // Reads --replay, opens --trace and takes --frames (negative: no limit).
    // Throws ReplayScriptError for a bad script and std::runtime_error for a
    // file that cannot be read or written, before any frame runs.
    explicit ReplaySession(const CommandLine& options);

    bool replaying() const { return replay_.has_value(); }
    // The frame limit was reached: the run should end now.
    bool finished() const { return limit_ >= 0 && frame_ >= limit_; }
    // Frames run so far; the next frame has this number.
    std::int64_t frame() const { return frame_; }

    // Before the engine runs the next frame.
    void before_frame(Engine& engine);
    // After it ran; frame_time is the delta (seconds) the frame was given.
    void after_frame(const Scene& scene, double frame_time);

    // The run's exit code: 1 when the trace could not be written in full
    // (a full disk, say), which is said on stderr; else 0.
    int finish() const;

  private:
    std::optional<ReplayFeeder> replay_;
    std::optional<TraceWriter> trace_;
    std::string trace_path_;
    std::int64_t limit_ = -1;
    std::int64_t frame_ = 0;
};

}  // namespace nal
