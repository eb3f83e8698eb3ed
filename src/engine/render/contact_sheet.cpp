/*
 * Collects scaled copies of pictures and lays them out as a captioned grid in one PNG. Adding a
 * picture scales it at once into a surface the sheet owns, so saving needs only those copies.
 * Saving works out the grid from the number of thumbnails, draws each caption above its picture
 * and leaves the thumbnails in place, so more can be added and the sheet saved again.
 */
#include "engine/render/contact_sheet.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/font_library.h"
#include "engine/render/software_target.h"

namespace nal {

namespace {

constexpr int kGap = 12;          // pixels between cells and around the sheet
constexpr int kCaptionSize = 22;  // pixel size of the caption font
constexpr int kCaptionHeight = 30;
constexpr SDL_Color kCaptionColor{20, 20, 30, 255};

}  // namespace

ContactSheet::ContactSheet(int columns, PixelSize cell)
    : columns_(std::max(1, columns)), cell_(cell) {}

// Thumbnail has no destructor of its own, so the surfaces are freed here, once each; this is also
// why the sheet cannot be copied.
ContactSheet::~ContactSheet() {
    for (Thumbnail& t : thumbnails_) SDL_FreeSurface(t.surface);
}

void ContactSheet::add(const SoftwareTarget& picture, const std::string& caption) {
    SDL_Surface* source = picture.surface();
    // The smaller ratio fits both sides: 1920x1080 in a 480x300 cell gives min(0.25, 0.277) =
    // 0.25, so 480x270. Small pictures are scaled up the same way.
    const double scale = std::min(static_cast<double>(cell_.width) / source->w,
                                  static_cast<double>(cell_.height) / source->h);
    const int w = std::max(1, static_cast<int>(std::lround(source->w * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(source->h * scale)));
    SDL_Surface* thumb = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (thumb == nullptr) {
        log_warning("cannot make a thumbnail: ", SDL_GetError());
        return;
    }
    // Without blending the pixels are copied as they are, alpha included, instead of being mixed
    // into the empty thumbnail.
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_Rect dst{0, 0, w, h};
    if (SDL_BlitScaled(source, nullptr, thumb, &dst) != 0)
        log_warning("cannot scale a thumbnail: ", SDL_GetError());
    thumbnails_.push_back({thumb, caption});
}

bool ContactSheet::save_png(const std::filesystem::path& file) const {
    const int count = static_cast<int>(thumbnails_.size());
    const int columns = std::min(columns_, std::max(1, count));
    // Rounds up: 10 thumbnails in 4 columns give (10 + 3) / 4 = 3 rows. With none, the sheet is
    // still one blank cell in size.
    const int rows = (count + columns - 1) / columns;
    const int cell_w = cell_.width + kGap;
    const int cell_h = cell_.height + kCaptionHeight + kGap;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(
        0, kGap + columns * cell_w, kGap + std::max(1, rows) * cell_h, 32, SDL_PIXELFORMAT_RGBA32);
    if (sheet == nullptr) {
        log_warning("cannot make the contact sheet: ", SDL_GetError());
        return false;
    }
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 200, 202, 206, 255));
    TTF_Font* font = FontLibrary::shared().font(kCaptionSize);
    for (int i = 0; i < count; ++i) {
        const Thumbnail& t = thumbnails_[static_cast<std::size_t>(i)];
        const int x = kGap + (i % columns) * cell_w;
        const int y = kGap + (i / columns) * cell_h;
        if (font != nullptr) {
            if (SDL_Surface* text =
                    TTF_RenderUTF8_Blended(font, t.caption.c_str(), kCaptionColor)) {
                SDL_Rect at{x, y + (kCaptionHeight - text->h) / 2, text->w, text->h};
                SDL_BlitSurface(text, nullptr, sheet, &at);
                SDL_FreeSurface(text);
            }
        }
        // Centred across the cell but set against its top, right under the caption.
        SDL_Rect at{x + (cell_.width - t.surface->w) / 2, y + kCaptionHeight, t.surface->w,
                    t.surface->h};
        SDL_SetSurfaceBlendMode(t.surface, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(t.surface, nullptr, sheet, &at);
    }
    std::error_code ec;
    // With ec given, a failure here does not throw; it shows when the PNG cannot be written.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const bool ok = IMG_SavePNG(sheet, file.c_str()) == 0;
    if (!ok) log_warning("cannot write the contact sheet ", file.string(), ": ", IMG_GetError());
    SDL_FreeSurface(sheet);
    return ok;
}

}  // namespace nal
