#include "engine/render/text_layout.h"

#include <cstring>
#include <unordered_map>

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

// A bounded memo of a pure function of a string key: entries live in the
// current generation; when it is full it becomes the previous one, and what
// is still asked for moves back. So texts shown now stay, and a typing text's
// earlier states fall out without any per-frame bookkeeping.
template <class Value>
class GenerationCache {
  public:
    explicit GenerationCache(std::size_t capacity) : capacity_(capacity) {}

    template <class Make>
    const Value& get(const std::string& key, Make&& make) {
        if (auto it = current_.find(key); it != current_.end()) return it->second;
        if (auto it = previous_.find(key); it != previous_.end()) {
            Value v = std::move(it->second);
            previous_.erase(it);
            return insert(key, std::move(v));
        }
        return insert(key, make());
    }

  private:
    const Value& insert(const std::string& key, Value v) {
        if (current_.size() >= capacity_) {
            previous_ = std::move(current_);
            current_.clear();
        }
        return current_.emplace(key, std::move(v)).first->second;
    }

    std::size_t capacity_;
    std::unordered_map<std::string, Value> current_;
    std::unordered_map<std::string, Value> previous_;
};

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
    // Wrapping measures every growing prefix of a line; the same prefixes come
    // back each time a text is laid out again (a typing text, a new width).
    static GenerationCache<float> widths(8192);
    const float reference = widths.get(std::string(line), [line] {
        return FontLibrary::shared().line_width(line, kReferencePixels);
    });
    return reference * scale_of(font_size);
}

std::shared_ptr<const TextLayout> shared_layout(std::string_view text, float font_size,
                                                std::optional<float> wrap_width) {
    static GenerationCache<std::shared_ptr<const TextLayout>> layouts(1024);
    // The key: the size and width as their exact bits, then the text.
    const bool wrap = wrap_width && *wrap_width > 0.0f;
    const float width = wrap ? *wrap_width : 0.0f;
    char head[2 * sizeof(float) + 1];
    std::memcpy(head, &font_size, sizeof(float));
    std::memcpy(head + sizeof(float), &width, sizeof(float));
    head[2 * sizeof(float)] = wrap ? 'w' : '-';
    std::string key(head, sizeof head);
    key.append(text);
    return layouts.get(key, [&] {
        return std::make_shared<const TextLayout>(
            layout_text(text, font_size, wrap ? std::optional<float>(width) : std::nullopt));
    });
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
