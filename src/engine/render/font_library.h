#pragma once
// The console font (DejaVu Sans Mono) at any pixel size, shared by text
// layout and drawing. SDL_ttf is started on first use. When the font file
// cannot be found, texts are laid out with monospace estimates and not drawn
// (logged once): a missing font never stops the game.
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

struct _TTF_Font;

namespace nal {

class FontLibrary {
  public:
    static FontLibrary& shared();

    // The font at this pixel size (1..512), or nullptr without a font file.
    _TTF_Font* font(int pixel_size);
    bool available();
    const std::filesystem::path& path() const { return path_; }

    // Width and line height of a UTF-8 line, in pixels at pixel_size.
    float line_width(std::string_view utf8, int pixel_size);
    float line_height(int pixel_size);

    ~FontLibrary();

  private:
    FontLibrary() = default;
    bool ensure_started();

    bool tried_ = false;
    bool ok_ = false;
    std::filesystem::path path_;
    std::vector<char> file_bytes_;  // the font file; every size's font reads it
    std::map<int, _TTF_Font*> fonts_;
};

// Where the console font lives on this system, if anywhere.
std::optional<std::filesystem::path> find_console_font();

}  // namespace nal
