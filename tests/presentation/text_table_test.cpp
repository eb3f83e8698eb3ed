// The text tables of en, en_no_sub and fr: the keys and their order, the
// fixed wording, and the conventions the builder and the menus rely on.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "presentation/locale.h"
#include "table_contract.h"

namespace nal {
namespace {

// Runs one set of checks against the locale built for each code in test::kTableCodes, then
// compares the three tables with fixed wording and with one another. The helpers work on plain
// strings: they split at bars, fill in placeholders, fold case and recognise prefixes. The fixture
// builds a new table for each parameterised test, so no state passes between tests. Rules for the
// whole table walk the text map, while rules for named keys go through GetText. The plain tests at
// the end construct en, en_no_sub and fr directly.
std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    for (;;) {
        const auto bar = text.find('|', start);
        // With no bar left, bar is npos and the count is still huge, so substr runs to the end of
        // the text. "a|b" gives "a" and "b"; an empty text gives one empty line, and a trailing
        // bar gives a last empty line.
        lines.push_back(text.substr(start, bar - start));
        if (bar == std::string::npos) return lines;
        start = bar + 1;
    }
}

// Every occurrence of `from` replaced by `to`.
std::string replace_all(std::string text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains `from` is not
    // replaced again. `from` must not be empty: an empty string is found at every position and the
    // loop would not end.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string lower(std::string text) {
    // tolower is undefined for negative values, which the bytes of accented letters have where
    // char is signed, hence the cast.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// "$" followed by a letter or "_": how a builder placeholder starts.
bool has_placeholder(const std::string& text) {
    for (auto at = text.find('$'); at != std::string::npos; at = text.find('$', at + 1)) {
        // A "$" that ends the text is given a space as its follower, so it does not count; neither
        // does the "$ " that opens the credits.
        const char next = at + 1 < text.size() ? text[at + 1] : ' ';
        if (std::isalpha(static_cast<unsigned char>(next)) || next == '_') return true;
    }
    return false;
}

// "<word> NNNN : " or "<word> NNNN: ", N a digit or "?" (an unknown entry).
bool opens_record(const std::string& text, const std::string& word, std::size_t digits) {
    // Searching backwards from position 0 can match only there, which makes rfind a prefix test.
    if (text.rfind(word + " ", 0) != 0) return false;
    std::size_t at = word.size() + 1;
    // Leaves `at` just past the digits: for "LOG 0042: x" it goes from 4 to 8, where the separator
    // must stand. A text that is too short returns early, so `at` cannot pass the end, where
    // compare would throw. A fifth digit fails too, as it is no separator.
    for (std::size_t k = 0; k < digits; ++k, ++at)
        if (at >= text.size() ||
            !(std::isdigit(static_cast<unsigned char>(text[at])) || text[at] == '?'))
            return false;
    return text.compare(at, 2, ": ") == 0 || text.compare(at, 3, " : ") == 0;
}

class EveryTable : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        table = make_locale(GetParam());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can
        // dereference table without checking it.
        ASSERT_TRUE(table);
    }
    std::unique_ptr<Locale> table;
};

TEST_P(EveryTable, HoldsEveryTextKeyOnceInTableOrder) {
    EXPECT_EQ(table->text_order(), test::kTextKeys);
    // The order list alone would not show an entry that is in the map but was left out of the
    // list.
    EXPECT_EQ(table->text.size(), test::kTextKeys.size());
}

TEST_P(EveryTable, NoTextIsLeftUnwritten) {
    // A text equal to its key, empty, or holding a writer's marker would be
    // painted on a wall as it stands.
    for (const auto& [key, value] : table->text) {
        EXPECT_FALSE(value.empty()) << key;
        EXPECT_NE(value, key) << key;
        // Markers are found in either case and inside longer words, so a Roman numeral such as
        // "XXXIV" would fail as well.
        for (const char* marker : {"todo", "tbd", "fixme", "xxx", "placeholder", "lorem"})
            EXPECT_EQ(lower(value).find(marker), std::string::npos) << key << ": " << value;
    }
}

TEST_P(EveryTable, TextsAreWellFormedCharactersOfTheBasicPlane) {
    for (const auto& [key, value] : table->text) {
        std::u32string cps;
        // Stops this table's test at the first undecodable text, because the loop below needs the
        // decoded characters.
        ASSERT_TRUE(test::decode_utf8(value, cps)) << key << " is not valid UTF-8";
        for (char32_t c : cps) {
            EXPECT_LT(c, 0x10000u) << key;
            // Line breaks are written "|"; a raw control character would
            // upset the text layout and the typing count.
            EXPECT_GE(c, 0x20u) << key << " holds a control character";
        }
        EXPECT_EQ(value.find("||"), std::string::npos) << key << " has an empty line";
    }
}

