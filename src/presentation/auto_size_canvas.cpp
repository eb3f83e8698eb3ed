/*
 * Picks a scale from the drawing surface once in start, then reapplies canvas size and local scale
 * each frame from the values saved there.
 */
#include "presentation/auto_size_canvas.h"

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/device/display.h"
#include "engine/ui/ui_components.h"

namespace nal {

float AutoSizeCanvas::scale_for(float width, float height) {
    // 1200 x 1000 gives 1500 > 1200, so 0.75; 1500 x 1000 is exactly 3:2 and stays at 1.
    return height * 1.5f > width ? kNarrowScale : 1.0f;
}

void AutoSizeCanvas::start() {
    // The drawing surface's shape decides: on a desktop that is the window,
    // which is what the canvas covers.
    if (const Display* display = scene().services().display) {
        const PixelSize size = display->render_size();
        if (size.width > 0 && size.height > 0)
            scale = scale_for(static_cast<float>(size.width), static_cast<float>(size.height));
    }
    // Saved once so that update multiplies the original scale and the factor does not compound
    // from frame to frame.
    initScale = transform().local_scale();
    if (const Canvas* canvas = game_object().get_component<Canvas>())
        initSize = canvas->size.y / scale;
}

void AutoSizeCanvas::update(double /*dt*/) {
    Canvas* canvas = game_object().get_component<Canvas>();
    if (!canvas) return;
    if (const Camera* main = Camera::main(scene()))
        canvas->set_size(Vec2(main->aspect() * initSize, initSize));
    transform().set_local_scale(initScale * scale);
}

}  // namespace nal
