/*
 * Converts between UTF-8 bytes and code points, one character at a time. Decoding picks a length
 * from the lead byte, gathers the continuation bytes and appends the value only once it passes the
 * range checks, counting lines and columns so that a failure can point at the character. Encoding
 * does no checks and relies on input that has been through the decoder.
 */
#include "levels/utf8_text.h"

#include <cstdio>

namespace nal {

namespace {

std::string byte_text(unsigned char byte) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "0x%02X", byte);
    return buffer;
}

}  // namespace

std::optional<Utf8Problem> decode_utf8(std::string_view bytes, std::u32string& out) {
    out.clear();
    out.reserve(bytes.size());
    std::int32_t line = 1;
    std::int32_t column = 1;
    std::size_t i = 0;
    // Captures by reference, so it reports the start of the current character: line and column
    // advance only after a character is accepted.
    const auto fail = [&](std::string what) { return Utf8Problem{line, column, std::move(what)}; };
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        char32_t cp = 0;
        std::size_t length = 0;
        char32_t minimum = 0;  // smallest value this length may carry (no overlong forms)
        if (lead < 0x80) {
            cp = lead;
            length = 1;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            // C0 and C1 are outside this range because two bytes led by them could only hold
            // values below 0x80.
            cp = lead & 0x1Fu;
            length = 2;
            minimum = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            cp = lead & 0x0Fu;
            length = 3;
            minimum = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            // F4 can still lead past the limit (F4 90 80 80 gives 0x110000), hence the upper check
            // below.
            cp = lead & 0x07u;
            length = 4;
            minimum = 0x10000;
        } else {
            return fail("invalid UTF-8: byte " + byte_text(lead) + " cannot start a character");
        }
        // Keeps bytes[i + k] in bounds in the loop below.
        if (i + length > bytes.size())
            return fail("invalid UTF-8: the text ends inside a character");
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0u) != 0x80u)
                return fail("invalid UTF-8: byte " + byte_text(next) +
                            " where a continuation byte belongs");
            // Six bits per byte: E2 82 AC goes 0x2, 0x82, 0x20AC.
            cp = (cp << 6) | (next & 0x3Fu);
        }
        // For example E0 80 80 decodes to 0, below the 0x800 that three bytes must reach.
        if (cp < minimum) return fail("invalid UTF-8: overlong encoding");
        if (cp >= 0xD800 && cp <= 0xDFFF) return fail("invalid UTF-8: encoded surrogate");
        if (cp > 0x10FFFF) return fail("invalid UTF-8: value above U+10FFFF");
        out.push_back(cp);
        i += length;
        if (cp == U'\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return std::nullopt;
}

std::string encode_utf8(std::u32string_view text) {
    std::string out;
    // A lower bound only; characters from 0x80 up take two to four bytes.
    out.reserve(text.size());
    for (const char32_t cp : text) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace nal
