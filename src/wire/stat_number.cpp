/*
 * Writes a double as plain decimal text and reads such text back as a double or a 64-bit integer.
 * The writer leaves the rounding to snprintf and then places the decimal point itself. Both
 * readers check the shape with digits_from before from_chars converts, so a text is taken whole or
 * refused.
 */
#include "wire/stat_number.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace nal {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The length of the run of digits at text[from...].
std::size_t digits_from(std::string_view text, std::size_t from) {
    std::size_t i = from;
    while (i < text.size() && is_digit(text[i])) ++i;
    return i - from;
}

}  // namespace

std::string format_stat_number(double value, int digits) {
    if (!std::isfinite(value))
        return "0";  // the store cannot hold these; keep the query well-formed
    if (value == 0.0) return "0";
    // Round to `digits` significant digits through the exponent form, then
    // write the digits out in plain decimal: the service reads no exponents.
    char buf[64];
    // The exponent form has one digit before the point, so digits - 1 after it makes `digits` in
    // all; digits must be at least 1.
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, value);
    std::string text(buf);
    const bool negative = text.front() == '-';
    if (negative) text.erase(0, 1);
    const std::size_t e = text.find('e');
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string mantissa;
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.') mantissa.push_back(text[i]);
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();

    std::string out;
    // 0.025 has mantissa 25 and exponent -2, so one zero goes between the point and the digits.
    if (exponent < 0) {
        out = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
    } else {
        // 12345678 at 7 digits prints as 1.234568e+07: 8 whole digits are needed and the mantissa
        // has 7, so one zero is added and 12345680 comes out.
        const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
        if (mantissa.size() <= whole) {
            out = mantissa + std::string(whole - mantissa.size(), '0');
        } else {
            out = mantissa.substr(0, whole) + "." + mantissa.substr(whole);
        }
    }
    return negative ? "-" + out : out;
}

std::optional<double> parse_stat_number(std::string_view text) {
    // Check the shape first: from_chars alone would take "1e5" and "inf".
    std::size_t i = (!text.empty() && text[0] == '-') ? 1 : 0;
    const std::size_t whole = digits_from(text, i);
    if (whole == 0) return std::nullopt;
    i += whole;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fraction = digits_from(text, i + 1);
        if (fraction == 0) return std::nullopt;
        i += 1 + fraction;
    }
    if (i != text.size()) return std::nullopt;
    double value = 0.0;
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // A well-shaped number can still be out of range for a double, which ec reports.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::int64_t> parse_stat_integer(std::string_view text) {
    const std::size_t sign = (!text.empty() && text[0] == '-') ? 1 : 0;
    // The second test refuses an empty text and a lone "-", where 0 digits found equals 0
    // characters left.
    if (digits_from(text, sign) != text.size() - sign || text.size() == sign) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace nal
