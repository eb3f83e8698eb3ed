#include "player/touch_code_label.h"

#include "engine/ui/ui_components.h"

namespace nal {

void TouchCodeLabel::late_update(double /*dt*/) {
    Text* label = text.get();
    UiRect* rect = background.get();
    if (!label || !rect) return;
    // Laying out text costs a font pass; only redo it when the text changed.
    if (fitted_once_ && label->text == fitted_) return;
    fitted_ = label->text;
    fitted_once_ = true;
    const Vec2 size(label->preferred_width(), label->preferred_height());
    rect->set_size(size + 2.0f * margin);
    label->rect().set_size(size);
}

}  // namespace nal
