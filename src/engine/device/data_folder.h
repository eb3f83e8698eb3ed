#pragma once
// Where progress is kept: $XDG_DATA_HOME/nal, or ~/.local/share/nal when that
// variable is unset, empty or not an absolute path.
#include <filesystem>

#include "engine/device/system_language.h"

namespace nal {

std::filesystem::path default_data_folder(const EnvLookup& env = process_environment());

}  // namespace nal
