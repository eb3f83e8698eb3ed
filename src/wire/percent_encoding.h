#pragma once
// Percent-encoding of query values, shared by the game (which writes the
// statistics report) and the statistics service (which reads it): the
// unreserved characters (A-Z a-z 0-9 - . _ ~) stand for themselves, every
// other byte is "%" and two hexadecimal digits.
#include <optional>
#include <string>
#include <string_view>

namespace nal {

// Encodes every byte of text that is not unreserved as %XX (upper-case hex).
std::string url_encode(std::string_view text);

// The bytes that text encodes, or nothing when a "%" is not followed by two
// hexadecimal digits. "+" stays "+": the game never writes it for a space.
std::optional<std::string> url_decode(std::string_view text);

}  // namespace nal
