#include "game/menu_navigation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/ui_components.h"
#include "game/in_game_menu.h"

namespace nal {

namespace {

// The scroll bar: its width and the gap to the canvas's right edge, and the
// shortest thumb that is still easy to see (canvas units).
constexpr float kBarWidth = 8.0f;
constexpr float kBarMargin = 10.0f;
constexpr float kMinThumb = 32.0f;

UiButton* line_button(const GameObject& line) {
    GameObject* child = line.find_child("ButtonButton");
    return child != nullptr ? child->get_component<UiButton>() : nullptr;
}

bool pressable(const GameObject& line) {
    const UiButton* b = line_button(line);
    return line.active_self() && b != nullptr && b->is_running() && b->interactable;
}

// The lines that can be pressed, row by row from the top, left to right.
std::vector<GameObject*> pressable_lines(const InGameMenu& menu) {
    std::vector<GameObject*> lines;
    GameObject* container = menu.ScrollViewContainer.get();
    if (container == nullptr) return lines;
    for (const auto& child : container->children())
        if (pressable(*child)) lines.push_back(child.get());
    std::stable_sort(lines.begin(), lines.end(), [](GameObject* a, GameObject* b) {
        const Vec3 pa = a->transform().local_position();
        const Vec3 pb = b->transform().local_position();
        if (std::abs(pa.y - pb.y) > 1.0f) return pa.y > pb.y;
        return pa.x < pb.x;
    });
    return lines;
}

// Distance of a line's centre below the top of the list's content.
float depth_in_content(const GameObject& line) {
    const GameObject* container = line.parent();
    const float container_y =
        container != nullptr ? container->transform().local_position().y : 0.0f;
    return -(container_y + line.transform().local_position().y);
}

float row_of(const GameObject& line) {
    return std::round(-line.transform().local_position().y / kMenuRowHeight);
}

}  // namespace

void MenuNavigation::update(double /*dt*/) {
    InGameMenu* m = menu.get();
    const bool open = m != nullptr && m->menu_open();
    Input* input = scene().services().input;
    if (open && input != nullptr) {
        const std::vector<GameObject*> lines = pressable_lines(*m);
        // The pointer moving onto a line takes the focus there; a still
        // pointer leaves the keys in charge.
        GameObject* hovered = nullptr;
        for (GameObject* line : lines)
            if (line_button(*line)->hovered) hovered = line;
        if (hovered != hovered_line_.get()) {
            hovered_line_ = hovered != nullptr ? hovered->handle() : ObjectHandle();
            if (hovered != nullptr) focus_ = hovered->handle();
        }

        if (!lines.empty()) {
            const auto at = std::find(lines.begin(), lines.end(), focus_.get());
            const bool has_focus = at != lines.end();
            const long index = has_focus ? at - lines.begin() : -1;
            const long last = static_cast<long>(lines.size()) - 1;
            long next = index;
            ScrollList* l = list.get();
            const float window = l != nullptr ? l->rect().height() - kMenuBandHeight : 0.0f;
            const float page_rows = std::max(1.0f, std::floor(window / kMenuRowHeight));
            const bool down = input->key_pressed(Key::down) || input->key_pressed(Key::right);
            const bool up = input->key_pressed(Key::up) || input->key_pressed(Key::left);
            const bool page_down = input->key_pressed(Key::page_down);
            const bool page_up = input->key_pressed(Key::page_up);
            if (!has_focus) {
                // The first key shows the focus: on the first line, or the
                // last for End.
                if (down || up || page_down || page_up || input->key_pressed(Key::home)) next = 0;
            } else {
                if (down) next = std::min(index + 1, last);
                if (up) next = std::max(index - 1, 0L);
                if (page_down) {
                    // The first line a page further down, or the last one.
                    const float target = row_of(*lines[index]) + page_rows;
                    next = last;
                    for (long i = index; i <= last; ++i)
                        if (row_of(*lines[i]) >= target) {
                            next = i;
                            break;
                        }
                }
                if (page_up) {
                    const float target = row_of(*lines[index]) - page_rows;
                    next = 0;
                    for (long i = index; i >= 0; --i)
                        if (row_of(*lines[i]) <= target) {
                            next = i;
                            break;
                        }
                }
                if (input->key_pressed(Key::home)) next = 0;
            }
            if (input->key_pressed(Key::end)) next = last;
            if (next != index && next >= 0) {
                focus_ = lines[next]->handle();
                // The first and the last line take the list towards its
                // ends, as far as the focused line stays in sight.
                if (l != nullptr && next == 0) l->set_scroll(0.0f);
                if (l != nullptr && next == last) l->set_scroll(l->max_scroll());
                scroll_to_focus();
            }
            if (input->key_pressed(Key::enter) && focused() != nullptr && pressable(*focused()))
                line_button(*focused())->click();
        }
    }
    if (!open) {
        focus_ = ObjectHandle();
        hovered_line_ = ObjectHandle();
    }
    show_highlight(open);
    show_scroll_bar(open);
}

void MenuNavigation::scroll_to_focus() {
    ScrollList* l = list.get();
    GameObject* line = focused();
    if (l == nullptr || line == nullptr) return;
    const float half = 0.5f * line->get_component<UiRect>()->height();
    const float top = depth_in_content(*line) - half;
    const float bottom = depth_in_content(*line) + half;
    // The band covers the list's top: a line shows below it.
    if (top < l->scroll + kMenuBandHeight) l->set_scroll(top - kMenuBandHeight);
    if (bottom > l->scroll + l->rect().height()) l->set_scroll(bottom - l->rect().height());
}

void MenuNavigation::show_highlight(bool open) {
    GameObject* bar = highlight.get();
    if (bar == nullptr) return;
    GameObject* line = open ? focused() : nullptr;
    if (line == nullptr || !pressable(*line)) {
        if (bar->active_self()) bar->set_active(false);
        return;
    }
    const Vec3 container = line->parent()->transform().local_position();
    const Vec3 at = line->transform().local_position();
    // Just behind the line's text.
    bar->transform().set_local_position(Vec3(container.x + at.x, container.y + at.y, at.z));
    const UiRect* rect = line->get_component<UiRect>();
    if (UiRect* bar_rect = bar->get_component<UiRect>()) bar_rect->set_size(rect->size);
    if (!bar->active_self()) bar->set_active(true);
}

void MenuNavigation::show_scroll_bar(bool open) {
    GameObject* track = scroll_track.get();
    GameObject* thumb = scroll_thumb.get();
    ScrollList* l = list.get();
    const Canvas* canvas = static_canvas.get();
    if (track == nullptr || thumb == nullptr || l == nullptr || canvas == nullptr) return;
    const float range = l->max_scroll();
    const bool shown = open && range > 0.0f;
    if (track->active_self() != shown) track->set_active(shown);
    if (thumb->active_self() != shown) thumb->set_active(shown);
    if (!shown) return;
    // The groove runs from under the band to the bottom of the canvas.
    const float x = 0.5f * canvas->size.x - kBarMargin - 0.5f * kBarWidth;
    const float top = 0.5f * canvas->size.y - kMenuBandHeight;
    const float length = canvas->size.y - kMenuBandHeight;
    track->transform().set_local_position(Vec3(x, top, 0.0f));
    track->get_component<UiRect>()->set_size(Vec2(kBarWidth, length));
    const float window = l->rect().height();
    const float thumb_length = std::max(kMinThumb, length * window / (window + range));
    const float travel = length - thumb_length;
    thumb->transform().set_local_position(Vec3(x, top - travel * (l->scroll / range), 0.0f));
    thumb->get_component<UiRect>()->set_size(Vec2(kBarWidth, thumb_length));
}

}  // namespace nal
