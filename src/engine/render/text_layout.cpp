#include "engine/render/text_layout.h"

#include "engine/render/font_library.h"

namespace nal {

namespace {

// Layout measures at one size and scales, so a text's layout does not depend
// on the pixel size it is later drawn at (the glyphs of the console font
// scale linearly).
constexpr int kReferencePixels = 64;

float scale_of(float font_size) {
    return font_size / static_cast<float>(kReferencePixels);
}

// Length in bytes of the UTF-8 sequence starting with lead.
std::size_t sequence_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray continuation byte: step over it alone
}

class Wrapper {
  public:
    Wrapper(float font_size, float width, TextLayout& out)
        : font_size_(font_size), width_(width), out_(out) {}

    void paragraph(std::string_view p) {
        std::size_t line_start = 0;
        std::size_t pos = 0;
        while (pos < p.size()) {
            std::size_t word_end = p.find(' ', pos);
            if (word_end == std::string_view::npos) word_end = p.size();
            std::size_t next = word_end;
            while (next < p.size() && p[next] == ' ') ++next;
            const bool first_on_line =
                (pos == line_start) || only_spaces(p.substr(line_start, pos - line_start));
            if (measure_line(p.substr(line_start, word_end - line_start), font_size_) <= width_) {
                pos = next;
                continue;
            }
            if (!first_on_line) {
                emit(trim_right(p.substr(line_start, pos - line_start)));
                line_start = pos;
                continue;
            }
            // A single word wider than the line: cut it where it overflows.
            std::size_t cut = line_start;
            while (cut < word_end) {
                const std::size_t step = sequence_length(static_cast<unsigned char>(p[cut]));
                if (cut > line_start && measure_line(p.substr(line_start, cut + step - line_start),
                                                     font_size_) > width_)
                    break;
                cut += step;
            }
            emit(p.substr(line_start, cut - line_start));
            line_start = pos = cut;
        }
        emit(p.substr(line_start));
    }

  private:
    static bool only_spaces(std::string_view s) {
        return s.find_first_not_of(' ') == std::string_view::npos;
    }
    static std::string_view trim_right(std::string_view s) {
        const std::size_t end = s.find_last_not_of(' ');
        return end == std::string_view::npos ? std::string_view() : s.substr(0, end + 1);
    }
    void emit(std::string_view line) {
        out_.lines.push_back({std::string(line), measure_line(line, font_size_)});
    }

    float font_size_;
    float width_;
    TextLayout& out_;
};

}  // namespace

float measure_line(std::string_view line, float font_size) {
    return FontLibrary::shared().line_width(line, kReferencePixels) * scale_of(font_size);
}

TextLayout layout_text(std::string_view text, float font_size, std::optional<float> wrap_width) {
    TextLayout layout;
    layout.line_height = FontLibrary::shared().line_height(kReferencePixels) * scale_of(font_size);
    if (text.empty()) return layout;
    const bool wrap = wrap_width && *wrap_width > 0.0f;
    Wrapper wrapper(font_size, wrap ? *wrap_width : 0.0f, layout);
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view p = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (wrap) {
            wrapper.paragraph(p);
        } else {
            layout.lines.push_back({std::string(p), measure_line(p, font_size)});
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    for (const auto& line : layout.lines) layout.width = std::max(layout.width, line.width);
    layout.height = layout.line_height * static_cast<float>(layout.lines.size());
    return layout;
}

}  // namespace nal
