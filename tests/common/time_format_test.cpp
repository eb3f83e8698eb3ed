// The two clocks: the compact one of the HUD and menus, and the fixed-width
// one painted into map texts.
#include "common/time_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace nal {
namespace {

constexpr double kSecond = 1000.0;
constexpr double kMinute = 60 * kSecond;
constexpr double kHour = 60 * kMinute;

TEST(GetTimeFormat, ShowsOnlyThePartsTheTimeHasPassed) {
    struct Case {
        double ms;
        const char* text;
    };
    const std::vector<Case> cases = {
        {0, "000"},
        {250, "250"},
        {1500, "1.500"},
        {1050, "1.050"},
        {61005, "1.1.005"},
        {12 * kMinute + 34 * kSecond + 321, "12.34.321"},
        {1 * kHour + 2 * kMinute + 3 * kSecond + 4, "1.2.3.004"},
        // Thresholds compare the unrounded input, strictly.
        {1000, "000"},      // not above 1000: no seconds, and 1000 ms shows as its remainder
        {1000.3, "1.000"},  // a fraction above 1000 rounds down to 1000 but shows seconds
        {60000, "0.000"},   // not above a minute: the whole minute is not shown
        {60000.2, "1.0.000"},
        {999.5, "000"},  // rounds half away from zero into a second not yet shown
        {999.4, "999"},
        // Whole days are dropped.
        {25 * kHour + kMinute + kSecond, "1.1.1.000"},
        {24 * kHour + 5, "0.0.005"},
    };
    for (const Case& c : cases) EXPECT_EQ(GetTimeFormat(c.ms, false), c.text) << c.ms;
}

TEST(GetTimeFormat, HidingMillisecondsDropsTheLastPartAndItsPoint) {
    struct Case {
        double ms;
        const char* text;
    };
    const std::vector<Case> cases = {
        {250, ""},
        {1500, "1"},
        {61005, "1.1"},
        {1 * kHour + 2 * kMinute + 3 * kSecond + 4, "1.2.3"},
    };
    for (const Case& c : cases) EXPECT_EQ(GetTimeFormat(c.ms, true), c.text) << c.ms;
}

TEST(GetTimeFormat, CorruptValuesDoNotOverflow) {
    // A damaged store could hand back anything; the display must stay sane.
    EXPECT_EQ(GetTimeFormat(std::numeric_limits<double>::quiet_NaN(), false), "000");
    EXPECT_FALSE(GetTimeFormat(1e300, false).empty());
    EXPECT_FALSE(GetTimeFormat(std::numeric_limits<double>::infinity(), false).empty());
}

TEST(GetFormatedTime, AlwaysShowsAllFourPartsPadded) {
    struct Case {
        float ms;
        const char* text;
    };
    const std::vector<Case> cases = {
        {0.0f, "00.00.00.000"},
        {59999.0f, "00.00.59.999"},
        {static_cast<float>(1 * kHour + 2 * kMinute + 3 * kSecond + 4), "01.02.03.004"},
        {static_cast<float>(kHour), "01.00.00.000"},
        {static_cast<float>(60 * kHour), "00.00.00.000"},  // hours are taken modulo 60
        {static_cast<float>(61 * kHour), "01.00.00.000"},
        {1999.9f, "00.00.01.999"},  // truncated, not rounded
        {std::numeric_limits<float>::quiet_NaN(), "00.00.00.000"},
    };
    for (const Case& c : cases) EXPECT_EQ(GetFormatedTime(c.ms), c.text) << c.ms;
}

}  // namespace
}  // namespace nal
