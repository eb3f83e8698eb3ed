/*
 * Collects pointer, wheel and key events in a queue and folds them, in arrival order, into the
 * state of one frame. The queue methods only append, so the getters change nothing until
 * begin_frame() runs. Position and held state carry over from frame to frame; the other results
 * start afresh.
 */
#include "engine/input/input.h"

namespace nal {

void Input::queue_press(const Vec2& screen) {
    queue_.push_back({Event::Kind::press, screen, 0.0f});
}
void Input::queue_release(const Vec2& screen) {
    queue_.push_back({Event::Kind::release, screen, 0.0f});
}
void Input::queue_move(const Vec2& screen) {
    queue_.push_back({Event::Kind::move, screen, 0.0f});
}
void Input::queue_wheel(float steps) {
    queue_.push_back({Event::Kind::wheel, Vec2(0.0f), steps});
}

void Input::queue_key(Key key) {
    queue_.push_back({Event::Kind::key, Vec2(0.0f), 0.0f, key});
}

void Input::begin_frame() {
    pressed_this_frame_ = false;
    released_this_frame_ = false;
    press_consumed_ = false;
    wheel_this_frame_ = 0.0f;
    keys_this_frame_.reset();
    for (const Event& e : queue_) {
        switch (e.kind) {
            case Event::Kind::press:
                if (!pressed_this_frame_) press_position_ = e.position;
                pressed_this_frame_ = true;
                held_ = true;
                position_ = e.position;
                break;
            case Event::Kind::release:
                // A press and release in one batch leave both flags true and held_ false, so a
                // quick click is still seen.
                released_this_frame_ = true;
                held_ = false;
                position_ = e.position;
                break;
            case Event::Kind::move:
                position_ = e.position;
                break;
            case Event::Kind::wheel:
                // Steps add up: 1 and then -3 give -2.
                wheel_this_frame_ += e.wheel;
                break;
            case Event::Kind::key:
                keys_this_frame_.set(static_cast<std::size_t>(e.key));
                break;
        }
    }
    queue_.clear();
}

}  // namespace nal
