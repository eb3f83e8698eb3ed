#pragma once
// nal --dump-level N: prints level N, numbered as start-up numbers it, as JSON.
#include <cstdint>
#include <iosfwd>

namespace nal {

class LevelAbstract;

// Returns the process exit code (non-zero for a malformed level or a bad N).
int run_dump_level(std::int32_t level);
// Parses one level and writes it as JSON to out, or its error to err; returns the exit code.
int dump_level_json(LevelAbstract& level, std::ostream& out, std::ostream& err);

}  // namespace nal
