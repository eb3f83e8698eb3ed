#include "engine/audio/resource_loader.h"

#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/core/log.h"

namespace nal {

namespace {
constexpr const char* kClipExtensions[] = {".ogg", ".wav"};

// Resource paths come from content (level texts name music and voices); a
// name that climbs out of the assets folder is refused rather than read.
bool stays_inside(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    for (const auto& part : std::filesystem::path(path))
        if (part == "..") return false;
    return true;
}
}  // namespace

std::filesystem::path default_assets_folder() {
    if (const char* env = std::getenv("NAL_ASSETS"); env && *env) return env;
    // Beside the executable or a few folders up (a build folder inside the
    // source tree), else the working folder's.
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        std::filesystem::path dir = exe.parent_path();
        for (int up = 0; up < 5 && !dir.empty(); ++up, dir = dir.parent_path()) {
            if (std::filesystem::is_directory(dir / "assets", ec)) return dir / "assets";
            if (dir == dir.parent_path()) break;
        }
    }
    return "assets";
}

ResourceLoader::ResourceLoader(std::filesystem::path assets_folder, Audio& audio)
    : assets_(std::move(assets_folder)), audio_(audio) {}

std::filesystem::path ResourceLoader::find_file(std::string_view path) const {
    if (!stays_inside(path)) return {};
    for (const char* ext : kClipExtensions) {
        std::filesystem::path file = assets_ / std::filesystem::path(std::string(path) + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return {};
}

std::shared_ptr<AudioClip> ResourceLoader::load_clip(std::string_view path) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    std::shared_ptr<AudioClip> clip;
    if (const std::filesystem::path file = find_file(path); !file.empty()) {
        clip = audio_.load(file, std::string(path));
    } else {
        log_debug("no clip for ", path);
    }
    clips_.emplace(std::string(path), clip);  // misses are remembered too
    return clip;
}

}  // namespace nal
