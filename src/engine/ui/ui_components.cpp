#include "engine/ui/ui_components.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/text_layout.h"

namespace nal {

void UiElement::awake() {
    if (!game_object().get_component<UiRect>()) game_object().add_component<UiRect>();
}

UiRect& UiElement::rect() const {
    return *game_object().get_component<UiRect>();
}

namespace {
std::shared_ptr<const TextLayout> layout_of(const Text& t) {
    const float w = t.rect().size.x;
    return shared_layout(t.text, t.font_size,
                         t.wrap && w > 0.0f ? std::optional<float>(w) : std::nullopt);
}
}  // namespace

float Text::preferred_width() const {
    return layout_of(*this)->width;
}
float Text::preferred_height() const {
    return layout_of(*this)->height;
}

void UiButton::click() {
    // A copy: an action may change the list (rebinding a menu button).
    const auto actions = actions_;
    for (const auto& a : actions)
        if (a) a();
}

void ScrollList::start() {
    if (GameObject* c = content.get()) {
        rest_y_ = c->transform().local_position().y;
        has_rest_ = true;
    }
    set_scroll(scroll);
}

float ScrollList::max_scroll() const {
    GameObject* c = content.get();
    if (!c) return 0.0f;
    const UiRect* content_rect = c->get_component<UiRect>();
    const float content_height = content_rect ? content_rect->size.y : 0.0f;
    return std::max(0.0f, content_height - rect().size.y);
}

void ScrollList::set_scroll(float value) {
    scroll = std::clamp(value, 0.0f, max_scroll());
    GameObject* c = content.get();
    if (!c) return;
    if (!has_rest_) {
        rest_y_ = c->transform().local_position().y;
        has_rest_ = true;
    }
    Vec3 p = c->transform().local_position();
    p.y = rest_y_ + scroll;
    c->transform().set_local_position(p);
}

}  // namespace nal
