#pragma once
// Many pictures in one: a grid of thumbnails, each scaled to fit its cell
// (keeping its shape) under a caption, saved as one PNG.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/device/display.h"

struct SDL_Surface;

namespace nal {

class SoftwareTarget;

class ContactSheet {
  public:
    // cell: the thumbnail's box in pixels, the caption not included.
    explicit ContactSheet(int columns = 4, PixelSize cell = {480, 300});
    ~ContactSheet();
    ContactSheet(const ContactSheet&) = delete;
    ContactSheet& operator=(const ContactSheet&) = delete;

    // Copies the picture's thumbnail in now; the picture may go afterwards.
    void add(const SoftwareTarget& picture, const std::string& caption);
    bool empty() const { return thumbnails_.empty(); }
    // False (logged) when the sheet cannot be made or written.
    bool save_png(const std::filesystem::path& file) const;

  private:
    struct Thumbnail {
        SDL_Surface* surface = nullptr;
        std::string caption;
    };
    int columns_;
    PixelSize cell_;
    std::vector<Thumbnail> thumbnails_;
};

}  // namespace nal
