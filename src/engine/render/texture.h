#pragma once
// A small RGBA image that game code owns and fills pixel by pixel (the fade
// overlay's single pixel, solid sprites). The frame renderer uploads it to
// the GPU side when its version changes, so setting a pixel every frame
// costs one upload of a few bytes.
#include <cstdint>
#include <vector>

#include "engine/core/color.h"

namespace nal {

class Texture {
  public:
    Texture(int width, int height, Color fill = kWhite);

    int width() const { return width_; }
    int height() const { return height_; }
    // Pixels are addressed from the top-left corner, as image files are.
    void set_pixel(int x, int y, Color color);
    Color pixel(int x, int y) const;
    void fill(Color color);

    // Rows top to bottom, 4 bytes per pixel: r, g, b, a.
    const std::vector<std::uint8_t>& rgba() const { return rgba_; }
    // Unique among all textures of the process; never reused.
    std::uint64_t id() const { return id_; }
    // Grows with every change of the pixels.
    std::uint64_t version() const { return version_; }

  private:
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
};

// 8-bit colour channel from a 0..1 component (clamped, rounded).
std::uint8_t to_channel(float component);

}  // namespace nal
