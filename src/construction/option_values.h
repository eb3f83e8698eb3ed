#pragma once
// Reading the values of level options. Level texts write numbers with "."
// as the decimal separator whatever the device's locale, so the standard
// locale-free conversions are used, and the whole value must be the number
// (trailing text is a content bug, not a number with a comment).
#include <cstdint>
#include <optional>
#include <string>

namespace nal {

// A decimal number such as "0.2", "-1" or "100000"; nullopt when the text is
// not one.
std::optional<float> parse_decimal(const std::string& text);
// A 32-bit decimal integer; nullopt when the text is not one.
std::optional<std::int32_t> parse_integer(const std::string& text);
// The shortest decimal text that parse_decimal reads back as exactly value.
std::string format_decimal(float value);

// The value as a decimal number, or std::invalid_argument naming the option.
float decimal_option(const std::string& key, const std::string& value);
std::int32_t integer_option(const std::string& key, const std::string& value);

}  // namespace nal
