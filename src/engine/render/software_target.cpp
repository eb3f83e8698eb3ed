/*
 * Renders frames into an RGBA surface in memory and writes pictures as PNG files. SoftwareTarget
 * lets SDL's software renderer draw straight into surface_, so pixel and save_png read that memory
 * directly. The free functions work from a bare renderer instead: read_back copies its output into
 * a temporary surface, which they save and then free.
 */
#include "engine/render/software_target.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/device/safe_file.h"

namespace nal {

namespace {
// The folder must exist: a picture never creates folders nobody asked for.
bool save_surface(SDL_Surface* surface, const std::filesystem::path& file) {
    if (IMG_SavePNG(surface, file.c_str()) != 0) {
        log_warning("cannot write the screenshot ", file.string(), ": ", IMG_GetError());
        return false;
    }
    return true;
}

// Into a descriptor we created ourselves (and close here).
bool save_surface(SDL_Surface* surface, int fd, const std::filesystem::path& file) {
    FILE* stream = ::fdopen(fd, "wb");
    if (!stream) {
        ::close(fd);
        return false;
    }
    // SDL_TRUE hands stream to rw, so closing rw also closes the file and fd; if this call fails,
    // stream is still ours to close.
    SDL_RWops* rw = SDL_RWFromFP(stream, SDL_TRUE);
    if (!rw) {
        std::fclose(stream);
        return false;
    }
    // The last argument makes the save close rw, so no path below closes anything.
    if (IMG_SavePNG_RW(surface, rw, 1) != 0) {
        log_warning("cannot write the screenshot ", file.string(), ": ", IMG_GetError());
        return false;
    }
    return true;
}

// The renderer's picture in a new surface (nullptr when it cannot be read).
SDL_Surface* read_back(SDL_Renderer* renderer) {
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
        log_warning("cannot read the picture back: ", SDL_GetError());
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}
}  // namespace

SoftwareTarget::SoftwareTarget(PixelSize size) : size_(size) {
    surface_ =
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_)
        throw std::runtime_error(std::string("cannot make a drawing surface: ") + SDL_GetError());
    sdl_renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_renderer_) {
        // A constructor that throws never gets its destructor run, so the surface is freed here by
        // hand.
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
    // Outside the surface the answer is all zeros, transparent black.
    if (x < 0 || y < 0 || x >= size_.width || y >= size_.height) return {};
    // Surface rows run top to bottom: with a height of 100, y 0 reads row 99 and y 99 reads row 0.
    const int row = size_.height - 1 - y;
    // pitch is the row length in bytes and may exceed width * 4, so rows are stepped by it.
    const auto* p =
        static_cast<const std::uint8_t*>(surface_->pixels) + row * surface_->pitch + x * 4;
    return Rgba8{p[0], p[1], p[2], p[3]};
}

bool SoftwareTarget::save_png(const std::filesystem::path& file) const {
    return save_surface(surface_, file);
}

bool save_renderer_png(SDL_Renderer* renderer, const std::filesystem::path& file) {
    SDL_Surface* s = read_back(renderer);
    if (!s) return false;
    const bool ok = save_surface(s, file);
    SDL_FreeSurface(s);
    return ok;
}

std::filesystem::path save_renderer_png_numbered(SDL_Renderer* renderer,
                                                 const std::filesystem::path& folder,
                                                 const std::string& stem) {
    SDL_Surface* s = read_back(renderer);
    if (!s) return {};
    std::filesystem::path saved;
    // Each name is created exclusively: a file or a link already there only
    // moves us on to the next number, and nothing is written through a link.
    for (int n = 1; n <= kMaxNumberedPictures; ++n) {
        const std::string name = stem + "-" + std::to_string(n) + ".png";
        std::string error;
        const int fd = create_new_file(folder, name, error);
        if (fd < 0) {
            // Only a taken name is worth another number; this needs errno still set from the
            // failed creation when create_new_file returns.
            if (errno == EEXIST) continue;
            log_warning("cannot write the screenshot: ", error);
            break;
        }
        if (save_surface(s, fd, folder / name)) saved = folder / name;
        // One created file ends the search, even when writing it failed; saved then stays empty.
        break;
    }
    SDL_FreeSurface(s);
    return saved;
}

}  // namespace nal
