#pragma once
// Scripted input for headless runs (nal --headless --replay FILE): a text
// file of one event per line; "#" starts a comment, blank lines are fine.
//
//   F press X Y           press the primary pointer in frame F at the world
//                         point (X, Y), converted with that frame's main camera
//   F press-screen PX PY  press at a screen pixel, origin at the top-left
//                         corner as in a screenshot
//   F click NAME          click a button before frame F runs: the object NAME
//                         with a UiButton ("RetryButton", "MenuButton",
//                         "GoToGame"), or a menu line whose Text is NAME and
//                         whose child "ButtonButton" has the UiButton. NAME is
//                         the rest of the line, so it may hold spaces. The
//                         button must be shown and interactable then.
//   F dialog yes|no       from frame F on, the confirmation dialog answers
//                         with its positive (yes) or negative (no) button
//   F key NAME            a key goes down in frame F, as the window's keyboard
//                         gives it: up, down, left, right, page-up, page-down,
//                         home, end, return, f1, ?, r, m, -, +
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
#include "engine/input/keys.h"

namespace nal {

class Camera;
class HeadlessDialog;
class Input;
class Scene;
class UiButton;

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

struct ReplayClick {
    std::int64_t frame = 0;
    std::string name;  // an object name or a menu line's text
    int line = 0;
};

struct ReplayDialogAnswer {
    std::int64_t frame = 0;
    bool yes = false;
    int line = 0;
};

struct ReplayKey {
    std::int64_t frame = 0;
    Key key = Key::up;
    int line = 0;
};

struct ReplayScript {
    std::vector<ReplayPress> presses;        // by frame; same frame in file order
    std::vector<ReplayClick> clicks;         // by frame; same frame in file order
    std::vector<ReplayDialogAnswer> dialog;  // by frame; same frame in file order
    std::vector<ReplayKey> keys;             // by frame; same frame in file order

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
Vec2 replay_screen_point(const ReplayPress& press, Camera* camera, PixelSize surface,
                         const std::string& source);

// The button a click line names, or nullptr: an object of that name with a
// UiButton first, else a menu line (an object whose Text is name) with its
// child "ButtonButton". Among several, a shown and interactable one wins.
UiButton* find_replay_button(const Scene& scene, const std::string& name);

// Plays a script into Input, one frame at a time, before that frame runs:
// the frame's keys and presses, and the releases of the previous frame's
// presses.
class ReplayFeeder {
  public:
    ReplayFeeder(ReplayScript script, std::string source)
        : script_(std::move(script)), source_(std::move(source)) {}
    void feed(std::int64_t frame, Input& input, Camera* camera, PixelSize surface);
    // The frame's dialog answers, then its clicks (in file order). A click on
    // a missing, hidden or disabled button throws ReplayScriptError.
    void act(std::int64_t frame, Scene& scene, HeadlessDialog& dialog);
    // Adds a press to the script being played (a search trying moves). It
    // must not come before the script's last press, so the order holds.
    void add_press(const ReplayPress& press);
    const ReplayScript& script() const { return script_; }

  private:
    ReplayScript script_;
    std::string source_;
    std::vector<Vec2> pending_releases_;
};

}  // namespace nal
