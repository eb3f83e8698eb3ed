#pragma once
// The immediate-mode drawing pass: after the world and the interface, every
// running component's on_gui gets this pass, in creation order. It draws
// straight onto the screen in pixels with the camera's convention (origin at
// the bottom-left corner, y up). On frames that are not drawn (headless runs
// without a screenshot) the pass still runs, so what a component advances in
// on_gui (a fade) advances the same way; its drawing calls then do nothing.
#include "engine/core/color.h"
#include "engine/device/display.h"

struct SDL_Renderer;

namespace nal {

class Scene;
class Texture;
class TextureCache;

struct ScreenRect {
    float x = 0.0f;  // left edge, pixels from the left
    float y = 0.0f;  // bottom edge, pixels from the bottom
    float width = 0.0f;
    float height = 0.0f;
};

class GuiPass {
  public:
    // A pass that draws nothing (frames nobody looks at).
    explicit GuiPass(PixelSize screen) : screen_(screen) {}
    GuiPass(PixelSize screen, SDL_Renderer* renderer, TextureCache* textures)
        : screen_(screen), renderer_(renderer), textures_(textures) {}

    PixelSize screen_size() const { return screen_; }
    int screen_width() const { return screen_.width; }
    int screen_height() const { return screen_.height; }
    bool drawing() const { return renderer_ != nullptr; }

    // The texture stretched over rect, its opacity blended.
    void draw_texture(const ScreenRect& rect, const Texture& texture);
    void draw_rect(const ScreenRect& rect, const Color& color);

  private:
    PixelSize screen_;
    SDL_Renderer* renderer_ = nullptr;
    TextureCache* textures_ = nullptr;
};

// Calls on_gui of every running component of the scene with pass.
void run_gui_pass(Scene& scene, GuiPass& pass);

}  // namespace nal
