#include "engine/device/display.h"

#include <algorithm>

namespace nal {

void HeadlessDisplay::set_render_resolution(PixelSize size) {
    if (size.width <= 0 || size.height <= 0) {
        render_ = size_;
        return;
    }
    render_ = {std::min(size.width, size_.width), std::min(size.height, size_.height)};
}

}  // namespace nal
