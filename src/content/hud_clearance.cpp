/*
 * Works in screen pixels each frame: it collects the boxes of the visible world-canvas texts, puts
 * every HUD group back at its resting height, measures the group as one united box and searches
 * for the vertical shift that clears the texts. start() must have recorded the groups and their
 * resting heights first. Since each frame begins again from those heights, shifts never add up and
 * a group returns by itself once nothing is in its way.
 */
#include "content/hud_clearance.h"

#include <algorithm>
#include <optional>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/device/display.h"
#include "engine/ui/canvas_view.h"
#include "engine/ui/ui_components.h"

namespace nal {

namespace {

PixelBox unite(const PixelBox& a, const PixelBox& b) {
    return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right),
            std::max(a.top, b.top)};
}

bool overlaps(const PixelBox& a, const PixelBox& b) {
    return !a.intersect(b).empty();
}

// The screen box of what an element draws, if it draws anything.
std::optional<PixelBox> drawn_box(const GameObject& object, const CanvasView& view) {
    if (!object.active_in_hierarchy()) return std::nullopt;
    const UiRect* rect = object.get_component<UiRect>();
    // Rejecting a rectangle without area also protects the divisions by its size below.
    if (rect == nullptr || rect->size.x <= 0.0f || rect->size.y <= 0.0f) return std::nullopt;
    const Text* text = object.get_component<Text>();
    const Image* image = object.get_component<Image>();
    // When an object has both a text and an image, the text alone decides: an empty or disabled
    // one means no box, even if the image is enabled.
    if (text != nullptr && (!text->enabled() || text->text.empty())) return std::nullopt;
    if (text == nullptr && (image == nullptr || !image->enabled())) return std::nullopt;
    const PixelBox r = rect_screen_box(*rect, view);
    if (text == nullptr) return r;
    // A text draws its lines only, placed in its rectangle by its alignment;
    // the rest of a tall rectangle hides nothing.
    const float sx = (r.right - r.left) / rect->size.x;
    const float sy = (r.top - r.bottom) / rect->size.y;
    // Preferred sizes are in canvas units, so they are scaled to pixels and capped at the
    // rectangle. A 200 unit wide rectangle covering 300 pixels gives a scale of 1.5; a text 80
    // units wide then takes 120 pixels, and centred in 0 to 300 it spans 90 to 210.
    const float w = std::min(text->preferred_width() * sx, r.right - r.left);
    const float h = std::min(text->preferred_height() * sy, r.top - r.bottom);
    PixelBox b = r;
    switch (text->h_align) {
        case Text::HAlign::left:
            b.right = r.left + w;
            break;
        case Text::HAlign::center:
            b.left = 0.5f * (r.left + r.right - w);
            b.right = b.left + w;
            break;
        case Text::HAlign::right:
            b.left = r.right - w;
            break;
    }
    switch (text->v_align) {
        case Text::VAlign::top:
            b.bottom = r.top - h;
            break;
        case Text::VAlign::middle:
            b.bottom = 0.5f * (r.bottom + r.top - h);
            b.top = b.bottom + h;
            break;
        case Text::VAlign::bottom:
            b.top = r.bottom + h;
            break;
    }
    return b;
}

}  // namespace

// A name the scene lacks is skipped, and its handle and height are pushed together so both lists
// keep the same indexes. The group itself is stored even when empty, because top_shift and
// bottom_shift read groups 0 and 1 by position.
void HudClearance::start() {
    const auto group = [this](std::initializer_list<const char*> names, float direction) {
        Group g;
        g.direction = direction;
        for (const char* name : names)
            if (GameObject* object = scene().find(name)) {
                g.objects.push_back(object->handle());
                g.rest_y.push_back(object->transform().local_position().y);
            }
        groups_.push_back(std::move(g));
    };
    group({"ChapterText", "LevelText", "ChapterTextBg", "LevelTextBg"}, -1.0f);
    group({"LevelTimeTextRow", "IterationTimeTextRow", "TotalTimeTextRow"}, +1.0f);
}

