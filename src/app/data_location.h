#pragma once
#include <filesystem>

#include "app/command_line.h"

namespace nal {

// --data-dir when given, else the default data folder.
std::filesystem::path data_location(const CommandLine& options);

}  // namespace nal
