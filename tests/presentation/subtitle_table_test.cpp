// The subtitle lines of the voices: counts and times that match the voice
// clips, the line format the subtitle player reads, and lines short enough
// to be spoken in their time slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "presentation/locale.h"
#include "table_contract.h"

namespace nal {
namespace {

struct Line {
    std::string key;  // the derived key it is stored under
    std::string time_text;
    // Stays at -1 when the line has no bar or its time cannot be read, which the check for time >=
    // 0 then catches.
    double time = -1;  // seconds
    std::string text;
};

// Reads a voice's lines the way they are stored: K, K_1, K_2... until the
// first key with no line.
std::vector<Line> voice_lines(const Locale& table, const std::string& voice) {
    std::vector<Line> lines;
    // The loop has no upper limit; it ends because GetSubtitle hands back the key itself when
    // there is no line. For P2L3 it reads P2L3, P2L3_1 and P2L3_2, then gets "P2L3_3" back and
    // returns three lines.
    for (int i = 0;; ++i) {
        const std::string key = i == 0 ? voice : voice + "_" + std::to_string(i);
        const std::string raw = table.GetSubtitle(key);
        if (raw == key) return lines;
        Line line;
        line.key = key;
        // Only the first bar splits the line. A second one stays in the text, where the tests look
        // for it.
        const auto bar = raw.find('|');
        if (bar != std::string::npos) {
            line.time_text = raw.substr(0, bar);
            line.text = raw.substr(bar + 1);
            const char* end = line.time_text.data() + line.time_text.size();
            const auto parsed = std::from_chars(line.time_text.data(), end, line.time);
            // from_chars stops at the first character it cannot use, so the end must be checked
            // too: "4,5" would otherwise pass as 4.
            if (parsed.ec != std::errc() || parsed.ptr != end) line.time = -1;
        }
        lines.push_back(line);
    }
}

// Spoken words: punctuation standing alone ("!", "?") is not a word.
int spoken_words(const std::string& text) {
    int words = 0;
    bool in_token = false, has_alnum = false;
    // The added space closes the last token, as words are only counted when a separator is
    // reached.
    for (char c : text + ' ') {
        if (c == ' ' || c == '\n') {
            if (in_token && has_alnum) ++words;
            in_token = has_alnum = false;
        } else {
            in_token = true;
            // One letter or digit anywhere makes the token a word, so "N.A.L.s" counts once. The
            // cast is needed because isalnum is undefined for negative char values, which UTF-8
            // bytes can be.
            has_alnum |= std::isalnum(static_cast<unsigned char>(c)) != 0;
        }
    }
    return words;
}

// Seconds as the subtitle player reads them: digits, optionally a point and
// more digits. Never a comma, whatever the player's locale.
bool is_plain_decimal(const std::string& text) {
    // Returns the index just past the run of digits that starts at from, or from itself when there
    // is none.
    const auto digits = [&](std::size_t from) {
        std::size_t to = from;
        while (to < text.size() && std::isdigit(static_cast<unsigned char>(text[to]))) ++to;
        return to;
    };
    const std::size_t whole = digits(0);
    if (whole == 0) return false;
    if (whole == text.size()) return true;
    // For "24.5" whole is 2 and digits(3) reaches the size, 4. For "5." digits(2) also equals the
    // size, so the last condition is what refuses a point with nothing after it.
    return text[whole] == '.' && digits(whole + 1) == text.size() && whole + 1 < text.size();
}

// The parameter is the code of a table, which each test passes to make_locale.
class SpokenTable : public ::testing::TestWithParam<const char*> {};

TEST_P(SpokenTable, EveryVoiceHasItsLinesAndEndsClearingAtItsLength) {
    const auto table = make_locale(GetParam());
    ASSERT_TRUE(table);
    for (const test::VoiceContract& voice : test::kVoices) {
        const std::vector<Line> lines = voice_lines(*table, voice.key);
        // This has to stop the test on a mismatch: front() and back() below need a line to read,
        // and every voice in the contract has at least two.
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(voice.lines))
            << GetParam() << " " << voice.key;
        std::set<double> times;
        for (const Line& line : lines) {
            EXPECT_TRUE(is_plain_decimal(line.time_text))
                << line.key << ": '" << line.time_text << "'";
            ASSERT_GE(line.time, 0) << line.key << " has no readable time";
            EXPECT_EQ(line.text.find('|'), std::string::npos) << line.key << " holds a second bar";
            // The player keeps only the first line of a given time.
            EXPECT_TRUE(times.insert(line.time).second)
                << line.key << " repeats time " << line.time_text;
        }
        EXPECT_EQ(lines.front().time, 0) << voice.key << " should start speaking at once";
        EXPECT_EQ(lines.back().time, voice.last_time) << voice.key;
        EXPECT_EQ(lines.back().text, "") << voice.key << " must end with a clearing line";
        // The set is sorted, so rbegin is the latest time of the voice. Together with the check on
        // back() it shows that the line stored last is also the last one shown.
        EXPECT_EQ(*times.rbegin(), voice.last_time)
            << voice.key << " has a line after its clearing line";
        for (std::size_t i = 0; i + 1 < lines.size(); ++i)
            EXPECT_FALSE(lines[i].text.empty()) << lines[i].key << " clears the subtitle mid-voice";
    }
}

TEST_P(SpokenTable, HoldsOnlyTheVoicesLinesInVoiceOrder) {
    const auto table = make_locale(GetParam());
    // Rebuilds the full key list from the contract. This also finds stray lines that voice_lines
    // would miss, such as a K_5 stored after a gap at K_4.
    std::vector<std::string> expected;
    for (const test::VoiceContract& voice : test::kVoices)
        for (int i = 0; i < voice.lines; ++i)
            expected.push_back(i == 0 ? voice.key
                                      : std::string(voice.key) + "_" + std::to_string(i));
    EXPECT_EQ(table->subtitle_order(), expected);
    // 368 is the sum of the line counts in kVoices, so it has to change along with them.
    EXPECT_EQ(table->subtitles.size(), 368u);
}

TEST_P(SpokenTable, LinesAreValidUtf8) {
    const auto table = make_locale(GetParam());
    for (const auto& [key, line] : table->subtitles) {
        std::u32string cps;
        EXPECT_TRUE(test::decode_utf8(line, cps)) << key;
        // Also refuses characters from U+10000 up, which decode_utf8 itself accepts as valid.
        EXPECT_TRUE(std::none_of(cps.begin(), cps.end(), [](char32_t c) { return c >= 0x10000; }))
            << key;
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, SpokenTable, ::testing::Values("en", "fr"),
                         [](const auto& info) { return std::string(info.param); });

TEST(SubtitleTables, FrenchLinesKeepTheEnglishTimes) {
    const en english;
    const fr french;
    for (const test::VoiceContract& voice : test::kVoices) {
        const std::vector<Line> a = voice_lines(english, voice.key);
        const std::vector<Line> b = voice_lines(french, voice.key);
        // The loop below indexes both lists with the same i, so unequal sizes must stop the test
        // here.
        ASSERT_EQ(a.size(), b.size()) << voice.key;
        for (std::size_t i = 0; i < a.size(); ++i) {
            // Times are compared as written, so "7" and "7.0" would count as different.
            EXPECT_EQ(a[i].time_text, b[i].time_text) << a[i].key;
            EXPECT_EQ(a[i].text.empty(), b[i].text.empty()) << a[i].key;
            // Clearing lines are empty in both languages and cannot differ, so they are left out.
            if (!a[i].text.empty()) {
                EXPECT_NE(a[i].text, b[i].text) << a[i].key << " is not translated";
            }
            EXPECT_EQ(b[i].text.find('\''), std::string::npos)
                << b[i].key << ": use the typographic apostrophe";
        }
    }
}

TEST(SubtitleTables, EveryEnglishLineCanBeSpokenInItsSlot) {
    // The clips are spoken from the English lines at a calm 150 words a
    // minute; a line is shown until the next one, so it must fit before it.
    constexpr double kWordsPerSecond = 150.0 / 60.0;
    const en english;
    for (const test::VoiceContract& voice : test::kVoices) {
        std::vector<Line> lines = voice_lines(english, voice.key);
        std::sort(lines.begin(), lines.end(),
                  [](const Line& x, const Line& y) { return x.time < y.time; });
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            const double slot = lines[i + 1].time - lines[i].time;
            const int words = spoken_words(lines[i].text);
            // At 2.5 words a second, the first P2L3 line has 4.5 s, which allows floor(11.25) = 11
            // words for its 9. The second has 2.5 s, which allows 6 words for exactly 6. The small
            // addition keeps a product that should be whole from rounding down to the number
            // below.
            EXPECT_LE(words, std::floor(slot * kWordsPerSecond + 1e-9))
                << lines[i].key << " (" << slot << " s): " << lines[i].text;
        }
    }
}

TEST(SubtitleTables, TimeFormatCheckAcceptsOnlyPointDecimals) {
    for (const char* good : {"0", "7", "24.5", "102", "9.25"})
        EXPECT_TRUE(is_plain_decimal(good)) << good;
    // from_chars would take "1e2" and "-1" in full, so voice_lines alone does not hold the tables
    // to this format.
    for (const char* bad : {"", "4,5", ".5", "5.", "-1", "1e2", " 3", "3 ", "1.2.3"})
        EXPECT_FALSE(is_plain_decimal(bad)) << bad;
}

TEST(SubtitleTables, WordCountIgnoresLonePunctuation) {
    // Four words before the line break and five after it; the lone "!", "!" and "?" are dropped.
    EXPECT_EQ(spoken_words("Oh ! This is lava !\nDo you remember my incinerator ?"), 9);
    EXPECT_EQ(spoken_words("Your ancestors..."), 2);
    EXPECT_EQ(spoken_words("N.A.L.s die here."), 3);
    EXPECT_EQ(spoken_words(""), 0);
}

TEST(SubtitleTables, LavaGreetingIsWordForWord) {
    const en english;
    EXPECT_EQ(english.GetSubtitle("P2L3"),
              "0|Oh ! This is lava !\nDo you remember my incinerator ?");
    EXPECT_EQ(english.GetSubtitle("P2L3_1"), "4.5|Try not to fall into it.");
    EXPECT_EQ(english.GetSubtitle("P2L3_2"), "7|");
    // A key without a line comes back unchanged, which is how voice_lines knows where a voice
    // ends.
    EXPECT_EQ(english.GetSubtitle("P2L3_3"), "P2L3_3");
}

TEST(SubtitleTables, EnglishWithoutSubtitlesHasNoLineAtAll) {
    const en_no_sub plain;
    EXPECT_TRUE(plain.subtitles.empty());
    EXPECT_TRUE(plain.subtitle_order().empty());
    for (const test::VoiceContract& voice : test::kVoices) {
        EXPECT_EQ(plain.GetSubtitle(voice.key), voice.key);
        EXPECT_EQ(plain.GetSubtitle(std::string(voice.key) + "_1"), std::string(voice.key) + "_1");
    }
    // The two clips without lines have none in any table.
    for (const char* code : test::kTableCodes)
        for (const char* silent : {"Level2", "trailer"})
            EXPECT_EQ(make_locale(code)->GetSubtitle(silent), silent);
}

}  // namespace
}  // namespace nal
