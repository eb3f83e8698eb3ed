#pragma once
// nal --dump-level N: prints level N, numbered as start-up numbers it, as JSON.
#include <cstdint>

namespace nal {

// Returns the process exit code (non-zero for a malformed level or a bad N).
int run_dump_level(std::int32_t level);

}  // namespace nal
