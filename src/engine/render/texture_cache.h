#pragma once
// GPU-side copies of what the frame renderer draws from images: game
// textures (uploaded again when their version changes) and rendered lines of
// text (keyed by text, pixel size and colour). Entries unused for a few
// frames are freed, so typing texts and changing numbers do not pile up.
#include <cstdint>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace nal {

class Texture;
struct Color;

struct CachedTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

class TextureCache {
  public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    CachedTexture texture(const Texture& source);
    // One line of text in the console font at pixel_size; empty when the
    // font is missing or the line is blank.
    CachedTexture text_line(const std::string& line, int pixel_size, const Color& color);

    // Frees what was not used during the last few frames.
    void end_frame();
    std::size_t size() const { return textures_.size() + lines_.size(); }

  private:
    struct Entry {
        CachedTexture cached;
        std::uint64_t version = 0;
        std::uint64_t last_used = 0;
    };
    SDL_Renderer* renderer_;
    std::uint64_t frame_ = 0;
    std::unordered_map<std::uint64_t, Entry> textures_;
    std::unordered_map<std::string, Entry> lines_;
};

}  // namespace nal
