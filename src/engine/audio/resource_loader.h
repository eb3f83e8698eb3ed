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

// The assets folder: $NAL_ASSETS when set, else the first assets/ found
// from the executable's folder upwards, else ./assets.
std::filesystem::path default_assets_folder();

}  // namespace nal
