/*
 * Holds an RGBA image in ordinary memory, with colours stored as 8-bit channels. Each write goes
 * through to_channel and raises version_, while id_ comes from a process-wide counter, so a cache
 * can key on the id and compare versions to learn when its copy is stale.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cmath>

namespace nal {

namespace {
std::atomic<std::uint64_t> next_texture_id{1};
}

std::uint8_t to_channel(float component) {
    const float c = std::clamp(component, 0.0f, 1.0f);
    // Rounds to nearest: 0.5 gives 127.5, stored as 128, so pixel returns about 0.502.
    return static_cast<std::uint8_t>(std::lround(c * 255.0f));
}

// Sizes below 1 become 1, so rgba_ holds at least one pixel.
Texture::Texture(int width, int height, Color fill_color)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      rgba_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4),
      id_(next_texture_id.fetch_add(1)) {
    fill(fill_color);
}

void Texture::set_pixel(int x, int y, Color color) {
    assert(x >= 0 && y >= 0 && x < width_ && y < height_);
    // Rows lie end to end, 4 bytes a pixel: in a width of 10, pixel (3, 2) starts at byte 92.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                           static_cast<std::size_t>(x)) *
                          4;
    rgba_[i] = to_channel(color.r);
    rgba_[i + 1] = to_channel(color.g);
    rgba_[i + 2] = to_channel(color.b);
    rgba_[i + 3] = to_channel(color.a);
    ++version_;
}

Color Texture::pixel(int x, int y) const {
    assert(x >= 0 && y >= 0 && x < width_ && y < height_);
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                           static_cast<std::size_t>(x)) *
                          4;
    return Color{rgba_[i] / 255.0f, rgba_[i + 1] / 255.0f, rgba_[i + 2] / 255.0f,
                 rgba_[i + 3] / 255.0f};
}

void Texture::fill(Color color) {
    const std::uint8_t c[4] = {to_channel(color.r), to_channel(color.g), to_channel(color.b),
                               to_channel(color.a)};
    for (std::size_t i = 0; i < rgba_.size(); i += 4)
        for (std::size_t k = 0; k < 4; ++k) rgba_[i + k] = c[k];
    ++version_;
}

}  // namespace nal
