#pragma once
// Caps the rendering height at 1024 pixels, once, when first active: a
// 2340 x 1080 screen renders at 2218 x 1024, a 1280 x 720 one keeps its
// size. Only the drawing size is capped; on a desktop the window mode (full
// screen or not) stays the user's choice, and a desktop window, where the
// smaller picture would only be stretched again, is not capped at all.
#include "engine/core/component.h"
#include "engine/device/display.h"

namespace nal {

inline constexpr int kMaxRenderHeight = 1024;  // pixels

class SetupResolution : public Component {
  public:
    void start() override;

    // The capped size for a screen: f = min(1024 / height, 1), then the
    // integer parts of f x width and f x height (exact: a capped height is 1024).
    static PixelSize capped_resolution(PixelSize screen);
};

}  // namespace nal
