#pragma once
// Lays a UTF-8 text out in lines the way it will be drawn: explicit line
// breaks ("\n"), then greedy word wrapping within a width. Sizes are in the
// caller's units (canvas units): a font_size of 30 makes lines about 35
// units apart. Words wider than the width are broken between characters.
// Spaces are kept as written except where a line wraps.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nal {

struct TextLayout {
    struct Line {
        std::string text;
        float width = 0.0f;
    };
    std::vector<Line> lines;
    float line_height = 0.0f;
    float width = 0.0f;   // widest line: the preferred width
    float height = 0.0f;  // lines x line height: the preferred height
};

// wrap_width: no wrapping when empty or not positive.
TextLayout layout_text(std::string_view text, float font_size,
                       std::optional<float> wrap_width = std::nullopt);

// The same layout, remembered by content (text, size, wrap width): measuring
// a text for its background and drawing it share one layout, made once per
// change of the text. Bit for bit what layout_text gives.
std::shared_ptr<const TextLayout> shared_layout(std::string_view text, float font_size,
                                                std::optional<float> wrap_width = std::nullopt);

// Width of one line (no breaks) in the same units.
float measure_line(std::string_view line, float font_size);

}  // namespace nal
