// --trace: the real program writes one JSON object per frame, of a fixed
// shape, that follows the play loop through fades, attempts and deaths.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "support/nal_process.h"
#include "support/temp_dir.h"

namespace nal {
namespace {

// Ordered: the test checks the order of the keys as written.
using json = nlohmann::ordered_json;

// Runs nal headless with a trace and returns its lines, parsed.
std::vector<json> traced_run(const test::TempDir& dir, const std::string& extra,
                             std::int64_t frames) {
    const auto trace = dir.path() / "trace.jsonl";
    const test::NalRun r = test::run_nal_process(
        "--headless --frames " + std::to_string(frames) + " --data-dir " +
            (dir.path() / "data").string() + " --trace " + trace.string() + " " + extra,
        /*merge_stderr=*/true);
    EXPECT_EQ(r.exit_code, 0) << r.out;
    std::vector<json> lines;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        json parsed = json::parse(line, nullptr, /*allow_exceptions=*/false);
        EXPECT_FALSE(parsed.is_discarded()) << "not JSON: " << line;
        lines.push_back(std::move(parsed));
    }
    return lines;
}

const char* const kKeys[] = {"frame",    "time",           "current_level", "inGame",
                             "fadingIn", "fadingOut",      "paused",        "level_duration",
                             "player",   "circuit_states", "texts",         "visible"};
const char* const kPlayerKeys[] = {"x",       "y",          "vx",        "vy",
                                   "is_dead", "did_finish", "did_start", "collisions"};
const char* const kVisibleNames[] = {
    "LevelText",      "ChapterText",   "LevelTimeText",   "IterationTimeText",   "TotalTimeText",
    "LevelTextBg",    "ChapterTextBg", "LevelTimeTextBg", "IterationTimeTextBg", "TotalTimeTextBg",
    "MenuText",       "RetryText",     "MenuButton",      "RetryButton",         "LinePlayerCode",
    "LinePlayerExit", "SubtitlesText"};

void expect_shape(const json& line) {
    ASSERT_TRUE(line.is_object());
    // Keys in the documented order: readers may compare lines as text.
    std::vector<std::string> keys;
    for (auto it = line.begin(); it != line.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, std::vector<std::string>(std::begin(kKeys), std::end(kKeys)));
    EXPECT_TRUE(line["frame"].is_number_integer());
    EXPECT_TRUE(line["time"].is_number());
    EXPECT_TRUE(line["current_level"].is_number_integer());
    for (const char* flag : {"inGame", "fadingIn", "fadingOut", "paused"})
        EXPECT_TRUE(line[flag].is_boolean()) << flag;
    EXPECT_TRUE(line["level_duration"].is_number());
    if (!line["player"].is_null()) {
        for (const char* key : kPlayerKeys) EXPECT_TRUE(line["player"].contains(key)) << key;
        EXPECT_TRUE(line["player"]["is_dead"].is_boolean());
        EXPECT_TRUE(line["player"]["collisions"].is_number_integer());
    }
    if (!line["circuit_states"].is_null()) {
        ASSERT_TRUE(line["circuit_states"].is_array());
        EXPECT_EQ(line["circuit_states"].size(), 20u);
    }
    ASSERT_TRUE(line["texts"].is_object());
    for (const auto& [name, text] : line["texts"].items()) EXPECT_TRUE(text.is_string()) << name;
    ASSERT_TRUE(line["visible"].is_object());
    for (const char* name : kVisibleNames) {
        ASSERT_TRUE(line["visible"].contains(name)) << name;
        EXPECT_TRUE(line["visible"][name].is_boolean()) << name;
    }
}

TEST(Trace, FirstLaunchPlaysLevelZeroAndTurnsInGameAfterTheFadeIn) {
    test::TempDir dir;
    const double frame_time = 0.02;
    const std::vector<json> lines = traced_run(dir, "--frame-time 0.02", 100);
    ASSERT_EQ(lines.size(), 100u);
    int first_in_game = -1;
    for (std::size_t f = 0; f < lines.size(); ++f) {
        const json& l = lines[f];
        SCOPED_TRACE("frame " + std::to_string(f));
        expect_shape(l);
        EXPECT_EQ(l["frame"], f);
        EXPECT_NEAR(l["time"].get<double>(), (f + 1) * frame_time, 1e-9);
        EXPECT_EQ(l["current_level"], 0);
        EXPECT_FALSE(l["paused"].get<bool>());
        // Level 0 has no menu or retry control.
        EXPECT_FALSE(l["visible"]["MenuButton"].get<bool>());
        EXPECT_FALSE(l["visible"]["RetryButton"].get<bool>());
        EXPECT_TRUE(l["texts"].contains("SubtitlesText"));
        if (first_in_game < 0 && l["inGame"].get<bool>()) first_in_game = static_cast<int>(f);
        if (first_in_game >= 0) {
            EXPECT_TRUE(l["inGame"].get<bool>()) << "nothing ends the first attempt this soon";
            EXPECT_FALSE(l["fadingIn"].get<bool>());
        }
    }
    EXPECT_TRUE(lines[0]["fadingIn"].get<bool>());
    EXPECT_FALSE(lines[0]["inGame"].get<bool>());
    // The fade-in lasts 1 s: 50 frames of 0.02 s, give or take the frame that notices.
    EXPECT_GE(first_in_game, 49);
    EXPECT_LE(first_in_game, 52);
    // The frames after that one are timed (the frame that sets inGame has
    // already passed the timer step), and level 0's times stay hidden.
    const json& last = lines.back();
    EXPECT_NEAR(last["level_duration"].get<double>(), (99 - first_in_game) * 20.0, 1e-6);
    EXPECT_FALSE(last["visible"]["LevelTimeText"].get<bool>());
    EXPECT_FALSE(last["visible"]["TotalTimeText"].get<bool>());
}

// The level labels and times are hidden through the first fade-in (the
// play loop shows them once the attempt is played): level 0 keeps them
// hidden for its first 70 s, level 5 shows them from its first played frame.
TEST(Trace, LevelLabelsAndTimesAreHiddenDuringTheFirstFadeIn) {
    const char* const names[] = {"LevelText",         "ChapterText",     "LevelTimeText",
                                 "IterationTimeText", "TotalTimeText",   "LevelTextBg",
                                 "ChapterTextBg",     "LevelTimeTextBg", "IterationTimeTextBg",
                                 "TotalTimeTextBg"};
    struct Case {
        const char* options;
        bool shown_in_play;
    };
    for (const Case c : {Case{"", false}, Case{"--level 5", true}}) {
        SCOPED_TRACE(c.options);
        test::TempDir dir;
        const std::vector<json> lines = traced_run(dir, c.options, 100);
        ASSERT_EQ(lines.size(), 100u);
        bool played = false;
        for (const json& l : lines) {
            // The frame that sets inGame has already passed the loop's texts.
            const bool shown = played && c.shown_in_play;
            for (const char* name : names)
                EXPECT_EQ(l["visible"][name].get<bool>(), shown)
                    << name << " in frame " << l["frame"];
            played = l["inGame"].get<bool>();
        }
        EXPECT_TRUE(played);
    }
}

TEST(Trace, RetryClickEndsTheAttemptAndTheLevelStartsAgain) {
    test::TempDir dir;
    std::ofstream(dir.path() / "retry.replay") << "70 click RetryButton\n";
    const std::vector<json> lines =
        traced_run(dir, "--level 1 --replay " + (dir.path() / "retry.replay").string(), 460);
    ASSERT_EQ(lines.size(), 460u);
    const json& before = lines[69];
    ASSERT_TRUE(before["inGame"].get<bool>());
    ASSERT_FALSE(before["player"].is_null());
    EXPECT_TRUE(before["visible"]["RetryButton"].get<bool>()) << "levels after 0 show the control";
    EXPECT_FALSE(before["player"]["is_dead"].get<bool>());

    const json& click = lines[70];
    EXPECT_TRUE(click["player"]["is_dead"].get<bool>());
    EXPECT_FALSE(click["inGame"].get<bool>());
    EXPECT_TRUE(click["fadingOut"].get<bool>());
    EXPECT_EQ(click["current_level"], 1) << "a death replays the same level";

    // The fade-out's clock runs 5 s, but its curve reaches full white
    // before the end: the level goes in between 3.5 and 5 s. Then the same
    // level is built again and fades in with a fresh player.
    std::size_t removed = 0;
    for (std::size_t f = 71; f < lines.size() && !removed; ++f)
        if (!lines[f]["fadingOut"].get<bool>()) removed = f;
    ASSERT_NE(removed, 0u) << "the fade-out never ended";
    EXPECT_GE((removed - 70) / 60.0, 3.5);
    EXPECT_LE((removed - 70) / 60.0, 5.0);
    bool fresh_player = false;
    for (std::size_t f = removed; f < lines.size(); ++f) {
        const json& l = lines[f];
        EXPECT_EQ(l["current_level"], 1) << "a death replays the same level";
        EXPECT_FALSE(l["fadingOut"].get<bool>()) << "frame " << f;
        if (!l["player"].is_null()) {
            EXPECT_FALSE(l["player"]["is_dead"].get<bool>()) << "frame " << f;
            fresh_player = true;
        }
    }
    EXPECT_TRUE(fresh_player);
    EXPECT_TRUE(lines.back()["inGame"].get<bool>()) << "the second try is under way";
    EXPECT_EQ(lines.back()["texts"]["LevelTimeText"].get<std::string>().rfind("Level = 1-", 0), 0u)
        << lines.back()["texts"]["LevelTimeText"];
}

TEST(Trace, MenuResetAsksTheDialogAndFollowsItsAnswer) {
    // Open the main menu on level 1, set the dialog's answer, then click the
    // reset line by its text. Yes reloads the game at level 0 (the stored
    // progress is gone); no leaves the menu open on level 1.
    struct Case {
        const char* answer;
        int level_after;
        bool paused_after;
    };
    const Case cases[] = {{"yes", 0, false}, {"no", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        test::TempDir dir;
        std::ofstream(dir.path() / "reset.replay") << "70 click MenuButton\n"
                                                   << "250 dialog " << c.answer << "\n"
                                                   << "260 click $ Reset Game >\n";
        const std::vector<json> lines =
            traced_run(dir, "--level 1 --replay " + (dir.path() / "reset.replay").string(), 280);
        ASSERT_EQ(lines.size(), 280u);
        EXPECT_TRUE(lines[259]["paused"].get<bool>())
            << "the menu is open when the line is clicked";
        EXPECT_EQ(lines[259]["current_level"], 1);
        EXPECT_EQ(lines.back()["current_level"], c.level_after);
        EXPECT_EQ(lines.back()["paused"].get<bool>(), c.paused_after);
    }
}

// The menu control clicked twice within its 2 s fade-out opens the menu
// once; the back button then shows the same room again and the attempt
// goes on (its circuits are there, its timer runs from where it stopped).
TEST(Trace, ASecondMenuClickDuringTheFadeLeavesTheRoomToComeBack) {
    test::TempDir dir;
    std::ofstream(dir.path() / "menu.replay") << "70 click MenuButton\n"
                                              << "80 click MenuButton\n"
                                              << "300 click GoToGame\n";
    const std::vector<json> lines =
        traced_run(dir, "--level 1 --replay " + (dir.path() / "menu.replay").string(), 600);
    ASSERT_EQ(lines.size(), 600u);
    ASSERT_TRUE(lines[299]["paused"].get<bool>()) << "the menu is open";
    const double frozen = lines[299]["level_duration"].get<double>();
    std::size_t back = 0;
    for (std::size_t f = 300; f < lines.size() && !back; ++f)
        if (!lines[f]["paused"].get<bool>()) back = f;
    ASSERT_NE(back, 0u) << "the back button never resumed the game";
    EXPECT_LE(back, 300u + 125u) << "2 s after the click";
    for (std::size_t f = back; f < lines.size(); ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        EXPECT_FALSE(lines[f]["paused"].get<bool>());
        EXPECT_FALSE(lines[f]["circuit_states"].is_null()) << "the level root is shown";
    }
    EXPECT_NEAR(lines.back()["level_duration"].get<double>(),
                frozen + (lines.size() - 1 - back) * 1000.0 / 60.0, 1e-6)
        << "the attempt resumed where it stopped";
}

// Two clicks on a level line within the fade-out start the level once:
// one level start, one statistics report.
TEST(Trace, TwoClicksOnALevelLineStartItOnce) {
    test::TempDir dir;
    std::ofstream(dir.path() / "pick.replay") << "70 click MenuButton\n"
                                              << "250 click $ Level = 0 >\n"
                                              << "260 click $ Level = 0 >\n";
    const auto trace = dir.path() / "trace.jsonl";
    const test::NalRun r = test::run_nal_process(
        "--headless --frames 500 --level 1 --data-dir " + (dir.path() / "data").string() +
            " --trace " + trace.string() + " --replay " + (dir.path() / "pick.replay").string(),
        /*merge_stderr=*/true);
    ASSERT_EQ(r.exit_code, 0) << r.out;
    std::size_t reports = 0;
    for (std::size_t at = r.out.find("statistics report:"); at != std::string::npos;
         at = r.out.find("statistics report:", at + 1))
        if (r.out.compare(r.out.find("&level=", at), 9, "&level=0&") == 0) ++reports;
    EXPECT_EQ(reports, 1u) << r.out;

    std::ifstream in(trace);
    double previous = -1.0;
    bool started = false;
    for (std::string line; std::getline(in, line);) {
        const json l = json::parse(line);
        if (l["current_level"] != 0) continue;
        const double d = l["level_duration"].get<double>();
        if (started) {
            EXPECT_GE(d, previous) << "level 0 started again in frame " << l["frame"];
        }
        started = true;
        previous = d;
    }
    EXPECT_TRUE(started) << "level 0 never started";
}

// Subtitles keep to the voice's clock while the menu is open: lines due
// then reach the hidden text, so the screen is right when play resumes.
// Level 1's voice: "Jump to the exit." at 2.5 s, "Or is it?" at 10 s, and
// the empty line that clears it at 12 s.
TEST(Trace, SubtitlesRunOnWhileTheMenuIsOpen) {
    test::TempDir dir;
    std::ofstream(dir.path() / "menu.replay") << "160 click MenuButton\n"
                                              << "800 click GoToGame\n";
    const std::vector<json> lines =
        traced_run(dir, "--level 1 --replay " + (dir.path() / "menu.replay").string(), 960);
    ASSERT_EQ(lines.size(), 960u);
    const auto subtitle = [&](std::size_t f) {
        return lines[f]["texts"]["SubtitlesText"].get<std::string>();
    };
    EXPECT_EQ(subtitle(200), "<< Jump to the exit. >>");
    ASSERT_TRUE(lines[650]["paused"].get<bool>()) << "the menu is open";
    EXPECT_EQ(subtitle(650), "<< Or is it? >>");
    EXPECT_EQ(subtitle(750), "");
    ASSERT_FALSE(lines.back()["paused"].get<bool>()) << "back in the game";
    EXPECT_TRUE(lines.back()["visible"]["SubtitlesText"].get<bool>());
    EXPECT_EQ(subtitle(959), "") << "no stale line after the menu";
}

// A level picked from the menu after a death is a first attempt at it:
// VURORA speaks (her subtitles start) and one report is sent; picked while
// the death's fade-out was still under way, the level starts once and its
// room stays.
TEST(Trace, ALevelPickedFromTheMenuAfterADeathIsAFirstAttempt) {
    struct Case {
        const char* when;
        int menu_frame;  // the retry is clicked in frame 70
        int pick_frame;
    };
    const Case cases[] = {{"after the retry", 500, 700}, {"during its fade-out", 80, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        test::TempDir dir;
        std::ofstream(dir.path() / "pick.replay") << "70 click RetryButton\n"
                                                  << c.menu_frame << " click MenuButton\n"
                                                  << c.pick_frame << " click $ Level = 0 >\n";
        const auto trace = dir.path() / "trace.jsonl";
        const int frames = c.pick_frame + 200;
        const test::NalRun r = test::run_nal_process(
            "--headless --frames " + std::to_string(frames) + " --level 1 --data-dir " +
                (dir.path() / "data").string() + " --trace " + trace.string() + " --replay " +
                (dir.path() / "pick.replay").string(),
            /*merge_stderr=*/true);
        ASSERT_EQ(r.exit_code, 0) << r.out;
        std::size_t reports = 0;
        for (std::size_t at = r.out.find("&level=0&"); at != std::string::npos;
             at = r.out.find("&level=0&", at + 1))
            ++reports;
        EXPECT_EQ(reports, 1u) << "level 0's report\n" << r.out;

        std::ifstream in(trace);
        std::vector<json> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(frames));
        EXPECT_EQ(lines[69]["texts"]["LevelTimeText"].get<std::string>().rfind("Level = 0-", 0), 0u)
            << "no death before the retry";
        const json& last = lines.back();
        EXPECT_EQ(last["current_level"], 0);
        EXPECT_TRUE(last["inGame"].get<bool>());
        EXPECT_FALSE(last["circuit_states"].is_null()) << "the room is there";
        EXPECT_EQ(last["texts"]["SubtitlesText"], "<< Is this on? >>") << "level 0's voice";
    }
}

TEST(Trace, OptionNeedsAWritableFile) {
    EXPECT_EQ(
        parse_command_line({"--headless", "--frames", "2", "--trace", "t.jsonl"}).options.trace,
        "t.jsonl");
    EXPECT_EQ(parse_command_line({"--trace", "t.jsonl"}).error, "") << "the window traces too";
    EXPECT_NE(parse_command_line({"--headless", "--frames", "2", "--trace", ""}).error, "");
    EXPECT_NE(usage_text().find("--trace FILE"), std::string::npos);

    test::TempDir dir;
    const test::NalRun r =
        test::run_nal_process("--headless --frames 2 --data-dir " + (dir.path() / "d").string() +
                                  " --trace " + (dir.path() / "no/such/dir/t.jsonl").string(),
                              /*merge_stderr=*/true);
    EXPECT_NE(r.exit_code, 0);
    EXPECT_NE(r.out.find("t.jsonl"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace nal
