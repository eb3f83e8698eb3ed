#pragma once
// Keeps the panel behind a text exactly as large as the text, every frame
// (map texts type themselves out, so their size changes while shown): the
// text's preferred size times its local scale, plus 20 x 10 canvas units of
// margin; nothing at all for an empty text. A comment-style text (first
// character "/") loses the panel's image for good.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/ui_components.h"

namespace nal {

class AutoAdaptativeTextBackground : public Component {
  public:
    // The rectangle of the panel, set in the object template. The panel's
    // Image (on the same object) is what gets switched off.
    ComponentHandle<UiRect> background;

    // Runs after the frame's texts changed, so the panel matches what is drawn.
    void late_update(double dt) override;

    inline static constexpr float kMarginX = 20.0f;
    inline static constexpr float kMarginY = 10.0f;
};

}  // namespace nal
