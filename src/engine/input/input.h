#pragma once
// The primary pointer: the left mouse button or the first finger. Backends
// (the SDL window, a headless replay script) queue events between frames;
// the engine moves them into the frame's state before the frame runs, so
// every component of one frame sees the same input.
//
// Screen points are in pixels of the drawing surface, origin at the
// bottom-left corner, y up (the convention of the camera conversions).
#include <bitset>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/keys.h"

namespace nal {

class Input {
  public:
    // --- backends, between frames ---
    void queue_press(const Vec2& screen);    // primary pointer went down
    void queue_release(const Vec2& screen);  // primary pointer went up
    void queue_move(const Vec2& screen);     // pointer moved (held or hovering)
    void queue_wheel(float steps);           // mouse wheel, + = away from the user
    void queue_key(Key key);                 // a key went down (not its repeats)

    // --- engine, at the start of a frame ---
    void begin_frame();

    // --- components, during the frame ---
    // A press of the primary pointer began in this frame.
    bool primary_pressed() const { return pressed_this_frame_; }
    // Where it began (the first press, if several came in one frame).
    Vec2 primary_press_position() const { return press_position_; }
    bool primary_released() const { return released_this_frame_; }
    bool primary_held() const { return held_; }
    Vec2 pointer_position() const { return position_; }
    float wheel() const { return wheel_this_frame_; }
    // The key went down since the last frame.
    bool key_pressed(Key key) const { return keys_this_frame_.test(static_cast<std::size_t>(key)); }

    // A press that began this frame has been taken by the interface (a
    // button under it); world components should then ignore it.
    void consume_press() { press_consumed_ = true; }
    bool press_consumed() const { return press_consumed_; }

  private:
    struct Event {
        enum class Kind { press, release, move, wheel, key } kind;
        Vec2 position;
        float wheel;
        Key key = Key::up;
    };
    std::vector<Event> queue_;
    bool pressed_this_frame_ = false;
    bool released_this_frame_ = false;
    bool press_consumed_ = false;
    bool held_ = false;
    Vec2 press_position_{0.0f};
    Vec2 position_{0.0f};
    float wheel_this_frame_ = 0.0f;
    std::bitset<kKeyCount> keys_this_frame_;
};

}  // namespace nal
