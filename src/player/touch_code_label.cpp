#include "player/touch_code_label.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_components.h"

namespace nal {

void TouchCodeLabel::late_update(double /*dt*/) {
    Text* label = text.get();
    UiRect* rect = background.get();
    if (!label || !rect) return;
    // The background shows only with a text to carry: a hidden or cleared
    // label leaves no empty patch in the room.
    const bool shown = label->enabled() && !label->text.empty();
    if (auto* paper = rect->game_object().get_component<Image>()) paper->set_enabled(shown);
    // Laying out text costs a font pass; only redo it when the text changed.
    if (fitted_once_ && label->text == fitted_) return;
    fitted_ = label->text;
    fitted_once_ = true;
    if (label->text.empty()) {
        rect->set_size(Vec2(0.0f));
        return;
    }
    const Vec2 size(label->preferred_width(), label->preferred_height());
    rect->set_size(size + 2.0f * margin);
    label->rect().set_size(size);
}

}  // namespace nal
