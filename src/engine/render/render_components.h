#pragma once
// World drawing components. The frame renderer draws every enabled one on an
// active object through the main camera, back to front by depth (world z:
// larger z is farther away). Anything whose centre lies at or in front of
// the camera's near plane is not drawn: that is how a door moved onto the
// camera plane (z = -10) disappears.
//
// Shapes are drawn as their outline in the x-y plane of the object's world
// matrix, so rotation about z, stretching (a wall of scale 1001) and flips
// (negative x scale) all follow the transform.
#include <array>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace nal {

class ShapeRenderer : public Component {
  public:
    enum class Shape {
        box,     // the size box seen from the side
        sphere,  // a disc of diameter size.x (times the largest scale axis)
        prism,   // slope: right triangle filling the lower-left half of the size box
        quad,    // a flat rectangle (zones, panels)
    };

    Shape shape = Shape::box;
    Vec3 size{1.0f};       // own units, before the object's scale
    Vec3 center{0.0f};     // offset in own units
    Color color = kWhite;  // material colour; opacity below 1 blends
    // The laboratory look: dark edges around light walls.
    bool outline = false;
    Color outline_color{0.13f, 0.14f, 0.16f, 1.0f};
    float outline_pixels = 2.0f;

    void set_color(const Color& c) { color = c; }
};

// A straight line between two points. With world_space the points are world
// positions; otherwise they are in the object's own frame.
class LineRenderer : public Component {
  public:
    std::array<Vec3, 2> points{Vec3(0.0f), Vec3(0.0f)};
    bool world_space = true;
    float width = 0.05f;  // world units; never thinner than one pixel
    Color color = kBlack;

    void set_position(int index, const Vec3& p) { points.at(static_cast<std::size_t>(index)) = p; }
    // Ends in world space, whatever world_space says.
    std::array<Vec3, 2> world_points() const;
};

}  // namespace nal
