/*
 * Gives the interface elements their behaviour: a guaranteed rectangle, cached text layout, click
 * actions and scrolling. rect() relies on awake having run, and both Text and ScrollList size
 * themselves from it.
 */
#include "engine/ui/ui_components.h"

#include <algorithm>
#include <cstring>

#include "engine/core/game_object.h"
#include "engine/render/text_layout.h"

namespace nal {

void UiElement::awake() {
    if (!game_object().get_component<UiRect>()) game_object().add_component<UiRect>();
}

UiRect& UiElement::rect() const {
    return *game_object().get_component<UiRect>();
}

// The reference belongs to known_; a later call after the text, size or wrapping changed may
// replace that layout, so do not hold on to it.
const TextLayout& Text::layout() const {
    const float w = rect().size.x;
    const float wrap_width = wrap && w > 0.0f ? w : 0.0f;
    // Sizes compared as bits, as the shared table keys them.
    const auto same_bits = [](float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    // The text is compared last, so its characters are read only when both sizes match.
    if (!known_.layout || !same_bits(known_.font_size, font_size) ||
        !same_bits(known_.wrap_width, wrap_width) || known_.text != text) {
        known_.layout = shared_layout(
            text, font_size, wrap_width > 0.0f ? std::optional<float>(wrap_width) : std::nullopt);
        known_.text = text;
        known_.font_size = font_size;
        known_.wrap_width = wrap_width;
    }
    return *known_.layout;
}

float Text::preferred_width() const {
    return layout().width;
}
float Text::preferred_height() const {
    return layout().height;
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
    // Content 500 high in a window of 300 can scroll 200; content shorter than the window gives 0.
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
    // Set from the rest position, not the current one, so repeated calls do not add up.
    p.y = rest_y_ + scroll;
    c->transform().set_local_position(p);
}

}  // namespace nal