TEST_P(EveryTable, PlaceholdersOnlyInTheFinalReport) {
    // The builder replaces these words wherever they stand, so any other
    // text holding them (or a misspelt "$word") would show garbage.
    for (const auto& [key, value] : table->text) {
        // Stands before the skip, so the final report is held to this rule too.
        EXPECT_EQ(value.find("device_code"), std::string::npos) << key;
        if (key == "report_2_c") continue;
        EXPECT_FALSE(has_placeholder(value)) << key << ": " << value;
    }
    const std::string report = table->GetText("report_2_c");
    for (const std::string word : {"$iteration_time", "$total", "$retry"}) {
        const auto at = report.find(word);
        ASSERT_NE(at, std::string::npos) << word;
        // Searching from at + 1 finds a second copy; the assertion above has already ruled out
        // npos, which would wrap round to 0.
        EXPECT_EQ(report.find(word, at + 1), std::string::npos) << word << " twice";
    }
}

TEST_P(EveryTable, FinalReportLinesLineUpOnceFilledIn) {
    // Filled in, a time is 12 characters (00.00.00.000) and the retry count 4.
    std::size_t width = 0;
    // The first line of report_2_a sets the width for the lines of all four texts. It is measured
    // per table, not fixed: the report_2_c lines come to 33 characters in English and 35 in
    // French.
    for (const char* key : {"report_2_a", "report_2_b", "report_2_c", "report_2_d"}) {
        std::string text = table->GetText(key);
        // Placeholders and their values differ in length, so the raw lines must be uneven to line
        // up later. The English report_2_c lines are 36, 27 and 35 characters as written and 33
        // once filled in.
        text = replace_all(text, "$iteration_time", "00.00.00.000");
        text = replace_all(text, "$total", "00.00.00.000");
        text = replace_all(text, "$retry", "0000");
        for (const std::string& line : split_lines(text)) {
            if (width == 0) width = test::char_count(line);
            EXPECT_EQ(test::char_count(line), width) << key << ": '" << line << "'";
            EXPECT_EQ(line.rfind("// ", 0), 0u) << key << ": '" << line << "'";
        }
    }
}

TEST_P(EveryTable, FootersAreCommentsOfExactlyFortyTwoCharacters) {
    for (const char* key : {"footer_a", "footer_b", "footer_c"}) {
        const std::string footer = table->GetText(key);
        EXPECT_EQ(test::char_count(footer), 42u) << key << ": '" << footer << "'";
        EXPECT_EQ(footer.rfind("// ", 0), 0u) << key;
        // Starts after the "// " prefix, so a footer made up of padding alone fails.
        EXPECT_NE(footer.find_first_not_of(' ', 3), std::string::npos) << key << " has no words";
    }
}

TEST_P(EveryTable, CreditsAreConsoleLines) {
    for (const char* key : {"game_by_ferol", "music_by_ulmet", "with_keltra"}) {
        const std::string credit = table->GetText(key);
        EXPECT_EQ(credit.rfind("$ ", 0), 0u) << key << ": " << credit;
        EXPECT_NE(credit.find('|'), std::string::npos) << key << ": " << credit;
        // For a shorter text, size() - 2 would wrap round and substr would throw, so the test ends
        // here instead.
        ASSERT_GE(credit.size(), 2u);
        EXPECT_EQ(credit.substr(credit.size() - 2), " >") << key << ": " << credit;
    }
}

TEST_P(EveryTable, LogsAndArchivesReadAsRecords) {
    // The wall logs are the facility's records: each opens with its entry name.
    for (char c = 'a'; c <= 'l'; ++c) {
        const std::string key = std::string("report_logger_") + c;
        const std::string text = table->GetText(key);
        EXPECT_TRUE(opens_record(text, "LOG", 4) || opens_record(text, "JOURNAL", 4))
            << key << ": " << text;
    }
    // Archive numbers have one digit, as in "ARCHIVE 3: ", where the logs have four.
    for (char c = 'a'; c <= 'e'; ++c) {
        const std::string key = std::string("end_archive_") + c;
        EXPECT_TRUE(opens_record(table->GetText(key), "ARCHIVE", 1)) << key;
    }
}

// The lambda turns the table code into the test name's suffix. GoogleTest accepts only letters,
// digits and underscores there, so a code with a hyphen would not work.
INSTANTIATE_TEST_SUITE_P(Tables, EveryTable, ::testing::ValuesIn(test::kTableCodes),
                         [](const auto& info) { return std::string(info.param); });

