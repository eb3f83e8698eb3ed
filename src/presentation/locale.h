#pragma once
// Language tables. Every word the game shows, apart from the level maps,
// comes from one table: texts by key, and the timed subtitle lines of the
// voiced lines. A missing key reads as the key itself, which levels use to
// paint literal texts that need no translation.
#include <map>
#include <string>
#include <utility>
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
    void AddSubtitle(const std::string& key, const std::string& value, int i);
    // The stored text or line, or the key itself when there is none.
    std::string GetText(const std::string& key) const;
    std::string GetSubtitle(const std::string& key) const;

    // The keys in the order they were added (for the translators' export).
    const std::vector<std::string>& text_order() const { return text_order_; }
    const std::vector<std::string>& subtitle_order() const { return subtitle_order_; }

protected:
    explicit Locale(std::string table_code) : code(std::move(table_code)) {}

private:
    std::vector<std::string> text_order_;
    std::vector<std::string> subtitle_order_;
};

// English with subtitles.
class en : public Locale {
public:
    en();

protected:
    explicit en(std::string table_code);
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

}  // namespace nal
