/*
 * Converts points between world, viewport and screen, with the viewport as the middle step for
 * both directions between world and screen. The view is a box centred on the camera's position,
 * sized by half_extents(); the transform's rotation and scale play no part. Depth is an offset
 * from the eye's z and passes through the screen steps unchanged.
 */
#include "engine/camera/camera.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace nal {

float Camera::aspect() const {
    if (aspect_override) return *aspect_override;
    if (pixel_size.height <= 0) return 1.0f;
    return static_cast<float>(pixel_size.width) / static_cast<float>(pixel_size.height);
}

Vec3 Camera::world_to_viewport(const Vec3& world) const {
    const Vec3 eye = transform().position();
    const Vec2 half = half_extents();
    // With size 5 the view is 10 units high, so a point 5 above the eye gives 5 / 10 + 0.5 = 1,
    // the top edge.
    return Vec3((world.x - eye.x) / (2.0f * half.x) + 0.5f,
                (world.y - eye.y) / (2.0f * half.y) + 0.5f, world.z - eye.z);
}

Vec3 Camera::viewport_to_world(const Vec3& viewport) const {
    const Vec3 eye = transform().position();
    const Vec2 half = half_extents();
    return Vec3(eye.x + (viewport.x - 0.5f) * 2.0f * half.x,
                eye.y + (viewport.y - 0.5f) * 2.0f * half.y, eye.z + viewport.z);
}

Vec3 Camera::viewport_to_screen(const Vec3& viewport) const {
    return Vec3(viewport.x * static_cast<float>(pixel_size.width),
                viewport.y * static_cast<float>(pixel_size.height), viewport.z);
}

Vec3 Camera::screen_to_viewport(const Vec3& screen) const {
    // A surface without pixels divides by 1 instead of 0.
    const float w = pixel_size.width > 0 ? static_cast<float>(pixel_size.width) : 1.0f;
    const float h = pixel_size.height > 0 ? static_cast<float>(pixel_size.height) : 1.0f;
    return Vec3(screen.x / w, screen.y / h, screen.z);
}

Vec3 Camera::world_to_screen(const Vec3& world) const {
    return viewport_to_screen(world_to_viewport(world));
}
Vec3 Camera::screen_to_world(const Vec3& screen) const {
    return viewport_to_world(screen_to_viewport(screen));
}

Camera* Camera::main(const Scene& scene) {
    for (GameObject* o : scene.find_all_with_tag(kEngineMainCameraTag))
        if (Camera* c = o->get_component<Camera>(); c && c->enabled()) return c;
    return nullptr;
}

}  // namespace nal
