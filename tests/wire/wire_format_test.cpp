// The report's text formats as the service reads them back: percent-decoding
// undoes the game's encoding, and every number the game writes parses to the
// value it stands for, while anything the game never writes is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "wire/percent_encoding.h"
#include "wire/stat_number.h"

namespace nal {
namespace {

TEST(PercentEncoding, DecodeUndoesEncodeForEveryByte) {
    std::string all;
    for (int c = 0; c < 256; ++c) all.push_back(static_cast<char>(c));
    const std::string encoded = url_encode(all);
    EXPECT_EQ(encoded.find_first_not_of(
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~%"),
              std::string::npos);
    EXPECT_EQ(url_decode(encoded), all);
    EXPECT_EQ(url_decode("a%26b%3dc%20d"), "a&b=c d");  // lower-case hex too
    EXPECT_EQ(url_decode("a+b"), "a+b");                // no form-style spaces
    EXPECT_EQ(url_decode(""), "");
}

TEST(PercentEncoding, RefusesAPercentWithoutTwoHexDigits) {
    for (const char* bad : {"%", "%4", "a%g1", "%%", "abc%2", "%-1"})
        EXPECT_EQ(url_decode(bad), std::nullopt) << bad;
}

TEST(StatNumber, EveryWrittenNumberReadsBackAsTheDecimalWritten) {
    // Values as the game holds them: float best times (7 digits) and the
    // double total game time (15 digits). The text rounds to its digits, so
    // the value read is within half a unit of the last digit, and writing it
    // again gives the same text.
    struct Case {
        double value;
        int digits;
    };
    const Case cases[] = {{-1.0, 7},       {1500.0, 7},      {1500.25, 7},    {0.1f, 7},
                          {1234.5678f, 7}, {12345678.0f, 7}, {1e-7, 7},       {3.4e38, 7},
                          {0.0, 15},       {123456.789, 15}, {0.1 + 0.2, 15}, {86400000.0, 15},
                          {1e20, 15},      {-2.5, 15}};
    for (const Case& c : cases) {
        const std::string text = format_stat_number(c.value, c.digits);
        const std::optional<double> back = parse_stat_number(text);
        ASSERT_TRUE(back) << text;
        EXPECT_NEAR(*back, c.value, std::fabs(c.value) * 0.5 * std::pow(10.0, 1 - c.digits))
            << text;
        EXPECT_EQ(format_stat_number(*back, c.digits), text);
    }
}

TEST(StatNumber, RefusesWhatTheGameNeverWrites) {
    for (const char* bad : {"", "-", ".", "1.", ".5", "+1", "1e5", "1E5", " 1", "1 ", "inf", "nan",
                            "0x10", "1,5", "--1", "1.2.3"})
        EXPECT_EQ(parse_stat_number(bad), std::nullopt) << bad;
}

TEST(StatInteger, ReadsCountsAndRefusesTheRest) {
    EXPECT_EQ(parse_stat_integer("0"), 0);
    EXPECT_EQ(parse_stat_integer("-1"), -1);
    EXPECT_EQ(parse_stat_integer("2147483648"), 2147483648LL);
    for (const char* bad : {"", "-", "+3", "3.0", "1e3", " 7", "7 ", "99999999999999999999"})
        EXPECT_EQ(parse_stat_integer(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace nal
