/*
 * Keeps the expected shape of the language tables as data of its own, so a table changed without
 * its contract fails a test. Tests walk kVoices to work out the subtitle keys, counts and end
 * times, go through kTextKeys by position, and build tables from kTableCodes. decode_utf8 checks
 * and unpacks stored text, and char_count builds on it to measure length. The data and functions
 * are inline, so several test sources can include them without duplicate definitions.
 */
#pragma once
// What the rest of the game relies on in the language tables: every text key
// in table order, and every voice with its number of lines and the time of
// its clearing line (the voice clips are cut to those lengths). Shared by the
// table tests and the export test.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "presentation/locale.h"

namespace nal::test {

struct VoiceContract {
    // The first line is stored under this key and the later ones under key_1, key_2 and so on, up
    // to key_(lines - 1).
    const char* key;
    // Counts the clearing line too: P2L3 has 3, two that show text and one that clears it.
    int lines;
    // Compared for exact equality with the time in the table, not within a margin.
    double last_time;  // seconds
};

// Positions matter: the story plan test skips the first 17 entries, so its check starts at
// use_headphones. A menu or HUD key added among them moves that border, and the 17 has to follow.
inline const std::vector<std::string> kTextKeys = {
    "main_menu",
    "retry",
    "go_to_game",
    "level",
    "predecessors",
    "loading_predecessors",
    "unavailable_predecessors",
    "iteration",
    "total",
    "chapter",
    "language_change_title",
    "language_change_button",
    "current_language",
    "reset_game",
    "footer_a",
    "footer_b",
    "footer_c",
    "use_headphones",
    "game_by_ferol",
    "music_by_ulmet",
    "with_keltra",
    "report_1_a",
    "report_1_b",
    "report_1_c",
    "report_1_d",
    "report_1_e",
    "welcome_nal",
    "part_0_title",
    "part_1_title",
    "incinerator",
    "use_walls",
    "part_2_title",
    "part_2_title_b",
    "part_2_title_c",
    "part_2_level5_a",
    "part_2_level5_b",
    "part_2_level5_c",
    "part_2_hello",
    "part_3_title",
    "part_3_title_b",
    "part_3_level_1",
    "part_3_level_2",
    "part_3_level_3",
    "part_3_level_4",
    "part_3_level_5_a",
    "part_3_level_5_b",
    "part_3_level_5_c",
    "part_3_level_5_d",
    "part_3_level_6",
    "part_4_title",
    "part_4_title_b",
    "part_4_level_3",
    "part_4_level_4",
    "part_4_level_5_a",
    "part_4_level_5_b",
    "part_4_level_5_c",
    "part_4_level_6",
    "part_4_level_7",
    "part_4_level_9",
    "part_4_level_10",
    "part_4_title_last_level",
    "part_4_level_11",
    "part_4_level_12_a",
    "part_4_level_12_b",
    "part_4_level_13_a",
    "part_4_level_13_b",
    "part_5_level_0_a",
    "part_5_level_0_b",
    "part_5_level_0_c",
    "part_5_level_1_a",
    "part_5_level_1_b",
    "part_5_level_1_c",
    "part_5_level_2_a",
    "part_5_level_2_b",
    "part_5_level_2_c",
    "part_5_level_2_d",
    "part_5_level_2_e",
    "part_5_level_2_h",
    "part_5_level_3_a",
    "part_5_level_3_b",
    "part_5_level_3_c",
    "part_5_level_3_d",
    "part_5_level_4",
    "part_5_level_4_b",
    "part_5_level_5",
    "part_5_level_5_b",
    "part_5_level_6_a",
    "part_5_level_6_b",
    "part_5_level_6_c",
    "part_5_level_6_d",
    "part_5_level_6_e",
    "part_5_level_6_f",
    "part_5_level_6_g",
    "part_5_level_6_h",
    "part_5_level_7_a",
    "part_5_level_7_b",
    "part_5_level_7_c",
    "part_5_level_8",
    "part_5_level_8_b",
    "part_5_level_9",
    "part_5_level_9_b",
    "part_5_level_10",
    "part_6_level_0",
    "part_6_level_1",
    "part_6_level_1_b",
    "part_6_level_2",
    "part_6_level_5",
    "part_6_level_6",
    "part_6_level_7",
    "part_7_level_0",
    "part_7_level_0_b",
    "part_7_level_0_c",
    "part_7_level_1",
    "part_7_level_1_b",
    "part_7_level_1_c",
    "part_7_level_1_d",
    "part_7_level_2_title",
    "part_7_level_2",
    "part_7_level_2_b",
    "report_2_a",
    "report_2_b",
    "report_2_c",
    "report_2_d",
    "report_logger_a",
    "report_logger_b",
    "report_logger_c",
    "report_logger_d",
    "report_logger_e",
    "report_logger_f",
    "report_logger_g",
    "report_logger_h",
    "report_logger_i",
    "report_logger_j",
    "report_logger_k",
    "report_logger_l",
    "end_archive_a",
    "end_archive_b",
    "end_archive_c",
    "end_archive_d",
    "end_archive_e",
    "the_end",
    "thanks_for_playing",
    "end_level_text",
    "end_easteregg",
    "end_easteregg2",
};

// The order is that of the stored subtitles, not of the names: P1L9 comes before P1L6. The table
// test compares the keys in this order, so a new voice goes where its lines stand in the tables.
inline const std::vector<VoiceContract> kVoices = {
    {"Level0", 27, 102},
    {"Level1", 6, 12},
    {"Level4", 3, 9},
    {"Level6", 7, 20},
    {"Level10", 5, 11},
    {"Level11", 6, 20},
    {"P1L0", 7, 18},
    {"P1L3", 6, 16},
    {"P1L9", 4, 9.5},
    {"P1L6", 4, 10},
    {"P1L11", 7, 21},
    {"P1L12", 4, 8},
    {"P2L0", 5, 14},
    {"P2L3", 3, 7},
    {"P2L4", 5, 13},
    {"P2L6", 7, 20},
    {"P2L10", 5, 15},
    {"P3L1", 3, 7},
    {"P3L2", 5, 17},
    {"P3L4", 5, 15},
    {"P3L7", 5, 13},
    {"P3L10", 6, 20},
    {"P3L12", 7, 19},
    {"P4L0", 3, 9},
    {"P4L2", 9, 27},
    {"DeathDefinition", 7, 25},
    {"DeathDefinition2", 3, 7},
    {"DeathDefinition3", 6, 19},
    {"P4L8", 4, 8},
    {"P4L11", 10, 32},
    {"P4L12", 16, 36},
    {"P5L0", 6, 16},
    {"P5L1", 10, 23},
    {"P5L2", 12, 87},
    {"P5L4", 2, 3},
    {"P5L5", 2, 4},
    {"P5L10", 18, 75},
    {"P6L0", 10, 30},
    {"P6L1", 6, 19},
    {"P6L3", 3, 8},
    {"P6L4", 6, 23},
    {"P6L7", 5, 17},
    {"P6L8", 12, 38},
    {"P6L11", 4, 8.5},
    {"P6L12", 6, 19},
    {"P6L14", 6, 19},
    {"P6L16", 8, 25},
    {"P6L19", 6, 19},
    {"P7L0", 5, 14},
    {"P7L1", 19, 155},
    {"P7L2", 12, 45},
    {"P7L3", 10, 42},
};

// en_no_sub belongs here although it has no subtitle lines, so tests that expect a voice's lines
// name their tables themselves.
inline const char* const kTableCodes[] = {"en", "en_no_sub", "fr"};

// Decodes UTF-8 into code points; false for a malformed sequence. Lengths the
// game takes of a text count characters, so the tests count with this too.
inline bool decode_utf8(std::string_view s, std::u32string& out) {
    out.clear();
    // The step depends on the length of each sequence, so i is moved at the end of the body.
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The high bits of the first byte give the number of bytes that follow: 0xC3 is 11000011,
        // and shifted right by 5 it is 0x6, so one follows. A continuation byte in first place, or
        // a byte from 0xF8 up, matches no pattern and gives -1.
        int extra = b < 0x80           ? 0
                    : (b >> 5) == 0x6  ? 1
                    : (b >> 4) == 0xE  ? 2
                    : (b >> 3) == 0x1E ? 3
                                       : -1;
        // The bytes left must outnumber extra, or s[i + k] below would read past the end. A lone
        // 0xC3 at the end has 1 byte left and needs 2, so it is refused.
        if (extra < 0 || s.size() - i <= static_cast<std::size_t>(extra)) return false;
        // The mask keeps the payload bits of the first byte: 0x1F, 0x0F or 0x07 for one, two or
        // three following bytes.
        char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c >> 6) != 0x2) return false;
            // Each following byte adds six bits: 0xC3 0xA9 starts as 3, becomes 0xC0 after the
            // shift and 0xE9 with the low bits 0x29.
            cp = (cp << 6) | (c & 0x3F);
        }
        // The smallest code point that needs each length. A lower value was written with more
        // bytes than necessary: 0xC0 0x80 decodes to 0, below 0x80, and is refused. Surrogates and
        // values above 0x10FFFF are refused as well.
        const char32_t min_for_length[] = {0, 0x80, 0x800, 0x10000};
        if (cp < min_for_length[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        out.push_back(cp);
        i += extra + 1;
    }
    // Empty input gets here too: it is well formed and leaves out empty. After a failure, out
    // holds the characters decoded before the bad sequence.
    return true;
}

// Counts code points, not bytes, so 0xC3 0xA9 counts as 1. Malformed text gives npos, which cannot
// be mistaken for a real length, while empty text gives 0.
inline std::size_t char_count(std::string_view s) {
    std::u32string cps;
    return decode_utf8(s, cps) ? cps.size() : std::string::npos;
}

}  // namespace nal::test
