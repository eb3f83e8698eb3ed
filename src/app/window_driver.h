#pragma once
// Plays the game in a real window.
#include "app/command_line.h"

namespace nal {

// Returns the process exit code.
int run_window(const CommandLine& options);

}  // namespace nal
