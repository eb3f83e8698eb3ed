#pragma once
// The numbers of the statistics report, shared by the game (which writes
// them) and the statistics service (which reads them back): decimal with a
// point, an optional leading "-", no exponent, no thousands separators and
// no "+", in the shortest form; whole values have no decimal part.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nal {

// value with at most `digits` significant digits, in plain decimal: 1500,
// -1, 0.1, 12345680 (for 12345678 at 7 digits). Values that are not finite
// are written as 0, so the query stays well-formed.
std::string format_stat_number(double value, int digits);

// A number in that form ("1500", "-1", "0.25"); nothing for anything else
// (empty, exponents, "+", spaces, "inf", "nan", a lone "." or "-").
std::optional<double> parse_stat_number(std::string_view text);

// A whole number as the report writes counts: an optional "-" and digits,
// within 64 bits; nothing for anything else.
std::optional<std::int64_t> parse_stat_integer(std::string_view text);

}  // namespace nal
