/*
 * Resolves the folder for progress; a relative --data-dir is made absolute against the current
 * working directory.
 */
#include "app/data_location.h"

#include "engine/device/data_folder.h"

namespace nal {

std::filesystem::path data_location(const CommandLine& options) {
    if (!options.data_dir.empty()) return std::filesystem::absolute(options.data_dir);
    return default_data_folder();
}

}  // namespace nal
