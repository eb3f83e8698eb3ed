/*
 * Makes the canvas that screen panels hang from and the coloured images put on it, each a new
 * child of the given parent. Nothing here looks for an existing child of the same name, so callers
 * must not build twice.
 */
#include "content/screen_canvas.h"

#include "common/scene_names.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_components.h"
#include "presentation/auto_size_canvas.h"

namespace nal {

GameObject& make_screen_canvas(GameObject& parent, const char* name, int sort_order) {
    Scene& scene = parent.scene();
    GameObject& object = scene.create_object(name, &parent);
    auto& canvas = object.add_component<Canvas>();
    canvas.world_space = false;
    canvas.size = Vec2(1280.0f, kScreenCanvasHeight);
    canvas.sort_order = sort_order;
    // Narrow screens draw the interface smaller; the canvas takes the camera's aspect.
    auto& fit = object.add_component<AutoSizeCanvas>();
    // Looked up this once: a canvas made before the main camera gets no camera to follow from
    // here.
    if (GameObject* camera = scene.find(kMainCameraName)) fit.camera = camera->handle();
    return object;
}

Image& add_image(Scene& scene, GameObject& parent, const char* name, Vec3 at, Vec2 size, Vec2 pivot,
                 const Color& color) {
    GameObject& object = scene.create_object(name, &parent);
    object.transform().set_local_position(at);
    auto& image = object.add_component<Image>();
    image.color = color;
    image.rect().pivot = pivot;
    image.rect().set_size(size);
    return image;
}

}  // namespace nal
