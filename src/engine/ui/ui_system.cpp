/*
 * Turns the primary pointer and the wheel into button hovers, clicks and list scrolling. A press
 * is resolved once by walking the screen canvases, and what it found stays in pressed_ and
 * dragging_ until the release, so a drag keeps its list even when the pointer leaves it. While the
 * pointer is held, the list scrolls by the movement since the last frame. A release clicks only if
 * a second walk finds the same button again.
 */
#include "engine/ui/ui_system.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/device/display.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_view.h"
#include "engine/ui/ui_components.h"

namespace nal {

namespace {

// Walks one canvas depth first, parent before children, and overwrites its result at each match,
// so the last one visited is kept. Button and list are recorded separately: a button inside a list
// yields both, which lets one press become either a click or a drag.
struct HitWalk {
    Vec2 point;
    CanvasView view;
    ComponentHandle<UiButton> button;
    ComponentHandle<ScrollList> list;
    float list_scale = 1.0f;

    void visit(GameObject& o, const PixelBox& clip) {
        if (!o.active_in_hierarchy()) return;
        PixelBox inner = clip;
        if (auto* list = o.get_component<ScrollList>(); list && list->is_running()) {
            // Narrows the clip for the whole subtree, so a row scrolled out of the list's box
            // cannot be hit even where its own rect contains the point.
            inner = clip.intersect(rect_screen_box(list->rect(), view));
            if (inner.contains(point)) {
                this->list = o.component_handle<ScrollList>();
                list_scale = std::abs(o.transform().lossy_scale().y);
            }
        }
        if (auto* b = o.get_component<UiButton>(); b && b->is_running() && b->interactable) {
            if (inner.contains(point) && rect_screen_box(b->rect(), view).contains(point))
                button = o.component_handle<UiButton>();
        }
        for (const auto& child : o.children()) visit(*child, inner);
    }
};

PixelSize screen_of(const Scene& scene) {
    Display* d = const_cast<Scene&>(scene).services().display;
    return d ? d->render_size() : PixelSize{1280, 720};
}

}  // namespace

UiSystem::Hit UiSystem::hit_test(const Vec2& screen) const {
    Hit hit;
    const PixelSize size = screen_of(scene_);
    const PixelBox everything{-1e30f, -1e30f, 1e30f, 1e30f};
    for (Canvas* canvas : screen_canvases(scene_)) {
        HitWalk walk{screen, CanvasView::screen(*canvas, size), {}, {}, 1.0f};
        walk.visit(canvas->game_object(), everything);
        if (walk.button) hit.button = walk.button;
        if (walk.list) {
            hit.list = walk.list;
            // With 2 pixels per unit and a list scale of 1.5 this is 3, so a drag of 30 pixels
            // scrolls by 10 units.
            hit.list_pixels_per_unit = walk.view.pixels_per_unit() * walk.list_scale;
        }
    }
    return hit;
}

void UiSystem::track_hover(const Vec2& pointer) {
    // Only when the pointer moved: a walk over every canvas each frame
    // would be spent on a still mouse.
    if (pointer == hover_position_) return;
    hover_position_ = pointer;
    const ComponentHandle<UiButton> now = hit_test(pointer).button;
    if (now.get() == hovered_.get()) return;
    if (UiButton* old = hovered_.get()) old->hovered = false;
    hovered_ = now;
    if (UiButton* b = hovered_.get()) b->hovered = true;
}

void UiSystem::on_input() {
    Input* input = scene_.services().input;
    if (!input) return;

    if (input->primary_pressed()) {
        const Vec2 p = input->primary_press_position();
        const Hit hit = hit_test(p);
        pressed_ = hit.button;
        dragging_ = hit.list;
        drag_pixels_per_unit_ = hit.list_pixels_per_unit;
        press_position_ = last_position_ = p;
        moved_ = false;
        if (pressed_ || dragging_) input->consume_press();
    }

    const Vec2 now = input->pointer_position();
    track_hover(now);
    // The release frame counts too, so a jump past the threshold in that very frame still scrolls
    // and still cancels the click.
    if (dragging_ && (input->primary_held() || input->primary_released())) {
        if (glm::length(now - press_position_) > kDragThreshold) moved_ = true;
        if (moved_ && drag_pixels_per_unit_ > 0.0f) {
            // Dragging up (screen y grows) pulls the content up: scroll grows.
            ScrollList* list = dragging_.get();
            list->set_scroll(list->scroll + (now.y - last_position_.y) / drag_pixels_per_unit_);
        }
        // Follows the pointer below the threshold as well, so the list does not jump by the pixels
        // spent before the drag began.
        last_position_ = now;
    }

    if (input->wheel() != 0.0f) {
        if (ComponentHandle<ScrollList> list = hit_test(now).list) {
            // A notch away from the user shows what is above: the content moves down.
            list->set_scroll(list->scroll - input->wheel() * list->wheel_step);
        }
    }

    if (input->primary_released()) {
        if (pressed_ && !moved_) {
            const Hit hit = hit_test(now);
            if (hit.button.get() == pressed_.get()) pressed_->click();
        }
        pressed_.reset();
        dragging_.reset();
    }
}

}  // namespace nal
