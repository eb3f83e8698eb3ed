/*
 * Tries the environment first, then the account's password entry, then the current directory. It
 * only builds the path; the folder may not exist yet.
 */
#include "engine/device/data_folder.h"

#include <pwd.h>
#include <unistd.h>

namespace nal {

namespace fs = std::filesystem;

std::filesystem::path default_data_folder(const EnvLookup& env) {
    if (auto xdg = env("XDG_DATA_HOME"); xdg && !xdg->empty() && fs::path(*xdg).is_absolute())
        return fs::path(*xdg) / "nal";
    fs::path home;
    if (auto h = env("HOME"); h && !h->empty() && fs::path(*h).is_absolute()) {
        home = *h;
    } else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
        // Reached when HOME is unset, empty or relative.
        home = pw->pw_dir;
    } else {
        home = fs::current_path();
    }
    return home / ".local" / "share" / "nal";
}

}  // namespace nal
