/*
 * Checks how a voice's lines go from a language table into a schedule and come out again by time.
 * Most tests build a schedule with for_voice and either drain it into time and text pairs or check
 * that it is empty. The en table supplies real lines, while TestTable holds hand-made ones; the
 * last test calls parse directly on single raw lines.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "presentation/locale.h"
#include "presentation/subtitle_schedule.h"

namespace nal {
namespace {

class TestTable : public Locale {
  public:
    TestTable() : Locale("test") {}
};

// Takes the schedule by value, since reading the lines also removes them.
std::vector<std::pair<float, std::string>> drain(SubtitleSchedule s) {
    std::vector<std::pair<float, std::string>> out;
    while (auto line = s.take_earliest()) out.emplace_back(line->time, line->text);
    return out;
}

TEST(SubtitleSchedule, ReadsAVoicesLinesInTimeOrder) {
    en table;
    const auto lines = drain(SubtitleSchedule::for_voice(table, "P2L3"));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (std::pair<float, std::string>{
                            0.0f, "Oh ! This is lava !\nDo you remember my incinerator ?"}));
    EXPECT_EQ(lines[1], (std::pair<float, std::string>{4.5f, "Try not to fall into it."}));
    EXPECT_EQ(lines[2], (std::pair<float, std::string>{7.0f, ""}));
}

TEST(SubtitleSchedule, OutOfOrderLinesSameTimesAndLinesWithoutABar) {
    TestTable t;
    t.AddSubtitle("V", "5|later", 1);
    t.AddSubtitle("V", "1|sooner", 1);
    t.AddSubtitle("V", "5|dropped: same time as an earlier line", 1);
    t.AddSubtitle("V", "no bar at all", 1);
    t.AddSubtitle("V", "9|", 1);
    const auto lines = drain(SubtitleSchedule::for_voice(t, "V"));
    // Five lines go in and four come out: the first line stored for 5 s wins over the second, and
    // a line without a bar counts as text at 0 s.
    const std::vector<std::pair<float, std::string>> expected = {
        {0.0f, "no bar at all"}, {1.0f, "sooner"}, {5.0f, "later"}, {9.0f, ""}};
    EXPECT_EQ(lines, expected);
}

TEST(SubtitleSchedule, MissingVoicesAndTablesWithoutLinesGiveNothing) {
    en_no_sub no_sub;
    EXPECT_TRUE(SubtitleSchedule::for_voice(no_sub, "P2L3").empty());
    en table;
    EXPECT_TRUE(SubtitleSchedule::for_voice(table, "trailer").empty());
    EXPECT_TRUE(SubtitleSchedule::for_voice(table, "").empty());
}

TEST(SubtitleSchedule, TimesUseAPointWhateverTheLocale) {
    // A decimal-comma locale must not change how "24.5" reads.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // The string setlocale returns may be overwritten by a later call, so it is copied before the
    // locale changes.
    std::string saved = previous ? previous : "C";
    std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    EXPECT_FLOAT_EQ(SubtitleSchedule::parse("24.5|x").time, 24.5f);
    // The locale belongs to the whole process, so it is put back before other tests run.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_FLOAT_EQ(SubtitleSchedule::parse("7|").time, 7.0f);
    EXPECT_EQ(SubtitleSchedule::parse("7|").text, "");
}

}  // namespace
}  // namespace nal
