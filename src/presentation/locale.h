#pragma once
// Language tables. Every word the game shows, apart from the level maps,
// comes from one table: texts by key, and the timed subtitle lines of the
// voiced lines. A missing key reads as the key itself, which levels use to
// paint literal texts that need no translation.
//
// Text conventions the tables follow (the builder and the displays rely on
// them): "|" is a line break; "$iteration_time", "$total" and "$retry" are
// filled in by the builder; a text starting with "/" is a comment-style line
// shown without a panel. A subtitle line is "<seconds>|<text>", seconds with
// a point as decimal separator; an empty text clears the subtitle, and every
// voice ends with such a clearing line.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nal {

class Locale {
  public:
    virtual ~Locale() = default;

    std::string code;
    std::map<std::string, std::string> subtitles;
    std::map<std::string, std::string> text;

    // Adds a text; a key that is already present is a content bug and throws.
    void AddText(const std::string& key, const std::string& value);
    // Adds a subtitle line under the first free key of key, key_i, key_(i+1)...
    // so the lines of one voice land under K, K_1, K_2... in the order added.
    void AddSubtitle(const std::string& key, const std::string& value, int i);
    // The stored text or line, or the key itself when there is none.
    std::string GetText(const std::string& key) const;
    std::string GetSubtitle(const std::string& key) const;

    // The keys in the order they were added (for the translators' export).
    const std::vector<std::string>& text_order() const { return text_order_; }
    const std::vector<std::string>& subtitle_order() const { return subtitle_order_; }

  protected:
    explicit Locale(std::string table_code);

  private:
    std::vector<std::string> text_order_;
    std::vector<std::string> subtitle_order_;
};

// English with subtitles.
class en : public Locale {
  public:
    en();
};

// English without subtitles: the texts of en (but its own language name), no lines.
class en_no_sub : public Locale {
  public:
    en_no_sub();
};

class fr : public Locale {
  public:
    fr();
};

// The table whose code is "en", "en_no_sub" or "fr"; empty for any other code.
std::unique_ptr<Locale> make_locale(std::string_view table_code);

}  // namespace nal