void HudClearance::late_update(double /*dt*/) {
    Scene& s = scene();
    Display* display = s.services().display;
    const Camera* camera = Camera::main(s);
    if (display == nullptr || camera == nullptr) return;
    const PixelSize size = display->render_size();

    // The cache holds raw pointers, so it must be rebuilt before use whenever the component count
    // of changes moves on. The all-ones starting value makes the first frame scan.
    if (s.component_changes() != texts_seen_) {
        texts_.clear();
        for (Component* c : s.components())
            if (const auto* text = dynamic_cast<const Text*>(c)) texts_.push_back(text);
        texts_seen_ = s.component_changes();
    }
    // The room's texts on screen: those of world canvases.
    std::vector<PixelBox> texts;
    const CanvasView world = CanvasView::world(*camera, size);
    for (const Text* text : texts_) {
        if (!text->is_running()) continue;
        const Canvas* canvas = owning_canvas(text->game_object());
        if (canvas == nullptr || !canvas->world_space) continue;
        if (const std::optional<PixelBox> box = drawn_box(text->game_object(), world))
            texts.push_back(*box);
    }

    for (Group& g : groups_) {
        g.shift = 0.0f;
        std::optional<PixelBox> box;
        float pixels_per_unit = 1.0f;
        for (std::size_t i = 0; i < g.objects.size(); ++i) {
            // The object may have been destroyed since start(), so the handle is resolved anew and
            // checked each time.
            GameObject* object = g.objects[i].get();
            if (object == nullptr) continue;
            Vec3 p = object->transform().local_position();
            // Back to rest before measuring; otherwise last frame's shift would be part of the
            // box, and the group would swing between its two places.
            p.y = g.rest_y[i];
            object->transform().set_local_position(p);
            const Canvas* canvas = owning_canvas(*object);
            if (canvas == nullptr) continue;
            const CanvasView view = CanvasView::screen(*canvas, size);
            // The last object with a canvas sets the scale for the whole group, so the objects of
            // a group need canvases of equal scale.
            pixels_per_unit = view.pixels_per_unit();
            // A row's own object draws nothing: its text and panel below it do.
            const auto add = [&](const GameObject& part, const auto& self) -> void {
                if (auto b = drawn_box(part, view)) box = box ? unite(*box, *b) : *b;
                for (const auto& child : part.children()) self(*child, self);
            };
            // The lambda is handed to itself so that it can recurse through the children.
            add(*object, add);
        }
        if (!box || pixels_per_unit <= 0.0f) continue;
        // Away from every text it would cover; a move may uncover the next
        // text, so a few rounds.
        float shift = 0.0f;  // pixels
        // The shift only grows, and the loop ends early once nothing overlaps. After the fourth
        // round the shift reached so far is used, even if another text is still covered.
        for (int round = 0; round < 4; ++round) {
            PixelBox moved = *box;
            moved.bottom += g.direction * shift;
            moved.top += g.direction * shift;
            float more = 0.0f;
            for (const PixelBox& t : texts) {
                if (!overlaps(moved, t)) continue;
                // The largest move needed wins. Going down, a group from 900 to 1000 over a text
                // whose bottom is 880 moves 1000 - 880 + 6 = 126, so its top ends at 874. Going
                // up, a group with its bottom at 20 under a text top of 120 moves 106, to 126.
                more = std::max(more, g.direction < 0.0f ? moved.top - t.bottom + kGap
                                                         : t.top + kGap - moved.bottom);
            }
            if (more <= 0.0f) break;
            shift += more;
        }
        if (shift <= 0.0f) continue;
        // Back to canvas units for the local positions: 126 pixels at 2 pixels per unit is 63
        // units. All objects of the group move by this one amount, which keeps their spacing.
        g.shift = shift / pixels_per_unit;
        for (std::size_t i = 0; i < g.objects.size(); ++i)
            if (GameObject* object = g.objects[i].get()) {
                Vec3 p = object->transform().local_position();
                p.y = g.rest_y[i] + g.direction * g.shift;
                object->transform().set_local_position(p);
            }
    }
}

void add_hud_clearance(GameObject& level) {
    level.add_component<HudClearance>();
}

}  // namespace nal
