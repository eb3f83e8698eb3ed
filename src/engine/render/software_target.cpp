#include "engine/render/software_target.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <stdexcept>
#include <string>

#include "engine/core/log.h"

namespace nal {

namespace {
bool save_surface(SDL_Surface* surface, const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (IMG_SavePNG(surface, file.c_str()) != 0) {
        log_warning("cannot write the screenshot ", file.string(), ": ", IMG_GetError());
        return false;
    }
    return true;
}
}  // namespace

SoftwareTarget::SoftwareTarget(PixelSize size) : size_(size) {
    surface_ =
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_)
        throw std::runtime_error(std::string("cannot make a drawing surface: ") + SDL_GetError());
    sdl_renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_renderer_) {
        SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
    }
    renderer_ = std::make_unique<FrameRenderer>(sdl_renderer_);
}

SoftwareTarget::~SoftwareTarget() {
    renderer_.reset();  // its textures belong to the SDL renderer
    SDL_DestroyRenderer(sdl_renderer_);
    SDL_FreeSurface(surface_);
}

Rgba8 SoftwareTarget::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= size_.width || y >= size_.height) return {};
    const int row = size_.height - 1 - y;
    const auto* p =
        static_cast<const std::uint8_t*>(surface_->pixels) + row * surface_->pitch + x * 4;
    return Rgba8{p[0], p[1], p[2], p[3]};
}

bool SoftwareTarget::save_png(const std::filesystem::path& file) const {
    return save_surface(surface_, file);
}

bool save_renderer_png(SDL_Renderer* renderer, const std::filesystem::path& file) {
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    bool ok =
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0;
    if (!ok) log_warning("cannot read the picture back: ", SDL_GetError());
    ok = ok && save_surface(s, file);
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace nal
