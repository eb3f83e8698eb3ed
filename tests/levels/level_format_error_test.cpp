// Malformed level text is a content bug: it is refused with an error that
// names the level, the text, the line and the column, and says what is wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level_abstract.h"
#include "levels/utf8_text.h"

namespace nal {
namespace {

// One malformed text and the error it must cause. A case usually breaks just one of the two texts,
// and part says which one the error has to name.
struct Malformed {
    // Describes the case in failure messages; the parser never sees it.
    const char* what;
    std::string map;
    std::string legend;
    LevelTextPart part;
    // Line and column both count from 1, and the column counts characters, not bytes.
    int line;
    int column;
    const char* message;  // must occur in the error text
};

// Runs each case through parseLevel() and checks the error twice: field by field through its
// accessors, and as the finished message that a reader would see.
TEST(LevelFormatError, EveryMalformedTextIsRefusedWithItsPlace) {
    // 1024 line breaks make 1025 rows, because the text after the last break counts as a row, even
    // when empty. The error is therefore expected at the start of row 1025. The case with too many
    // legend lines works the same way with 4096.
    const std::string big_rows(static_cast<std::size_t>(kMaxMapRows), '\n');
    // The column is that of the first character of the faulty piece. In "b:button:0,,1" the
    // circuits field starts at column 10 and the empty piece sits at 12, after the second comma.
    // In the case with the degree sign and two bullets the faulty option is at column 18; counted
    // in bytes it would be at 23. The text that is too long is one single row, yet the error must
    // speak of bytes, so the size limit has to be checked before the row length.
    const std::vector<Malformed> cases = {
        {"empty circuits field", "b", "b:button:", LevelTextPart::legend, 1, 10,
         "the circuits field is empty"},
        {"empty circuits field before options", "b", "b:button::delay_after=1",
         LevelTextPart::legend, 1, 10, "the circuits field is empty"},
        {"empty piece between commas", "b", "b:button:0,,1", LevelTextPart::legend, 1, 12,
         "empty circuit number in \"0,,1\""},
        {"trailing comma", "b", "d:door:0\nb:button:0,1,", LevelTextPart::legend, 2, 14,
         "empty circuit number in \"0,1,\""},
        {"letters", "b", "b:button:0,x1", LevelTextPart::legend, 1, 12,
         "circuit number \"x1\" is not a 32-bit decimal integer"},
        {"a decimal point", "b", "b:button:1.5", LevelTextPart::legend, 1, 10,
         "circuit number \"1.5\" is not a 32-bit decimal integer"},
        {"spaces", "b", "b:button: 1", LevelTextPart::legend, 1, 10,
         "circuit number \" 1\" is not a 32-bit decimal integer"},
        {"a bare sign", "b", "b:button:-", LevelTextPart::legend, 1, 10,
         "circuit number \"-\" is not a 32-bit decimal integer"},
        {"beyond 32 bits", "b", "b:button:2147483648", LevelTextPart::legend, 1, 10,
         "circuit number \"2147483648\" is not a 32-bit decimal integer"},
        {"far beyond 32 bits", "b", "b:button:-99999999999999999999", LevelTextPart::legend, 1, 10,
         "is not a 32-bit decimal integer"},
        {"option without =", "b", "b:text:0:logger", LevelTextPart::legend, 1, 10,
         "option \"logger\" has no \"=\""},
        {"an empty option field", "b", "b:text:0:", LevelTextPart::legend, 1, 10,
         "option \"\" has no \"=\""},
        {"a key twice on one line", "b", "b:button:0:delay_before=1:delay_after=2:delay_before=3",
         LevelTextPart::legend, 1, 41, "option key \"delay_before\" is given twice on one line"},
        {"empty field 0", "b", "b:door:0\n:door:1", LevelTextPart::legend, 2, 1,
         "the line has no legend character"},
        {"columns count characters, not bytes", "b", "\u00b0:text:0:text=\u2022\u2022:x",
         LevelTextPart::legend, 1, 18, "option \"x\" has no \"=\""},
        {"invalid UTF-8 in the legend", "b", "b:door:0\nc:text:0:text=\xC3(", LevelTextPart::legend,
         2, 15, "invalid UTF-8"},
        {"invalid UTF-8 in the map", "xx\nx\xFFx", "", LevelTextPart::map, 2, 2, "invalid UTF-8"},
        {"truncated sequence", "x\xE2\x80", "", LevelTextPart::map, 1, 2,
         "ends inside a character"},
        {"overlong encoding", "\xC0\xAF", "", LevelTextPart::map, 1, 1, "invalid UTF-8"},
        {"three-byte overlong", "\xE0\x80\xAF", "", LevelTextPart::map, 1, 1, "overlong"},
        {"encoded surrogate", "x\xED\xA0\x80", "", LevelTextPart::map, 1, 2, "surrogate"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "", LevelTextPart::map, 1, 1, "above U+10FFFF"},
        {"too many rows", big_rows, "", LevelTextPart::map, kMaxMapRows + 1, 1,
         "more than 1024 rows"},
        {"too long a row", "x\n" + std::string(static_cast<std::size_t>(kMaxMapColumns) + 1, 'x'),
         "", LevelTextPart::map, 2, kMaxMapColumns + 1, "longer than 1024 characters"},
        {"too many legend lines", "b", std::string(static_cast<std::size_t>(kMaxLegendLines), '\n'),
         LevelTextPart::legend, kMaxLegendLines + 1, 1, "more than 4096 lines"},
        {"too long a text", std::string(kMaxLevelTextBytes + 1, ' '), "", LevelTextPart::map, 1, 1,
         "bytes long"},
    };
    for (const Malformed& c : cases) {
        LevelAbstract level(false);
        level.name = "Level 1";
        // With a number set, the message starts with both the number and the quoted name; a later
        // test covers a level without a number.
        level.level_no = 42;
        level.level = c.map;
        level.specials_types = c.legend;
        try {
            level.parseLevel();
            // Reached only if the text was accepted. It records a failure without ending the test,
            // so the remaining cases still run.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const LevelFormatError& e) {
            EXPECT_EQ(e.part(), c.part) << c.what;
            EXPECT_EQ(e.line(), c.line) << c.what << ": " << e.what();
            EXPECT_EQ(e.column(), c.column) << c.what << ": " << e.what();
            // problem() is searched for a fragment, so the rest of its wording may change without
            // breaking the case.
            EXPECT_NE(e.problem().find(c.message), std::string::npos) << c.what << ": " << e.what();
            const std::string where = std::string("level 42 \"Level 1\", ") +
                                      (c.part == LevelTextPart::map ? "map" : "legend") + " line " +
                                      std::to_string(c.line) + ", column " +
                                      std::to_string(c.column) + ": ";
            // rfind with start position 0 can match only at the very beginning, so a result of 0
            // means that the message starts with this prefix.
            EXPECT_EQ(std::string(e.what()).rfind(where, 0), 0u) << c.what << ": " << e.what();
        }
    }
}

// Both sides of this map are 512, well under the limits of 1024 rows and 1024 columns, so the
// number of elements is what stops the parse. Each row makes 512 x 2 = 1024 elements, and 256 rows
// make 262144.
TEST(LevelFormatError, TooManyElementsIsRefusedAtTheCellThatOverflows) {
    // 512 x 512 cells of a character with two legend lines: 2^19 elements.
    std::string row(512, 'a');
    std::string map;
    // The last row gets no line break, since one there would add an empty row 513.
    for (int r = 0; r < 512; ++r) map += row + (r < 511 ? "\n" : "");
    LevelAbstract level(false);
    level.level = map;
    level.specials_types = "a:wall:0\na:cube:0";
    try {
        level.parseLevel();
        ADD_FAILURE() << "accepted";
    } catch (const LevelFormatError& e) {
        // 2^18 elements fill the first 256 rows exactly.
        EXPECT_EQ(e.line(), 257);
        EXPECT_EQ(e.column(), 1);
        EXPECT_EQ(e.part(), LevelTextPart::map);
    }
}

// level_no keeps its default of -1, so the message gives only the quoted name. The map is left
// empty, which also shows that a faulty legend is refused even if no cell uses it.
TEST(LevelFormatError, AnUnnumberedLevelIsNamedByItsLabel) {
    LevelAbstract level(false);
    level.name = "draft";
    level.specials_types = "b:button:x";
    // The inner handler checks the wording, and the outer macro checks that an error of this type
    // was thrown at all.
    EXPECT_THROW(
        {
            try {
                level.parseLevel();
            } catch (const LevelFormatError& e) {
                EXPECT_EQ(
                    std::string(e.what()).rfind("level \"draft\", legend line 1, column 10: ", 0),
                    0u)
                    << e.what();
                // Passes the same exception on. Without this the macro would see no exception and
                // report a failure.
                throw;
            }
        },
        LevelFormatError);
}

// A parse that throws must leave the results of the last good one in place, so new results may
// replace the old ones only once the whole text has been read.
TEST(LevelFormatError, AFailedParseKeepsThePreviousResult) {
    LevelAbstract level(false);
    level.level = "pe";
    level.parseLevel();
    // The trailing comma leaves an empty circuit number, which makes the second parse fail.
    level.specials_types = "p:player:0,";
    EXPECT_THROW(level.parseLevel(), LevelFormatError);
    // These are the player and the exit of the map "pe", read with the built-in characters by the
    // first parse.
    ASSERT_EQ(level.elements.size(), 2u);
    EXPECT_EQ(level.elements[0].type, "player");
    EXPECT_EQ(level.x, 2);
}

// The sample holds characters of one, two, three and four bytes, plus a line break: six code
// points in 13 bytes. Encoding the decoded text must give back the same bytes.
TEST(Utf8Text, DecodesEveryLengthAndEncodesBack) {
    const std::string text = "a\u00b0\u2022\U0001F600\n\u00e9";
    std::u32string decoded;
    // decode_utf8 reports a fault through its return value and writes the characters to its second
    // argument; an empty optional means success.
    ASSERT_FALSE(decode_utf8(text, decoded).has_value());
    EXPECT_EQ(decoded, U"a\u00b0\u2022\U0001F600\n\u00e9");
    EXPECT_EQ(encode_utf8(decoded), text);
}

}  // namespace
}  // namespace nal
