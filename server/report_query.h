#pragma once
// Reads the query of "POST /set_player_stat" exactly as the game writes it:
//   platform=..&name=..&id=..&level=..&total=..&levels_data=..&total_try=..&total_start=..
// every value percent-encoded, numbers in the report's plain decimal form.
// Anything else is refused with a one-line reason that names the field but
// never repeats its value (reasons end up in logs).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "server/player_report.h"

namespace nal::stats {

struct ReportLimits {
    std::int32_t level_count = 116;  // levels in the game's catalogue
    std::size_t max_query_bytes = 8000;
    std::size_t max_id_bytes = 128;
    std::size_t max_name_bytes = 256;
    std::size_t max_platform_bytes = 32;
    std::int64_t max_tries = 1'000'000;      // per level
    std::int64_t max_count = 2'147'483'647;  // total_try, total_start: the game's 32-bit ints
    double max_best_time_ms = 1e9;           // about 11.6 days at one level
    double max_total_ms = 1e11;              // about 3 years of play
};

// The report, or the reason it is refused.
using ReportOrReason = std::variant<PlayerReport, std::string>;

ReportOrReason parse_report_query(std::string_view query, const ReportLimits& limits);

}  // namespace nal::stats
