/*
 * Converts option strings to numbers and back without regard to the system locale; the parsers
 * return an empty optional for bad input, which the option functions turn into an exception naming
 * key and value.
 */
#include "construction/option_values.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

namespace nal {
namespace {

template <class T>
std::optional<T> parse_whole(const std::string& text) {
    if (text.empty()) return std::nullopt;
    const char* first = text.data();
    const char* last = first + text.size();
    T value{};
    const auto [end, error] = std::from_chars(first, last, value);
    // The whole string must be used up: "1.5s" stops at the s and is refused. A number out of
    // range for T fails through error.
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

}  // namespace

std::optional<float> parse_decimal(const std::string& text) {
    const auto value = parse_whole<float>(text);
    // "inf" and "nan" are numbers to from_chars but not to a level's clock.
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<std::int32_t> parse_integer(const std::string& text) {
    return parse_whole<std::int32_t>(text);
}

std::string format_decimal(float value) {
    char buffer[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same float, so
    // 0.1f gives "0.1".
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

float decimal_option(const std::string& key, const std::string& value) {
    if (const auto v = parse_decimal(value)) return *v;
    throw std::invalid_argument("option " + key + "=" + value + " is not a decimal number");
}

std::int32_t integer_option(const std::string& key, const std::string& value) {
    if (const auto v = parse_integer(value)) return *v;
    throw std::invalid_argument("option " + key + "=" + value + " is not an integer");
}

}  // namespace nal
