#include "presentation/setup_resolution.h"

#include <cstdint>

#include "engine/core/scene.h"
#include "engine/device/device_services.h"

namespace nal {

PixelSize SetupResolution::capped_resolution(PixelSize screen) {
    if (screen.height <= kMaxRenderHeight) return screen;
    // f x size in whole numbers: in floating point, f x height lands just
    // below 1024 for thousands of heights and would truncate to 1023.
    const std::int64_t width =
        static_cast<std::int64_t>(screen.width) * kMaxRenderHeight / screen.height;
    return PixelSize{static_cast<std::int32_t>(width), kMaxRenderHeight};
}

void SetupResolution::start() {
    Services& services = scene().services();
    Display* display = services.display;
    if (!display && services.device) display = &services.device->display();
    if (!display || !display->render_cap_saves_work()) return;
    // A drawing-size cap only: full screen or not, and the refresh rate, are
    // left to the user's window (a phone build would also ask for full screen
    // and a preferred 15 Hz here).
    display->set_render_resolution(capped_resolution(display->screen_size()));
}

}  // namespace nal
