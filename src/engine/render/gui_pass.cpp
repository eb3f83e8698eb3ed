/*
 * Draws immediate-mode rectangles and textures onto the screen, or queues them as GuiOps. A pass
 * built with ops only records, and each op can later be replayed through draw on a pass that has a
 * renderer. With neither, the calls do nothing while on_gui still runs.
 */
#include "engine/render/gui_pass.h"

#include <SDL2/SDL.h>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"

namespace nal {

namespace {
// SDL measures y down from the top, so the rectangle's top edge is needed: on a screen 600 pixels
// high, y 10 with height 50 becomes 540.
SDL_FRect to_sdl(const ScreenRect& r, int screen_height) {
    return SDL_FRect{r.x, static_cast<float>(screen_height) - r.y - r.height, r.width, r.height};
}
}  // namespace

void GuiPass::draw(const GuiOp& op) {
    if (op.texture)
        draw_texture(op.rect, *op.texture);
    else
        draw_rect(op.rect, op.color);
}

void GuiPass::draw_texture(const ScreenRect& rect, const Texture& texture) {
    if (ops_) {
        // Only the pointer is kept, so the texture must outlive the queued op.
        ops_->push_back({rect, &texture, {}});
        return;
    }
    if (!renderer_ || !textures_) return;
    const CachedTexture t = textures_->texture(texture);
    if (!t.texture) return;
    // SDL keeps these factors on the shared cached texture, so an earlier tint would otherwise
    // show here.
    SDL_SetTextureColorMod(t.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(t.texture, 255);
    const SDL_FRect dst = to_sdl(rect, screen_.height);
    SDL_RenderCopyF(renderer_, t.texture, nullptr, &dst);
}

void GuiPass::draw_rect(const ScreenRect& rect, const Color& color) {
    if (ops_) {
        ops_->push_back({rect, nullptr, color});
        return;
    }
    if (!renderer_) return;
    SDL_SetRenderDrawBlendMode(renderer_,
                               color.a < 1.0f ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, to_channel(color.r), to_channel(color.g), to_channel(color.b),
                           to_channel(color.a));
    const SDL_FRect dst = to_sdl(rect, screen_.height);
    SDL_RenderFillRectF(renderer_, &dst);
}

void run_gui_pass(Scene& scene, GuiPass& pass) {
    // Index loop over the count at the start: components an on_gui creates
    // wait for the next pass.
    const auto& components = scene.components();
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components[i];
        if (c && c->started() && c->is_running()) c->on_gui(pass);
    }
}

}  // namespace nal
