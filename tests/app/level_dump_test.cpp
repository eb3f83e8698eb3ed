// nal --dump-level N, run as a real process, and the dump of a malformed
// level in-process: what a level designer sees of a level.
#include "app/level_dump.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include "support/nal_process.h"

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "levels/level_abstract.h"

namespace nal {
namespace {

using DumpRun = test::NalRun;

// The argument goes into the command text as it stands, so a test can also pass a number that is
// not a level. The result keeps stdout, which carries the JSON, apart from stderr, which carries
// the error text.
DumpRun run_dump(const std::string& argument) {
    return test::run_nal_process("--dump-level " + argument);
}

TEST(LevelDump, PrintsALevelAsStartUpNumbersIt) {
    const DumpRun run = run_dump("49");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    // With exceptions turned off by the last argument, output that is not JSON gives a discarded
    // value, and the next check can then print the raw text.
    const nlohmann::json doc = nlohmann::json::parse(run.out, nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << run.out;
    EXPECT_EQ(doc["name"], "Level 1");
    EXPECT_EQ(doc["voice"], "P3L7");
    EXPECT_EQ(doc["music"], "Suspens");  // filled in from the chapter's first level
    EXPECT_EQ(doc["level_no"], 49);
    EXPECT_EQ(doc["part_no"], 3);
    EXPECT_EQ(doc["reset_counter_on_retry"], false);
    EXPECT_EQ(doc["reset_direction"], false);
    EXPECT_EQ(doc["cancel_mirror"], false);
    EXPECT_EQ(doc["x"], 17);
    EXPECT_EQ(doc["y"], 9);
    const nlohmann::json& elements = doc["elements"];
    ASSERT_TRUE(elements.is_array());
    // Cell "1" (row 6, column 7): the timed button, then the wall it replaces.
    nlohmann::json cell = nlohmann::json::array();
    // Elements keep the order of the dump, so cell[0] and cell[1] also check which one is printed
    // first. The position fits a grid centred on 0 and counted from zero: in a level 17 wide and 9
    // high, column 7 is 7 - 8 = -1 and row 6 from the top is 4 - 6 = -2.
    for (const auto& e : elements)
        if (e["x"] == -1 && e["y"] == -2) cell.push_back(e);
    ASSERT_EQ(cell.size(), 2u);
    EXPECT_EQ(cell[0]["type"], "button");
    EXPECT_EQ(cell[0]["circuits"], nlohmann::json::array({1}));
    // Option values are strings even where they look like numbers; a JSON 8 would not compare
    // equal to "8".
    EXPECT_EQ(cell[0]["options"],
              nlohmann::json({{"creation_time", "8"}, {"delay_after", "1000000"}}));
    EXPECT_EQ(cell[1]["type"], "wall");
    EXPECT_EQ(cell[1]["options"], nlohmann::json({{"destroy_time", "8"}}));
    // Built-in cells have empty circuits and options; the first element is
    // the top-left of the ceiling.
    EXPECT_EQ(elements[0], nlohmann::json({{"type", "wall_top"},
                                           {"x", -5},
                                           {"y", 4},
                                           {"circuits", nlohmann::json::array()},
                                           {"options", nlohmann::json::object()}}));
    // Keys in the documented order.
    std::vector<std::string> keys;
    // The plain json type sorts its keys and would hide the printed order, so the text is parsed
    // again into the type that keeps it.
    const nlohmann::ordered_json ordered = nlohmann::ordered_json::parse(run.out);
    for (const auto& item : ordered.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"name", "voice", "music", "level_no", "part_no",
                                              "reset_counter_on_retry", "reset_direction",
                                              "cancel_mirror", "x", "y", "elements"}));
}

TEST(LevelDump, FlagsAndTheLastLevels) {
    struct Case {
        const char* level;
        const char* flag;  // the one flag set, or nullptr
        // 0 means that the count is not checked for this level, not that the level is empty.
        std::size_t elements;
    };
    const std::vector<Case> cases = {{"81", "reset_counter_on_retry", 0},
                                     {"109", "reset_direction", 0},
                                     {"60", "cancel_mirror", 0},
                                     {"108", nullptr, 2},
                                     {"115", nullptr, 2}};
    for (const Case& c : cases) {
        const DumpRun run = run_dump(c.level);
        ASSERT_EQ(run.exit_code, 0) << c.level << ": " << run.err;
        const nlohmann::json doc = nlohmann::json::parse(run.out);
        // All three flags are compared for each level, so one that is set by mistake fails too:
        // for 81 only the first may be true, for 108 none. The null test comes first because a
        // std::string cannot be compared with a null pointer.
        for (const char* flag : {"reset_counter_on_retry", "reset_direction", "cancel_mirror"})
            EXPECT_EQ(doc[flag], c.flag != nullptr && std::string(flag) == c.flag)
                << c.level << " " << flag;
        if (c.elements > 0) {
            EXPECT_EQ(doc["elements"].size(), c.elements) << c.level;
        }
        EXPECT_EQ(doc["level_no"], std::stoi(c.level));
    }
}

TEST(LevelDump, ALevelNumberOutsideTheListIsAnError) {
    // 116 is the first number past the end, since the list counts from 0 and its last level is
    // 115.
    const DumpRun run = run_dump("116");
    EXPECT_NE(run.exit_code, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("there is no level 116 (levels run from 0 to 115)"), std::string::npos)
        << run.err;
}

TEST(LevelDump, AMalformedLevelPrintsItsErrorAndFails) {
    LevelAbstract level(false);
    level.name = "draft";
    level.level_no = 12;
    level.level = "pb";
    // Columns count from 1 within the legend line. "b:button:" fills 1 to 9, the 0 is column 10
    // and the first comma 11, so the missing number is reported at 12, where the second comma
    // stands.
    level.specials_types = "b:button:0,,1";
    std::ostringstream out, err;
    // The streams are passed in, so both texts can be compared whole, down to the final line
    // break, without starting a process.
    EXPECT_EQ(dump_level_json(level, out, err), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(),
              "nal: --dump-level: level 12 \"draft\", legend line 1, column 12: empty circuit "
              "number in \"0,,1\"\n");
}

}  // namespace
}  // namespace nal
