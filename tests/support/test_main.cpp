// Test entry point: no window, no sound card, and a quiet log.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/log.h"

int main(int argc, char** argv) {
    // ctest passes only the first environment variable of a test, so the
    // dummy drivers are set here for every test executable.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    nal::set_log_threshold(nal::LogLevel::warning);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
