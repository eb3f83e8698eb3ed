/*
 * Works out where canvases and their rectangles land in screen pixels. CanvasView::screen and
 * CanvasView::world each fix a world point, the screen centre it maps to and one scale for both
 * axes; to_screen applies these to the corners from rect_world_corners, and rect_screen_box takes
 * their bounds. screen_canvases selects and orders the canvases to draw, using owning_canvas to
 * spot nested ones.
 */
#include "engine/ui/canvas_view.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_components.h"

namespace nal {

CanvasView CanvasView::screen(const Canvas& canvas, PixelSize screen_size) {
    CanvasView v;
    const Vec3 p = canvas.transform().position();
    v.origin_world_ = Vec2(p.x, p.y);
    v.screen_origin_ =
        Vec2(static_cast<float>(screen_size.width), static_cast<float>(screen_size.height)) * 0.5f;
    // Only the height sets the scale, so a wider screen shows more at the sides. abs keeps the
    // scale positive for a canvas flipped in y.
    const float world_height = canvas.size.y * std::abs(canvas.transform().lossy_scale().y);
    // A 720-unit canvas at scale 1 on a 1080-pixel-high screen gives 1.5; a zero height falls back
    // to 1 and avoids the division.
    v.pixels_per_unit_ =
        world_height > 0.0f ? static_cast<float>(screen_size.height) / world_height : 1.0f;
    return v;
}

CanvasView CanvasView::world(const Camera& camera, PixelSize screen_size) {
    CanvasView v;
    const Vec3 eye = camera.transform().position();
    v.origin_world_ = Vec2(eye.x, eye.y);
    v.screen_origin_ =
        Vec2(static_cast<float>(screen_size.width), static_cast<float>(screen_size.height)) * 0.5f;
    // orthographic_size is half the visible height: 5 on a 1080-pixel-high screen gives 108 pixels
    // per unit.
    v.pixels_per_unit_ = camera.orthographic_size > 0.0f ? static_cast<float>(screen_size.height) /
                                                               (2.0f * camera.orthographic_size)
                                                         : 1.0f;
    return v;
}

Vec2 CanvasView::to_screen(const Vec3& world) const {
    return screen_origin_ + (Vec2(world.x, world.y) - origin_world_) * pixels_per_unit_;
}

std::array<Vec3, 4> rect_world_corners(const UiRect& rect) {
    // For pivot (0, 1) and size (100, 40), lo is (0, -40) and hi is (100, 0), so the top-left
    // corner sits at the object's position.
    const Vec2 lo = -rect.pivot * rect.size;
    const Vec2 hi = lo + rect.size;
    // One walk up the parents for the four corners (transform_point walks
    // for each): the same products, so the same corners.
    const Mat4 world = rect.transform().world_matrix();
    const auto at = [&world](float x, float y) { return Vec3(world * Vec4(x, y, 0.0f, 1.0f)); };
    return {at(lo.x, lo.y), at(hi.x, lo.y), at(hi.x, hi.y), at(lo.x, hi.y)};
}

PixelBox PixelBox::intersect(const PixelBox& o) const {
    // Boxes that do not overlap give right below left or top below bottom, which empty() reports.
    return {std::max(left, o.left), std::max(bottom, o.bottom), std::min(right, o.right),
            std::min(top, o.top)};
}

PixelBox rect_screen_box(const UiRect& rect, const CanvasView& view) {
    // Starts inverted so the first corner sets all sides; min and max keep left and bottom the
    // lower ones even for a flipped or rotated rectangle.
    PixelBox box{1e30f, 1e30f, -1e30f, -1e30f};
    for (const Vec3& c : rect_world_corners(rect)) {
        const Vec2 s = view.to_screen(c);
        box.left = std::min(box.left, s.x);
        box.right = std::max(box.right, s.x);
        box.bottom = std::min(box.bottom, s.y);
        box.top = std::max(box.top, s.y);
    }
    return box;
}

Canvas* owning_canvas(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (Canvas* c = o->get_component<Canvas>()) return c;
    return nullptr;
}

std::vector<Canvas*> screen_canvases(const Scene& scene) {
    std::vector<Canvas*> found;
    for (Component* c : scene.components()) {
        auto* canvas = dynamic_cast<Canvas*>(c);
        if (!canvas || canvas->world_space || !canvas->is_running()) continue;
        const GameObject* parent = canvas->game_object().parent();
        // Starts at the parent, since a search from the canvas's own object would find the canvas
        // itself.
        if (parent && owning_canvas(*parent)) continue;
        found.push_back(canvas);
    }
    // Must be stable: canvases with equal sort_order keep the order of scene.components().
    std::stable_sort(found.begin(), found.end(), [](const Canvas* a, const Canvas* b) {
        return a->sort_order < b->sort_order;
    });
    return found;
}

}  // namespace nal