TEST(TextTables, FixedWordingInBothLanguages) {
    struct Row {
        const char* key;
        const char* en;
        const char* fr;
    };
    // Rows are compared byte for byte, so the spaces around "|" and the trailing space of "Texts
    // are in " are part of the wording. A deliberate change to one of these texts has to be made
    // here as well.
    const Row rows[] = {
        {"main_menu", "Main Menu", "Menu"},
        {"retry", "Retry", "Réessayer"},
        {"go_to_game", "Go To Game", "Retour au jeu"},
        {"level", "Level", "Niveau"},
        {"predecessors", "Ancestors", "Ancêtres"},
        {"loading_predecessors", "Loading ancestors data...",
         "Chargement des données des ancêtres..."},
        {"unavailable_predecessors", "Ancestors data is unavailable",
         "Données des ancêtres non disponibles"},
        {"iteration", "Iteration", "Itération"},
        {"total", "Total", "Total"},
        {"chapter", "Chapter", "Chapitre"},
        {"language_change_title", "Texts are in ", "Les textes sont en "},
        {"language_change_button", "Change", "Changer"},
        {"current_language", "English with subtitles", "Français"},
        {"reset_game", "Reset Game", "Remise à zéro"},
        {"use_headphones", "[ Please use headphones ]", "[ Utilisez des écouteurs ]"},
        {"part_0_title", "0. Calibration tests", "0. Tests d'étalonnage"},
        {"part_1_title", "1. Causality tests", "1. Tests de causalité"},
        {"part_2_title", "2. Gravity tests", "2. Tests de gravité"},
        {"part_3_title", "3. Logic tests", "3. Tests de logique"},
        {"part_4_title", "4. Jumps tests", "4. Tests de sauts"},
        {"part_6_level_1", "5. How to kill a N.A.L.", "5. Comment tuer un N.A.L."},
        {"part_7_level_0", "6. Ascension", "6. Ascension"},
        {"the_end", "- The end -", "- Fin -"},
        {"incinerator", "Incinerator", "incinérateur"},
        {"part_4_title_last_level", "5. Last set of tests|By VURORA the magnificent",
         "5. Dernière série de tests | Par VURORA le magnifique"},
        {"use_walls", "Use the walls|to jump !", "Utilisez les murs | pour sauter!"},
        {"report_2_c",
         "// Last iteration -> $iteration_time|// Total ->          $total|// Retry ->             "
         "     $retry",
         "// Itération finale -> $iteration_time|// Total ->            $total|// Essais ->        "
         "           $retry"},
    };
    // en_no_sub needs no column of its own: the next test ties its other texts to those of en.
    const en english;
    const fr french;
    for (const Row& row : rows) {
        EXPECT_EQ(english.GetText(row.key), row.en) << row.key;
        EXPECT_EQ(french.GetText(row.key), row.fr) << row.key;
    }
}

TEST(TextTables, EnglishWithoutSubtitlesDiffersOnlyInItsLanguageName) {
    const en english;
    const en_no_sub plain;
    EXPECT_EQ(plain.GetText("current_language"), "English");
    EXPECT_EQ(english.GetText("current_language"), "English with subtitles");
    // With equal key orders, walking the English keys below covers those of the plain table too.
    EXPECT_EQ(plain.text_order(), english.text_order());
    for (const std::string& key : english.text_order()) {
        if (key == "current_language") continue;
        EXPECT_EQ(plain.GetText(key), english.GetText(key)) << key;
    }
}

TEST(TextTables, FrenchIsTranslatedWithTypographicApostrophes) {
    const en english;
    const fr french;
    // Words that read the same in both languages (titles, names, numbers).
    const std::vector<std::string> same_in_both = {"total", "part_7_level_0"};
    for (const std::string& key : test::kTextKeys) {
        const std::string value = french.GetText(key);
        // The chapter-0 title is fixed wording with a straight apostrophe.
        if (key != "part_0_title") {
            // Looks for the ASCII apostrophe; the typographic one is a different, multi-byte
            // character and passes. The exempted title must still differ from the English one
            // below.
            EXPECT_EQ(value.find('\''), std::string::npos) << key << ": " << value;
        }
        bool same_allowed = false;
        for (const std::string& k : same_in_both) same_allowed |= k == key;
        // A text without a lower-case ASCII letter, such as a bare number or an abbreviation in
        // capitals, may match the English, as there may be nothing to translate.
        if (!same_allowed &&
            value.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos) {
            EXPECT_NE(value, english.GetText(key)) << key << " is not translated";
        }
    }
}

}  // namespace
}  // namespace nal
