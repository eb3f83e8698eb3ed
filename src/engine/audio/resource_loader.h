#pragma once
// Loads resources by path: "Sounds/Effects/chip" is the first of
// <assets>/Sounds/Effects/chip.ogg and .wav that exists. A clip that does
// not exist is nullptr (the caller plays nothing). Loaded clips are kept
// and shared.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nal {

class Audio;
class AudioClip;

class ResourceLoader {
  public:
    ResourceLoader(std::filesystem::path assets_folder, Audio& audio);

    std::shared_ptr<AudioClip> load_clip(std::string_view path);
    // The file a path names, if one exists (never outside the assets folder).
    std::filesystem::path find_file(std::string_view path) const;

    const std::filesystem::path& assets_folder() const { return assets_; }

  private:
    std::filesystem::path assets_;
    Audio& audio_;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
};

// Where the game's data (Sounds/) is, in this order: the folder given on the
// command line (--assets-dir), $NAL_ASSETS (for packagers), assets/ beside
// the executable or a few folders up (a build tree: build/release/assets,
// also from build/release/tests), then ../share/nal from the executable (an
// installed game: PREFIX/bin/nal and PREFIX/share/nal). The first that holds
// a Sounds folder wins; with none, the result is empty and `looked` lists
// every place tried, so the caller can say so and play silently.
struct AssetsSearch {
    std::filesystem::path folder;               // empty: none found
    std::vector<std::filesystem::path> looked;  // in the order tried
};
AssetsSearch find_assets_folder(const std::filesystem::path& given = {});

// find_assets_folder() without a folder given; logs which one is used (or
// where it looked).
std::filesystem::path default_assets_folder();
// The folder found, logged as above.
std::filesystem::path report_assets_folder(const AssetsSearch& search);

}  // namespace nal
