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

PixelSize capped_render_size(PixelSize output, PixelSize cap) {
    if (cap.width <= 0 || cap.height <= 0 || output.width <= 0 || output.height <= 0) return output;
    if (output.width <= cap.width && output.height <= cap.height) return output;
    // Scaled so that one axis meets the cap exactly, the other truncated;
    // of the two, the larger that fits. (One factor for both axes would lose
    // a pixel to rounding: 2340 x 1080 under 2218 x 1024 must give the cap.)
    auto scaled = [](std::int32_t v, std::int32_t to, std::int32_t from) {
        return std::max<std::int32_t>(
            1, static_cast<std::int32_t>(static_cast<std::int64_t>(v) * to / from));
    };
    const PixelSize by_height{scaled(output.width, cap.height, output.height), cap.height};
    const PixelSize by_width{cap.width, scaled(output.height, cap.width, output.width)};
    if (by_height.width <= cap.width &&
        (by_width.height > cap.height || by_height.width >= by_width.width))
        return by_height;
    return by_width;
}

}  // namespace nal
