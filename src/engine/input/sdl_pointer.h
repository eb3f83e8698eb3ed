#pragma once
// Turns SDL's mouse and touch events into primary-pointer events of Input:
// the left mouse button, or the first finger that touches the screen.
// Mouse events that SDL synthesises from touches are ignored, or one touch
// would push twice; fingers after the first are ignored until it lifts.
//
// SDL gives mouse positions in window points (top-left origin) and touches
// in 0..1 of the window; Input wants pixels of the drawing surface with the
// origin at the bottom-left.
#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "engine/device/display.h"

union SDL_Event;

namespace nal {

class Input;

class SdlPointer {
  public:
    explicit SdlPointer(Input& input) : input_(input) {}

    // window: the window's size in points; surface: the render output in
    // pixels (larger on high-density screens). Returns true if the event
    // was a pointer event (used or deliberately ignored).
    bool handle(const SDL_Event& event, PixelSize window, PixelSize surface);

  private:
    Input& input_;
    std::optional<std::int64_t> finger_;  // the finger that is the pointer
};

}  // namespace nal
