#pragma once
// The database schema by version, for each dialect. Step i takes a database
// from version i to i + 1; the version is kept in nal_stats_schema, and a
// database newer than this program is refused rather than guessed at.
#include <string_view>
#include <vector>

namespace nal::stats {

enum class Dialect { sqlite, postgres };

// The statements of each step, run in one transaction with the version bump.
const std::vector<std::vector<std::string_view>>& schema_steps(Dialect dialect);

}  // namespace nal::stats
