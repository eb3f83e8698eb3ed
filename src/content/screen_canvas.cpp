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
    if (GameObject* camera = scene.find(kMainCameraName)) fit.camera = camera->handle();
    return object;
}

}  // namespace nal
