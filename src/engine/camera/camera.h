#pragma once
// The orthographic side camera: it looks along +z from its position, with
// x to the right and y up. orthographic_size is half the visible height in
// world units; the aspect follows the drawing surface unless set.
//
// Coordinate systems: world (scene units); viewport (0,0) bottom-left to
// (1,1) top-right of the view; screen (pixels of the drawing surface, origin
// bottom-left, y up). In viewport and screen points, z is the depth: the
// distance in front of the camera along its view.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/device/display.h"

namespace nal {

class Scene;

class Camera : public Component {
  public:
    float orthographic_size = 5.0f;
    float near_clip = 0.3f;  // depths at or below this are not drawn
    float far_clip = 1000.0f;
    std::optional<float> aspect_override;
    // Pixel size of the surface the camera draws to; the engine keeps it
    // equal to the display's render size.
    PixelSize pixel_size{1280, 720};

    float aspect() const;
    // Half extents of the view in world units.
    Vec2 half_extents() const { return Vec2(orthographic_size * aspect(), orthographic_size); }

    Vec3 world_to_viewport(const Vec3& world) const;
    Vec3 viewport_to_world(const Vec3& viewport) const;
    Vec3 world_to_screen(const Vec3& world) const;
    Vec3 screen_to_world(const Vec3& screen) const;
    Vec3 viewport_to_screen(const Vec3& viewport) const;
    Vec3 screen_to_viewport(const Vec3& screen) const;

    // The camera of the object tagged kEngineMainCameraTag (the first active one).
    static Camera* main(const Scene& scene);
};

// The tag of the camera the engine draws with and sizes to the surface.
inline constexpr const char* kEngineMainCameraTag = "MainCamera";

}  // namespace nal
