#include "engine/render/font_library.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "engine/core/log.h"

namespace nal {

namespace {
constexpr const char* kFontFile = "DejaVuSansMono.ttf";

// Monospace estimates when there is no font file (DejaVu Sans Mono's own
// proportions), so layouts stay sensible.
constexpr float kAdvancePerEm = 0.602f;
constexpr float kLineSkipPerEm = 1.164f;

std::size_t count_code_points(std::string_view utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}
}  // namespace

std::optional<std::filesystem::path> find_console_font() {
    namespace fs = std::filesystem;
    const fs::path known[] = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
        "/usr/share/fonts/dejavu/DejaVuSansMono.ttf",
        "/usr/share/fonts/TTF/DejaVuSansMono.ttf",
        "/usr/local/share/fonts/DejaVuSansMono.ttf",
    };
    for (const fs::path& p : known)
        if (fs::is_regular_file(p)) return p;
    std::error_code ec;
    for (fs::recursive_directory_iterator it("/usr/share/fonts", ec), end; !ec && it != end;
         it.increment(ec))
        if (it->path().filename() == kFontFile) return it->path();
    return std::nullopt;
}

FontLibrary& FontLibrary::shared() {
    static FontLibrary library;
    return library;
}

FontLibrary::~FontLibrary() {
    // The process is ending; SDL_ttf may already be shut down by then only
    // if someone else called TTF_Quit, which nothing in the engine does.
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    if (ok_) TTF_Quit();
}

bool FontLibrary::ensure_started() {
    if (tried_) return ok_;
    tried_ = true;
    const auto found = find_console_font();
    if (!found) {
        log_warning("console font ", kFontFile, " not found; texts will not be drawn");
        return false;
    }
    // The whole file in memory: FreeType reads glyphs as they are first
    // needed, and from a file each such read is a seek and a read of the
    // system's; the solver's copies, which forget their glyph caches after
    // every move, made hundreds of thousands of them.
    std::ifstream in(*found, std::ios::binary);
    file_bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) file_bytes_.clear();
    if (file_bytes_.empty()) {
        log_warning("cannot read ", found->string(), "; texts will not be drawn");
        return false;
    }
    if (TTF_Init() != 0) {
        log_warning("SDL_ttf could not start: ", TTF_GetError());
        return false;
    }
    path_ = *found;
    ok_ = true;
    return true;
}

bool FontLibrary::available() {
    return ensure_started();
}

TTF_Font* FontLibrary::font(int pixel_size) {
    if (!ensure_started()) return nullptr;
    pixel_size = std::clamp(pixel_size, 1, 512);
    if (auto it = fonts_.find(pixel_size); it != fonts_.end()) return it->second;
    SDL_RWops* bytes = SDL_RWFromConstMem(file_bytes_.data(), static_cast<int>(file_bytes_.size()));
    TTF_Font* f = bytes != nullptr ? TTF_OpenFontRW(bytes, 1, pixel_size) : nullptr;
    if (!f) {
        log_warning("cannot open ", path_.string(), ": ", TTF_GetError());
        return nullptr;
    }
    fonts_[pixel_size] = f;
    return f;
}

float FontLibrary::line_width(std::string_view utf8, int pixel_size) {
    if (utf8.empty()) return 0.0f;
    if (TTF_Font* f = font(pixel_size)) {
        const std::string text(utf8);
        int w = 0;
        int h = 0;
        if (TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0) return static_cast<float>(w);
    }
    return static_cast<float>(count_code_points(utf8)) * kAdvancePerEm *
           static_cast<float>(pixel_size);
}

float FontLibrary::line_height(int pixel_size) {
    if (TTF_Font* f = font(pixel_size)) return static_cast<float>(TTF_FontLineSkip(f));
    return kLineSkipPerEm * static_cast<float>(pixel_size);
}

}  // namespace nal
