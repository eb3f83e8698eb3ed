#pragma once
// Strict UTF-8 for level texts: the format counts characters (code points),
// so texts are decoded before they are split into rows and fields.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nal {

// Where decoding stopped and why; line and column are 1-based, the column
// counting the characters of that line before the bad byte.
struct Utf8Problem {
    std::int32_t line = 1;
    std::int32_t column = 1;
    std::string what;
};

// Decodes bytes into code points. Rejects everything RFC 3629 rejects: stray
// continuation bytes, truncated sequences, overlong forms, surrogates and
// values above U+10FFFF. On failure returns the problem and leaves out
// unspecified.
std::optional<Utf8Problem> decode_utf8(std::string_view bytes, std::u32string& out);

// Encodes code points that came from decode_utf8 (always valid).
std::string encode_utf8(std::u32string_view text);

}  // namespace nal
