#pragma once
// The immediate-mode drawing pass: after the world and the interface, every
// running component's on_gui gets this pass, in creation order. It draws
// straight onto the screen in pixels with the camera's convention (origin at
// the bottom-left corner, y up). On frames that are not drawn (headless runs
// without a screenshot) the pass still runs, so what a component advances in
// on_gui (a fade) advances the same way; its drawing calls then do nothing.
#include <vector>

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

// One drawing call of a pass, kept to be drawn after the pass (so the frame
// renderer can tell whether anything changed before it draws at all).
struct GuiOp {
    ScreenRect rect;
    const Texture* texture = nullptr;  // a texture, else a rectangle of color
    Color color;
};

class GuiPass {
  public:
    // A pass that draws nothing (frames nobody looks at).
    explicit GuiPass(PixelSize screen) : screen_(screen) {}
    GuiPass(PixelSize screen, SDL_Renderer* renderer, TextureCache* textures)
        : screen_(screen), renderer_(renderer), textures_(textures) {}
    // A pass that keeps its drawing calls in ops instead.
    GuiPass(PixelSize screen, std::vector<GuiOp>* ops) : screen_(screen), ops_(ops) {}

    PixelSize screen_size() const { return screen_; }
    int screen_width() const { return screen_.width; }
    int screen_height() const { return screen_.height; }
    bool drawing() const { return renderer_ != nullptr || ops_ != nullptr; }
    // Draws a kept call.
    void draw(const GuiOp& op);

    // The texture stretched over rect, its opacity blended.
    void draw_texture(const ScreenRect& rect, const Texture& texture);
    void draw_rect(const ScreenRect& rect, const Color& color);

  private:
    PixelSize screen_;
    SDL_Renderer* renderer_ = nullptr;
    TextureCache* textures_ = nullptr;
    std::vector<GuiOp>* ops_ = nullptr;
};

// Calls on_gui of every running component of the scene with pass.
void run_gui_pass(Scene& scene, GuiPass& pass);

}  // namespace nal
