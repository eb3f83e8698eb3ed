#pragma once
// Draws one frame of a scene through an SDL renderer: the world through the
// main camera (back to front by depth), then the screen canvases, then the
// immediate-mode pass (on_gui). The window and the headless screenshots use
// this same class, so a screenshot shows exactly what the window shows.
//
// World items are shapes, lines and the elements of world canvases. Items
// with the same depth keep the order: shapes, lines, world canvases, each in
// creation order, so a run draws the same picture every time.
#include <cstdint>
#include <memory>

#include "engine/core/color.h"
#include "engine/device/display.h"

struct SDL_Renderer;

namespace nal {

class Scene;
class TextureCache;

struct FrameStats {
    int world_items = 0;      // shapes, lines and world canvas elements drawn
    int skipped_near = 0;     // at or in front of the near plane
    int interface_items = 0;  // elements of screen canvases drawn
};

class FrameRenderer {
  public:
    // Borrows the renderer; it must outlive this object.
    explicit FrameRenderer(SDL_Renderer* renderer);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // The laboratory's white.
    Color background{0.95f, 0.95f, 0.96f, 1.0f};

    // Draws the frame at the renderer's output size (the main camera is told
    // that size), running every on_gui once. Does not present.
    void draw(Scene& scene);

    // With skip_unchanged, a frame that would draw exactly what the last one
    // drew (a menu, a paused game) draws nothing: painted() is false and the
    // window keeps showing the last picture. invalidate() makes the next
    // frame draw (the window was exposed or resized, a screenshot is due).
    bool skip_unchanged = false;
    bool painted() const { return painted_; }
    void invalidate() { last_fingerprint_ = 0; }

    PixelSize output_size() const;
    const FrameStats& last_stats() const { return stats_; }
    SDL_Renderer* sdl_renderer() const { return renderer_; }

  private:
    struct Impl;
    SDL_Renderer* renderer_;
    std::unique_ptr<TextureCache> cache_;
    std::unique_ptr<Impl> impl_;
    FrameStats stats_;
    bool painted_ = false;
    std::uint64_t last_fingerprint_ = 0;  // 0: none (draw the next frame)
};

}  // namespace nal
