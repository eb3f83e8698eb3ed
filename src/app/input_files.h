#pragma once
// The files named on the command line are outside input: before anything
// runs, a replay must be a regular file of a sane size and a screenshot must
// go into a folder that exists (we never create folders the user did not ask
// for).
#include <cstddef>
#include <string>

#include "app/command_line.h"

namespace nal {

// The largest replay we read: a long stored run is a few KB.
inline constexpr std::size_t kMaxReplayBytes = 16 * 1024 * 1024;

// "" when the files are fine, else what is wrong (for an exit with code 2).
std::string check_input_files(const CommandLine& options);

}  // namespace nal
