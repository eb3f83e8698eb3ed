#include "app/window_driver.h"

#include <cstdio>

namespace nal {

int run_window(const CommandLine& /*options*/) {
    // The real window arrives with the drawing layer; until then say so.
    std::fprintf(stderr, "nal: the window mode is not built yet; use --headless --frames N\n");
    return 1;
}

}  // namespace nal
