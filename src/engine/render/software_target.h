#pragma once
// A drawing surface in memory: SDL's software renderer on an RGBA surface.
// Headless runs draw a frame into it with the same FrameRenderer as the
// window and save it as a PNG; tests read its pixels.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/device/display.h"
#include "engine/render/frame_renderer.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace nal {

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba8&) const = default;
};

class SoftwareTarget {
  public:
    // Throws std::runtime_error when SDL cannot make the surface.
    explicit SoftwareTarget(PixelSize size);
    ~SoftwareTarget();
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    PixelSize size() const { return size_; }
    FrameRenderer& renderer() { return *renderer_; }
    void draw(Scene& scene) { renderer_->draw(scene); }

    // Pixel at (x, y) in screen convention: from the bottom-left corner.
    Rgba8 pixel(int x, int y) const;
    // Writes the surface as a PNG; false (logged) when it cannot.
    bool save_png(const std::filesystem::path& file) const;
    // The pixels themselves, for composing pictures (engine code only).
    SDL_Surface* surface() const { return surface_; }

  private:
    PixelSize size_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_renderer_ = nullptr;
    std::unique_ptr<FrameRenderer> renderer_;
};

// Writes a renderer's current picture (before it is presented) as a PNG.
bool save_renderer_png(SDL_Renderer* renderer, const std::filesystem::path& file);

// How far save_renderer_png_numbered counts before it gives up.
inline constexpr int kMaxNumberedPictures = 100000;
// Saves the renderer's picture as folder/STEM-N.png, N the first number whose
// name is free; returns that path, or an empty one when nothing was saved.
std::filesystem::path save_renderer_png_numbered(SDL_Renderer* renderer,
                                                 const std::filesystem::path& folder,
                                                 const std::string& stem);

}  // namespace nal
