/*
 * Filters SDL's pointer events and queues the relevant ones on Input, with positions scaled to the
 * surface and y flipped. One finger at a time owns the pointer: its touch-down claims finger_, its
 * moves are matched against that id, and its lift frees the claim.
 */
#include "engine/input/sdl_pointer.h"

#include <SDL.h>

#include "engine/input/input.h"

namespace nal {

namespace {

// Window points (top-left origin) to surface pixels (bottom-left origin).
Vec2 from_window(float x, float y, PixelSize window, PixelSize surface) {
    // A window of zero size gets scale 1 instead of a division by zero. With an 800x600 window and
    // a 1600x1200 surface, the point (100, 50) becomes (200, 1100).
    const float sx = window.width > 0
                         ? static_cast<float>(surface.width) / static_cast<float>(window.width)
                         : 1.0f;
    const float sy = window.height > 0
                         ? static_cast<float>(surface.height) / static_cast<float>(window.height)
                         : 1.0f;
    return Vec2(x * sx, static_cast<float>(surface.height) - y * sy);
}

// Touch coordinates are fractions of the window.
Vec2 from_touch(float x, float y, PixelSize surface) {
    // On a 1600x1200 surface, a touch at (0.25, 0.25) becomes (400, 900).
    return Vec2(x * static_cast<float>(surface.width),
                (1.0f - y) * static_cast<float>(surface.height));
}

}  // namespace

bool SdlPointer::handle(const SDL_Event& event, PixelSize window, PixelSize surface) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return true;  // the touch comes on its own
            // Other buttons count as handled too, so the caller sees true though nothing is
            // queued.
            if (event.button.button != SDL_BUTTON_LEFT) return true;
            const Vec2 at = from_window(static_cast<float>(event.button.x),
                                        static_cast<float>(event.button.y), window, surface);
            if (event.type == SDL_MOUSEBUTTONDOWN)
                input_.queue_press(at);
            else
                input_.queue_release(at);
            return true;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
            input_.queue_move(from_window(static_cast<float>(event.motion.x),
                                          static_cast<float>(event.motion.y), window, surface));
            return true;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return true;
            input_.queue_wheel(static_cast<float>(event.wheel.y));
            return true;
        case SDL_FINGERDOWN:
            if (finger_) return true;  // a second finger is not the pointer
            finger_ = event.tfinger.fingerId;
            input_.queue_press(from_touch(event.tfinger.x, event.tfinger.y, surface));
            return true;
        case SDL_FINGERMOTION:
            if (finger_ && *finger_ == event.tfinger.fingerId)
                input_.queue_move(from_touch(event.tfinger.x, event.tfinger.y, surface));
            return true;
        case SDL_FINGERUP:
            // Without the id check, lifting a second finger would release the pointer while the
            // first is still down.
            if (!finger_ || *finger_ != event.tfinger.fingerId) return true;
            // The next finger to touch down can now become the pointer. One already resting on the
            // screen does not take over, since its moves fail the check above.
            finger_.reset();
            input_.queue_release(from_touch(event.tfinger.x, event.tfinger.y, surface));
            return true;
        default:
            return false;
    }
}

}  // namespace nal
