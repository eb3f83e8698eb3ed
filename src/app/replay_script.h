#pragma once
// Scripted input for headless runs (nal --headless --replay FILE): a text
// file of one event per line; "#" starts a comment, blank lines are fine.
//
//   F press X Y           press the primary pointer in frame F at the world
//                         point (X, Y), converted with that frame's main camera
//   F press-screen PX PY  press at a screen pixel, origin at the top-left
//                         corner as in a screenshot
//
// F counts frames from 0; numbers use "." as the decimal separator whatever
// the locale. Every press is released in the next frame. A bad line is
// rejected with its line number.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/device/display.h"

namespace nal {

class Camera;
class Input;

class ReplayScriptError : public std::runtime_error {
public:
    ReplayScriptError(const std::string& source, int line, const std::string& message);
    int line() const { return line_; }

private:
    int line_;
};

struct ReplayPress {
    enum class Space { world, screen };
    std::int64_t frame = 0;
    Space space = Space::world;
    Vec2 point{0.0f};  // world units, or pixels from the top-left
    int line = 0;
};

struct ReplayScript {
    std::vector<ReplayPress> presses;  // by frame; same frame in file order

    // The presses of one frame (a range into presses).
    std::vector<const ReplayPress*> presses_in(std::int64_t frame) const;
};

// source names the script in error messages (the file name).
ReplayScript parse_replay_script(std::string_view text, const std::string& source);
// Throws ReplayScriptError for bad lines, std::runtime_error if unreadable.
ReplayScript load_replay_script(const std::filesystem::path& path);

// Where a press lands in the engine's screen convention (pixels of the
// surface, origin at the bottom-left). World points are converted with the
// frame's main camera; without one, ReplayScriptError.
Vec2 replay_screen_point(const ReplayPress& press, Camera* camera, PixelSize surface, const std::string& source);

// Plays a script into Input, one frame at a time, before that frame runs:
// the frame's presses, and the releases of the previous frame's presses.
class ReplayFeeder {
public:
    ReplayFeeder(ReplayScript script, std::string source) : script_(std::move(script)), source_(std::move(source)) {}
    void feed(std::int64_t frame, Input& input, Camera* camera, PixelSize surface);

private:
    ReplayScript script_;
    std::string source_;
    std::vector<Vec2> pending_releases_;
};

}  // namespace nal
