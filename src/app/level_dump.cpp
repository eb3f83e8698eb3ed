#include "app/level_dump.h"

#include <cstdio>

namespace nal {

int run_dump_level(std::int32_t /*level*/) {
    std::fprintf(stderr, "nal: --dump-level is not built yet\n");
    return 1;
}

}  // namespace nal
