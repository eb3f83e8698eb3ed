/*
 * Fills and reads the language tables. make_locale picks a table by code, its constructor adds the
 * texts and then any subtitles, and lookups fall back to the key. Each add also records its key in
 * a separate list, since the maps sort by key and lose the order of adding.
 */
#include "presentation/locale.h"

#include <stdexcept>
#include <utility>

#include "presentation/locale_tables.h"

namespace nal {

Locale::Locale(std::string table_code) : code(std::move(table_code)) {}

void Locale::AddText(const std::string& key, const std::string& value) {
    // emplace leaves an existing entry untouched, so a duplicate throws with the first value kept
    // and the order list unchanged.
    if (!text.emplace(key, value).second)
        throw std::logic_error("language table '" + code + "': text key '" + key + "' added twice");
    text_order_.push_back(key);
}

void Locale::AddSubtitle(const std::string& key, const std::string& value, int i) {
    std::string slot = key;
    // With i = 1 and K and K_1 taken, the loop tries K_1, then K_2, and stops there.
    for (int n = i; subtitles.count(slot); ++n) slot = key + "_" + std::to_string(n);
    subtitles.emplace(slot, value);
    subtitle_order_.push_back(slot);
}

std::string Locale::GetText(const std::string& key) const {
    auto it = text.find(key);
    return it == text.end() ? key : it->second;
}

std::string Locale::GetSubtitle(const std::string& key) const {
    auto it = subtitles.find(key);
    return it == subtitles.end() ? key : it->second;
}

// Each table is filled completely here: texts first, then the voices.
en::en() : Locale("en") {
    add_english_texts(*this, "English with subtitles");
    add_english_subtitles(*this);
}

// The voice clips still play; only the lines are left out.
en_no_sub::en_no_sub() : Locale("en_no_sub") {
    add_english_texts(*this, "English");
}

fr::fr() : Locale("fr") {
    add_french_texts(*this);
    add_french_subtitles(*this);
}

std::unique_ptr<Locale> make_locale(std::string_view table_code) {
    if (table_code == "en") return std::make_unique<en>();
    if (table_code == "en_no_sub") return std::make_unique<en_no_sub>();
    if (table_code == "fr") return std::make_unique<fr>();
    // An unknown code gives a null pointer, so callers must check the result.
    return nullptr;
}

void add_voice(Locale& table, const char* voice_key, std::initializer_list<const char*> lines) {
    // Starting at 1, three lines land under K, K_1 and K_2.
    for (const char* line : lines) table.AddSubtitle(voice_key, line, 1);
}

}  // namespace nal

namespace nal {

void add_english_subtitles(Locale& table) {
    add_english_voices_0_1(table);
    add_english_voices_2_3(table);
    add_english_voices_4_5(table);
    add_english_voices_6_7(table);
}

void add_french_subtitles(Locale& table) {
    add_french_voices_0_1(table);
    add_french_voices_2_3(table);
    add_french_voices_4_5(table);
    add_french_voices_6_7(table);
}

}  // namespace nal
