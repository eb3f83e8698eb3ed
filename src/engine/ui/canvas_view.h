#pragma once
// Where interface elements land on the screen. Shared by drawing and by
// the hit tests of buttons and lists, so what you see is what you click.
// Screen points use the camera convention: pixels, origin bottom-left, y up.
#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/device/display.h"

namespace nal {

class Canvas;
class Camera;
class GameObject;
class Scene;
class UiRect;

// Maps world points of a canvas's tree to screen pixels.
class CanvasView {
  public:
    // A screen canvas fitted to a screen of this size.
    static CanvasView screen(const Canvas& canvas, PixelSize screen_size);
    // A world canvas seen through a camera.
    static CanvasView world(const Camera& camera, PixelSize screen_size);
    // One pixel per unit, origin at the screen's bottom-left corner.
    static CanvasView world_default() { return CanvasView(); }

    Vec2 to_screen(const Vec3& world) const;
    // Screen pixels per world unit.
    float pixels_per_unit() const { return pixels_per_unit_; }

  private:
    Vec2 origin_world_{0.0f};  // world point drawn at screen_origin_
    Vec2 screen_origin_{0.0f};
    float pixels_per_unit_ = 1.0f;
};

// Bottom-left, bottom-right, top-right, top-left corners of a rectangle in
// world space (before any flip of the transform).
std::array<Vec3, 4> rect_world_corners(const UiRect& rect);

struct PixelBox {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    bool contains(const Vec2& p) const {
        return p.x >= left && p.x < right && p.y >= bottom && p.y < top;
    }
    PixelBox intersect(const PixelBox& o) const;
    bool empty() const { return right <= left || top <= bottom; }
};

// The screen box of a rectangle (its four corners' bounds).
PixelBox rect_screen_box(const UiRect& rect, const CanvasView& view);

// The canvas an object belongs to: on itself or on the nearest parent.
Canvas* owning_canvas(const GameObject& object);

// Screen canvases to draw, back to front: running, outermost only (a canvas
// inside another draws as part of it), by sort order then creation.
std::vector<Canvas*> screen_canvases(const Scene& scene);

}  // namespace nal
