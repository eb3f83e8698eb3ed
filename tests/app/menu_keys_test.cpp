// The main menu from the keyboard, played by replay scripts in the real game
// headless: the keys move a focus through the lines that can be pressed (in
// reading order) and Return presses the focused one, so where a run of keys
// ends is told by what the game does next.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/nal_process.h"
#include "support/temp_dir.h"

namespace nal {
namespace {

using json = nlohmann::json;

enum class Outcome { level_0_starts, level_1_plays, language_reloads, menu_stays };

// Level 1 from a fresh folder: the menu lists levels 0 and 1 (one row), the
// three languages (English + Sub, English, Francais, one row further down)
// and the reset.
Outcome play(const std::string& keys, std::string& why) {
    test::TempDir dir;
    const auto script = dir.path() / "keys.replay";
    const auto trace = dir.path() / "trace.jsonl";
    std::ofstream(script) << "1 click MenuButton\n" << keys;
    const test::NalRun r = test::run_nal_process("--headless --level 1 --frames 420 --data-dir " +
                                                     (dir.path() / "data").string() + " --replay " +
                                                     script.string() + " --trace " + trace.string(),
                                                 /*merge_stderr=*/true);
    EXPECT_EQ(r.exit_code, 0) << r.out;
    std::ifstream in(trace);
    json last;
    bool reloaded = false;
    for (std::string line; std::getline(in, line);) {
        last = json::parse(line);
        if (last["current_level"] == -1) reloaded = true;
    }
    why = last.dump();
    if (reloaded) return Outcome::language_reloads;
    if (last["paused"] == true) return Outcome::menu_stays;
    return last["current_level"] == 0 ? Outcome::level_0_starts : Outcome::level_1_plays;
}

TEST(MenuKeys, MoveTheFocusThroughThePressableLinesAndReturnPressesIt) {
    struct Case {
        const char* keys;
        Outcome outcome;
    };
    // The menu is built in frame 121 (the 2 s fade-out after the click).
    const Case cases[] = {
        {"200 key down\n201 key return\n", Outcome::level_0_starts},
        {"200 key down\n201 key down\n202 key return\n", Outcome::level_1_plays},
        {"200 key right\n201 key right\n202 key right\n203 key right\n204 key return\n",
         Outcome::language_reloads},
        {"200 key right\n201 key right\n202 key left\n203 key return\n", Outcome::level_0_starts},
        {"200 key end\n201 key home\n202 key return\n", Outcome::level_0_starts},
        // End is the reset, whose question answers No: the menu stays.
        {"200 key end\n201 key return\n", Outcome::menu_stays},
        {"200 key end\n201 key down\n202 key up\n203 key return\n", Outcome::language_reloads},
        // A page is nine rows: level 0, then past the languages to the
        // reset, and back to the row of the levels.
        {"200 key page-down\n201 key return\n", Outcome::level_0_starts},
        {"200 key page-down\n201 key page-down\n202 key return\n", Outcome::menu_stays},
        {"200 key page-down\n201 key page-down\n202 key page-up\n203 key return\n",
         Outcome::level_1_plays},
        {"200 key up\n201 key up\n202 key return\n", Outcome::level_0_starts},
        {"200 key page-up\n201 key return\n", Outcome::level_0_starts},
        // The first key shows the focus on the first line (End: the last);
        // nothing is focused before, and keys before the menu is open do
        // nothing.
        {"200 key return\n", Outcome::menu_stays},
        {"60 key down\n200 key return\n", Outcome::menu_stays},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(play(c.keys, why), c.outcome) << c.keys << why;
    }
}

}  // namespace
}  // namespace nal
