#pragma once
// Runs the real game without a window: a fixed number of frames of a fixed
// frame time, with a fixed seed, so the same inputs give the same game.
#include "app/command_line.h"

namespace nal {

// Returns the process exit code.
int run_headless(const CommandLine& options);

}  // namespace nal
