/*
 * Finds the folder that holds the sounds, then turns resource paths into shared clips from it. The
 * search records each folder it tries, and the report function logs the outcome and passes the
 * folder on. A loader given an empty folder finds no file, so each request ends as a null clip.
 */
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
    // Joining an absolute path to the assets folder would replace that folder altogether, so a
    // leading slash is refused.
    if (path.empty() || path.front() == '/') return false;
    // Whole path parts are compared: "a..b" passes, while "Sounds/../x" is refused even though it
    // would stay inside.
    for (const auto& part : std::filesystem::path(path))
        if (part == "..") return false;
    return true;
}
}  // namespace

AssetsSearch find_assets_folder(const std::filesystem::path& given) {
    namespace fs = std::filesystem;
    AssetsSearch search;
    std::error_code ec;
    auto holds_sounds = [&](const fs::path& folder) {
        search.looked.push_back(folder);
        return fs::is_directory(folder / "Sounds", ec);
    };
    if (!given.empty()) {
        // Asked for by name: that folder or none, never another one.
        if (holds_sounds(given)) search.folder = given;
        return search;
    }
    // An unset or empty variable is skipped, and one naming a folder without Sounds is recorded as
    // tried before the search goes on.
    if (const char* env = std::getenv("NAL_ASSETS"); env && *env && holds_sounds(env)) {
        search.folder = env;
        return search;
    }
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return search;
    fs::path dir = exe.parent_path();
    // Tries three levels at most: for /w/build/release/tests/nal these are tests, release and
    // build, each with assets appended.
    for (int up = 0; up < 3 && !dir.empty(); ++up, dir = dir.parent_path()) {
        if (holds_sounds(dir / "assets")) {
            search.folder = dir / "assets";
            return search;
        }
        // The root folder is its own parent, so going on would only try it again.
        if (dir == dir.parent_path()) break;
    }
    // Two steps up from the executable: /usr/bin/nal leads to /usr/share/nal.
    const fs::path installed =
        (exe.parent_path().parent_path() / "share" / "nal").lexically_normal();
    if (holds_sounds(installed)) search.folder = installed;
    return search;
}

std::filesystem::path default_assets_folder() {
    return report_assets_folder(find_assets_folder());
}

std::filesystem::path report_assets_folder(const AssetsSearch& search) {
    if (!search.folder.empty()) {
        log_info("sounds from ", search.folder.string());
        return search.folder;
    }
    std::string places;
    for (const auto& p : search.looked) places += (places.empty() ? "" : ", ") + p.string();
    log_warning("no sounds found (looked in ", places.empty() ? "nothing" : places,
                "); playing silently");
    return {};
}

ResourceLoader::ResourceLoader(std::filesystem::path assets_folder, Audio& audio)
    : assets_(std::move(assets_folder)), audio_(audio) {}

std::filesystem::path ResourceLoader::find_file(std::string_view path) const {
    if (assets_.empty() || !stays_inside(path)) return {};
    for (const char* ext : kClipExtensions) {
        // The extension is appended to the text, not substituted, so a name with a dot keeps it:
        // "a.b" becomes "a.b.ogg".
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
        // A file that exists but cannot be decoded gives a clip without samples, not null, and it
        // is cached like any other.
        clip = audio_.load(file, std::string(path));
    } else {
        log_debug("no clip for ", path);
    }
    // A file added after a miss is therefore not noticed by this loader.
    clips_.emplace(std::string(path), clip);  // misses are remembered too
    return clip;
}

}  // namespace nal
