/*
 * Keeps SDL textures for images and text lines between frames, so that unchanged ones are not made
 * again. A lookup stamps its entry with frame_ and creates or refreshes the SDL texture if needed;
 * end_frame, meant to run once a frame, frees entries whose stamp is too old and advances frame_.
 * The cache owns the textures it returns, so callers must not destroy them.
 */
#include "engine/render/texture_cache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "engine/core/log.h"
#include "engine/render/font_library.h"
#include "engine/render/texture.h"

namespace nal {

namespace {
// Frames an entry may go unused before it is freed.
constexpr std::uint64_t kKeepFrames = 3;
}  // namespace

TextureCache::~TextureCache() {
    // These calls need the SDL renderer still alive, since destroying it frees its textures as
    // well.
    for (auto& [id, e] : textures_) SDL_DestroyTexture(e.cached.texture);
    for (auto& [key, e] : lines_) SDL_DestroyTexture(e.cached.texture);
}

CachedTexture TextureCache::texture(const Texture& source) {
    Entry& e = textures_[source.id()];
    e.last_used = frame_;
    if (e.cached.texture && e.version == source.version()) return e.cached;
    if (!e.cached.texture) {
        e.cached.texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                              source.width(), source.height());
        if (!e.cached.texture) {
            log_warning("cannot create a texture: ", SDL_GetError());
            // Drops the empty entry so the next call tries again; e dangles from here on.
            textures_.erase(source.id());
            return {};
        }
        SDL_SetTextureBlendMode(e.cached.texture, SDL_BLENDMODE_BLEND);
        e.cached.width = source.width();
        e.cached.height = source.height();
    }
    SDL_UpdateTexture(e.cached.texture, nullptr, source.rgba().data(), source.width() * 4);
    e.version = source.version();
    return e.cached;
}

CachedTexture TextureCache::text_line(const std::string& line, int pixel_size,
                                      const Color& /*color*/) {
    if (line.find_first_not_of(' ') == std::string::npos) return {};
    // Glyphs are rendered white once and tinted when drawn, so one entry
    // serves every colour and opacity of the same line.
    std::string key = std::to_string(pixel_size);
    // The break keeps size and text apart: without it, size 12 with "3" and size 1 with "23" would
    // both be "123".
    key += '\n';
    key += line;
    auto it = lines_.find(key);
    if (it != lines_.end()) {
        it->second.last_used = frame_;
        return it->second.cached;
    }
    Entry e;
    e.last_used = frame_;
    if (TTF_Font* font = FontLibrary::shared().font(pixel_size)) {
        if (SDL_Surface* s =
                TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255})) {
            e.cached.texture = SDL_CreateTextureFromSurface(renderer_, s);
            e.cached.width = s->w;
            e.cached.height = s->h;
            SDL_FreeSurface(s);
            if (e.cached.texture) SDL_SetTextureBlendMode(e.cached.texture, SDL_BLENDMODE_BLEND);
        }
    }
    // Stored even when rendering failed, so a line that cannot be drawn is not tried again while
    // its entry lives.
    lines_.emplace(std::move(key), e);
    return e.cached;
}

void TextureCache::end_frame() {
    for (auto* map : {&lines_}) {
        for (auto it = map->begin(); it != map->end();) {
            // A line last used in frame 10 outlasts the ends of frames 11 to 13 and is freed at
            // the end of frame 14.
            if (frame_ - it->second.last_used > kKeepFrames) {
                SDL_DestroyTexture(it->second.cached.texture);
                it = map->erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.last_used > kKeepFrames) {
            SDL_DestroyTexture(it->second.cached.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

}  // namespace nal
