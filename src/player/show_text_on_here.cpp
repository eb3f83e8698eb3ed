/*
 * Types a text out along one clock, count: below zero it has not started, up to wait_player it
 * waits, beyond that it types. start hides the canvas, and either start or the player's entry sets
 * the clock to zero. update then copies the full text from the display and shows ever longer
 * prefixes of it.
 */
#include "player/show_text_on_here.h"

#include <algorithm>
#include <cmath>

#include "common/scene_names.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_components.h"

namespace nal {
namespace {

bool is_continuation(unsigned char byte) {
    return (byte & 0xC0u) == 0x80u;
}

}  // namespace

std::size_t utf8_length(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char byte : text)
        if (!is_continuation(byte)) ++n;
    return n;
}

std::string utf8_prefix(const std::string& text, std::size_t n) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (is_continuation(static_cast<unsigned char>(text[i]))) continue;
        // This is the first byte of the code point after the n wanted ones, so the cut never
        // splits a multi-byte character.
        if (seen == n) return text.substr(0, i);
        ++seen;
    }
    return text;
}

GameObject* ShowTextOnHere::canvas() const {
    return game_object().find_child("Canvas");
}

Text* ShowTextOnHere::display() const {
    GameObject* c = canvas();
    GameObject* t = c ? c->find_child("Text") : nullptr;
    return t ? t->get_component<Text>() : nullptr;
}

void ShowTextOnHere::start() {
    if (!reveals()) return;
    if (GameObject* c = canvas()) c->set_active(false);
    if (animated && wait_player == 0.0f) count = 0.0f;
}

void ShowTextOnHere::on_trigger_enter(GameObject& other) {
    // A text with neither option is simply shown; the player changes nothing.
    if (reveals() && other.tag() == kPlayerTag && count < 0.0f) count = 0.0f;
}

void ShowTextOnHere::update(double dt) {
    if (!reveals()) return;
    Text* shown = display();
    if (count > wait_player) {
        if (GameObject* c = canvas()) c->set_active(true);
        const float typed = (count - wait_player) * kCharactersPerSecond;
        // 0.25 s past the wait gives 5 characters; the cap covers the last step, which may
        // overshoot the length.
        const float n = std::min(static_cast<float>(text_length_), typed);
        if (shown) shown->set_text(utf8_prefix(text, static_cast<std::size_t>(n)));
    } else if (count >= 0.0f && text.empty() && shown) {
        // Copied while the clock still waits, because set_text later overwrites the display with a
        // prefix.
        text = shown->text;
        text_length_ = utf8_length(text);
    }
    if (count >= 0.0f &&
        (count - wait_player) < static_cast<float>(text_length_) / kCharactersPerSecond)
        count += static_cast<float>(dt);
}

}  // namespace nal
