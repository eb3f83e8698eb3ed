// Replay scripts: the file format, its errors with line numbers, where a
// press lands on the screen, and a headless run that reads one.
#include "app/replay_script.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include "support/nal_process.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <functional>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/dialog/dialog.h"
#include "engine/input/input.h"
#include "engine/ui/ui_components.h"
#include "support/temp_dir.h"

namespace nal {
namespace {

using Space = ReplayPress::Space;

TEST(ReplayScript, ReadsPressesWithCommentsBlankLinesAndCrlf) {
    // The frames are out of order on purpose, and the separators vary: leading blanks, a tab, a
    // CRLF ending, a comment after the values and a last line without a break.
    const ReplayScript s = parse_replay_script(
        "# a small script\n"
        "\n"
        "12 press 1.5 -2\r\n"
        "  3\tpress-screen 640 100   # the top middle\n"
        "12 press-screen 0 0\n"
        "40 press -0.25 7e-1",  // no final line break
        "test.replay");
    ASSERT_EQ(s.presses.size(), 4u);
    // Ordered by frame; the two of frame 12 keep their file order.
    EXPECT_EQ(s.presses[0].frame, 3);
    // press-screen gives pixels and press gives world coordinates; the point is stored as written,
    // and the space says how to read it later.
    EXPECT_EQ(s.presses[0].space, Space::screen);
    EXPECT_EQ(s.presses[0].point, Vec2(640.0f, 100.0f));
    EXPECT_EQ(s.presses[0].line, 4);
    EXPECT_EQ(s.presses[1].frame, 12);
    EXPECT_EQ(s.presses[1].space, Space::world);
    EXPECT_EQ(s.presses[1].point, Vec2(1.5f, -2.0f));
    EXPECT_EQ(s.presses[2].line, 5);
    EXPECT_EQ(s.presses[3].point, Vec2(-0.25f, 0.7f));

    // Returns all the presses of one frame in file order; a frame without any gives an empty list,
    // not an error.
    EXPECT_EQ(s.presses_in(12).size(), 2u);
    EXPECT_EQ(s.presses_in(12)[1]->space, Space::screen);
    EXPECT_TRUE(s.presses_in(13).empty());
    EXPECT_TRUE(parse_replay_script("", "empty").presses.empty());
    EXPECT_TRUE(parse_replay_script("# only a comment\n\n", "empty").presses.empty());
}

TEST(ReplayScript, BadLinesAreRejectedWithTheirLineNumber) {
    struct Case {
        const char* text;
        int line;
        const char* says;
    };
    // Several cases sit close to valid input: a comma as decimal point, nan, a number with a
    // letter after it, names in the wrong case, and a click whose name is missing because the
    // comment is cut off first.
    const Case cases[] = {
        {"1 press 0 0\nx press 0 0\n", 2, "frame number"},
        {"-1 press 0 0\n", 1, "frame number"},
        {"\n\n5\n", 3, "expected an event"},
        {"5 jump 0 0\n", 1, "unknown event 'jump'"},
        {"1 click A\n5 click   # no name\n", 2, "'click' takes the name"},
        {"5 dialog\n", 1, "yes or no"},
        {"5 dialog maybe\n", 1, "yes or no"},
        {"5 dialog YES\n", 1, "yes or no"},
        {"5 dialog yes no\n", 1, "yes or no"},
        {"click RetryButton\n", 1, "frame number"},
        {"5 press 1\n", 1, "two numbers"},
        {"5 press 1 2 3\n", 1, "two numbers"},
        {"# ok\n5 press 1,5 2\n", 2, "'1,5' is not a number"},
        {"5 press nan 2\n", 1, "not a number"},
        {"5 press-screen -1 2\n", 1, "cannot be negative"},
        {"5 press 1 2 # fine\n6 press 1 2x\n", 2, "'2x'"},
        {"5 key\n", 1, "'key' takes one key name"},
        {"5 key escape\n", 1, "page-down"},
        {"5 key Return\n", 1, "one key name"},
        {"5 key up down\n", 1, "one key name"},
    };
    for (const Case& c : cases) {
        try {
            parse_replay_script(c.text, "bad.replay");
            // Reached only when nothing was thrown. It records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ReplayScriptError& e) {
            EXPECT_EQ(e.line(), c.line) << c.text;
            const std::string what = e.what();
            // The message has to start with file, line and a colon, as in "bad.replay:2: ".
            EXPECT_EQ(what.rfind("bad.replay:" + std::to_string(c.line) + ": ", 0), 0u) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
    }
}

// Keys go into their frame's input, every name as the window gives it,
// several in one frame all, and none linger into the next frame.
TEST(ReplayScript, FeederGivesKeysInTheirFrameOnly) {
    std::string script;
    // The lines are made from the key list itself, so a key added to it is covered without a
    // change here. The cast relies on the keys being numbered from 0 without gaps.
    for (int k = 0; k < kKeyCount; ++k)
        script += "3 key " + std::string(key_name(static_cast<Key>(k))) + "\n";
    // Written after the lines of frame 3 though it belongs to frame 1, so the feeder also has to
    // cope with a script out of order.
    script += "1 key page-down\n";
    ReplayFeeder feeder(parse_replay_script(script, "k"), "k");
    Input input;
    for (std::int64_t f = 0; f < 5; ++f) {
        // feed comes before begin_frame, which turns what was fed into the state of this frame;
        // the other way round, keys would show one frame late. No camera is needed, since the
        // script has no world press.
        feeder.feed(f, input, nullptr, PixelSize{1280, 720});
        input.begin_frame();
        for (int k = 0; k < kKeyCount; ++k) {
            const Key key = static_cast<Key>(k);
            // Frame 3 expects every key and frame 1 only page-down. Frames 2 and 4 expect none,
            // which shows that the keys are cleared again.
            const bool expected = f == 3 || (f == 1 && key == Key::page_down);
            EXPECT_EQ(input.key_pressed(key), expected) << "frame " << f << " " << key_name(key);
        }
    }
}

TEST(ReplayScript, LoadsFromAFileAndNamesItInErrors) {
    test::TempDir dir;
    const auto good = dir.path() / "good.replay";
    // The unnamed stream closes at the end of this statement, so the file is complete before it is
    // loaded.
    std::ofstream(good) << "0 press-screen 1 2\n";
    EXPECT_EQ(load_replay_script(good).presses.size(), 1u);

    const auto bad = dir.path() / "bad.replay";
    std::ofstream(bad) << "0 press-screen 1 2\n0 jump\n";
    try {
        load_replay_script(bad);
        ADD_FAILURE() << "accepted";
    } catch (const ReplayScriptError& e) {
        EXPECT_NE(std::string(e.what()).find(bad.string() + ":2:"), std::string::npos) << e.what();
    }
    // A file that is not there has no line to blame, so only the general error type is asked for.
    EXPECT_THROW(load_replay_script(dir.path() / "missing.replay"), std::runtime_error);
}

TEST(ReplayScript, PressesLandInTheEnginesScreenConvention) {
    const PixelSize surface{1280, 720};
    ReplayPress screen;
    screen.space = Space::screen;
    screen.point = Vec2(100.0f, 20.0f);  // near the top-left of a screenshot
    // A script counts y from the top as a screenshot does, the engine from the bottom: 720 - 20 =
    // 700, and x stays. A screen press needs no camera.
    EXPECT_EQ(replay_screen_point(screen, nullptr, surface, "s"), Vec2(100.0f, 700.0f));

    Scene scene("replay");
    GameObject& eye = scene.create_object("MainCamera");
    eye.transform().set_local_position(Vec3(4.0f, -2.0f, -10.0f));
    Camera& camera = eye.add_component<Camera>();
    camera.orthographic_size = 6.0f;
    ReplayPress world;
    world.space = Space::world;
    world.point = Vec2(5.5f, 1.0f);
    const Vec2 at = replay_screen_point(world, &camera, surface, "s");
    // The camera turns the pixel back into a world point, so the check does not repeat the
    // formula. Depth 10 from an eye at z = -10 is the plane z = 0.
    const Vec3 back = camera.screen_to_world(Vec3(at, 10.0f));
    EXPECT_NEAR(back.x, 5.5f, 1e-3f);
    EXPECT_NEAR(back.y, 1.0f, 1e-3f);
    // The call itself has to give the camera the surface's size, since this test never sets it; at
    // another size the press would land elsewhere.
    EXPECT_EQ(camera.pixel_size.width, 1280) << "converted at the surface's size";

    // This press was made by hand, so its line is set here to show that the error carries it on. A
    // world press cannot be placed without a camera.
    world.line = 7;
    try {
        replay_screen_point(world, nullptr, surface, "s.replay");
        ADD_FAILURE() << "no camera accepted";
    } catch (const ReplayScriptError& e) {
        EXPECT_EQ(e.line(), 7);
    }
}

TEST(ReplayScript, FeederPressesInTheirFrameAndReleasesInTheNext) {
    ReplayFeeder feeder(parse_replay_script("1 press-screen 10 20\n2 press-screen 30 40\n", "f"),
                        "f");
    Input input;
    const PixelSize surface{100, 100};
    struct Expect {
        bool pressed;
        bool released;
        Vec2 press_at;
    };
    // One entry per frame from 0. The release of the first press and the second press fall
    // together in frame 2, and frame 3 has only the last release. On a surface 100 high, y 20
    // becomes 80 and y 40 becomes 60.
    const Expect frames[] = {{false, false, {}},
                             {true, false, {10.0f, 80.0f}},
                             {true, true, {30.0f, 60.0f}},
                             {false, true, {}},
                             {false, false, {}}};
    for (std::int64_t f = 0; f < 5; ++f) {
        feeder.feed(f, input, nullptr, surface);
        input.begin_frame();
        const Expect& e = frames[f];
        EXPECT_EQ(input.primary_pressed(), e.pressed) << "frame " << f;
        EXPECT_EQ(input.primary_released(), e.released) << "frame " << f;
        // The position means something only in a frame with a press; the empty points in the table
        // are never compared.
        if (e.pressed) {
            EXPECT_EQ(input.primary_press_position(), e.press_at) << "frame " << f;
        }
    }
    EXPECT_FALSE(input.primary_held());
}

TEST(ReplayScript, ReadsClicksByNameOrLineTextAndDialogAnswers) {
    const ReplayScript s = parse_replay_script(
        "30 click RetryButton\n"
        "4 dialog yes   # the reset is confirmed\n"
        "10\tclick   Level 3 - 12.5 s  \n"  // a menu line's text, with its inner spaces
        "4 click GoToGame\n"
        "9 dialog no\n"
        "4 press-screen 1 1\n",
        "c.replay");
    ASSERT_EQ(s.clicks.size(), 3u);
    EXPECT_EQ(s.clicks[0].frame, 4);
    EXPECT_EQ(s.clicks[0].name, "GoToGame");
    EXPECT_EQ(s.clicks[0].line, 4);
    // The name is the rest of the line, trimmed at both ends with its inner spaces kept, so a menu
    // line's text needs no quotes.
    EXPECT_EQ(s.clicks[1].name, "Level 3 - 12.5 s");
    EXPECT_EQ(s.clicks[1].line, 3);
    EXPECT_EQ(s.clicks[2].frame, 30);
    // Clicks, answers and presses go into separate lists, each ordered by frame, so lines of
    // different kinds in frame 4 do not disturb each other.
    ASSERT_EQ(s.dialog.size(), 2u);
    EXPECT_EQ(s.dialog[0].frame, 4);
    EXPECT_TRUE(s.dialog[0].yes);
    EXPECT_EQ(s.dialog[1].frame, 9);
    EXPECT_FALSE(s.dialog[1].yes);
    EXPECT_EQ(s.presses.size(), 1u) << "presses still read beside the new lines";
}

// A scene with the kinds of button a script clicks: one found by its object
// name, one menu line found by its text, and a hidden copy of each.
class ReplayClickTest : public ::testing::Test {
  protected:
    // The hidden button of the name is made after the shown one, the hidden line before it, so a
    // search that simply took the first or the last match would fail on one of them. "Level 20" is
    // there to catch a search that matches only the start of a text.
    ReplayClickTest() {
        retry_ = &add_named_button("RetryButton");
        hidden_retry_ = &add_named_button("RetryButton");
        hidden_retry_->game_object().set_active(false);
        hidden_line_ = &add_menu_line("Level 2");
        // Hides the parent, so the button's own active flag stays on; a search that looked only at
        // the button would take it for shown.
        hidden_line_->game_object().parent()->set_active(false);
        line_ = &add_menu_line("Level 2");
        add_menu_line("Level 20");
    }

    UiButton& add_named_button(const std::string& name) {
        UiButton& b = scene_.create_object(name).add_component<UiButton>();
        // Each button records its own address, so clicked_ tells which buttons ran, how often and
        // in what order.
        b.add_click_action([this, &b] { clicked_.push_back(&b); });
        return b;
    }
    UiButton& add_menu_line(const std::string& text) {
        GameObject& line = scene_.create_object("MenuLine");
        // The text sits on the line's object and the button on a child of it, so finding a button
        // by its text means going from the parent to the child.
        line.add_component<Text>().text = text;
        UiButton& b = scene_.create_object("ButtonButton", &line).add_component<UiButton>();
        b.add_click_action([this, &b] { clicked_.push_back(&b); });
        return b;
    }
    // Runs frames 0 to frames - 1 with a new feeder. Only act is called, which works on the scene
    // and the dialog, so a press in the script would have no effect here.
    void act(const std::string& script, std::int64_t frames) {
        ReplayFeeder feeder(parse_replay_script(script, "c.replay"), "c.replay");
        for (std::int64_t f = 0; f < frames; ++f) feeder.act(f, scene_, dialog_);
    }

    Scene scene_{"clicks"};
    HeadlessDialog dialog_;
    std::vector<UiButton*> clicked_;
    UiButton* retry_ = nullptr;
    UiButton* hidden_retry_ = nullptr;
    UiButton* line_ = nullptr;
    UiButton* hidden_line_ = nullptr;
};

TEST_F(ReplayClickTest, ClicksTheShownButtonOfTheNameOrMenuLineInItsFrame) {
    EXPECT_EQ(find_replay_button(scene_, "RetryButton"), retry_);
    EXPECT_EQ(find_replay_button(scene_, "Level 2"), line_) << "the shown line, not the hidden one";
    EXPECT_EQ(find_replay_button(scene_, "Level"), nullptr)
        << "a text matches whole, not by its start";
    EXPECT_EQ(find_replay_button(scene_, "MenuLine"), nullptr)
        << "a line's own object has no button";

    // Frame order comes first and file order second: frame 1 clicks the named button, then frame 2
    // clicks the line and the named button, as written.
    act("2 click Level 2\n1 click RetryButton\n2 click RetryButton\n", 3);
    EXPECT_EQ(clicked_, (std::vector<UiButton*>{retry_, line_, retry_}));
}

TEST_F(ReplayClickTest, MissingHiddenOrDisabledButtonsStopTheRunAtTheirLine) {
    // Looked up while it is still shown, because a later case hides it.
    UiButton* level_20 = find_replay_button(scene_, "Level 20");
    ASSERT_NE(level_20, nullptr);
    struct Case {
        const char* script;
        std::function<void()> setup;
        int line;
        const char* says;
    };
    // The cases build on each other, since no setup is undone. The first and third click
    // RetryButton in frame 0 and need it to work, so it is disabled only in the last.
    const Case cases[] = {
        {"0 click RetryButton\n1 click MenuButton\n", [] {}, 2,
         "no button 'MenuButton' in frame 1"},
        {"3 click Level 20\n", [&] { level_20->game_object().parent()->set_active(false); }, 1,
         "hidden or disabled in frame 3"},
        {"0 click RetryButton\n# x\n0 click Level 2\n", [&] { line_->interactable = false; }, 3,
         "hidden or disabled"},
        {"1 click RetryButton\n", [&] { retry_->set_enabled(false); }, 1, "hidden or disabled"},
    };
    for (const Case& c : cases) {
        c.setup();
        // Emptied in each round, so the check after the loop speaks only of the last case, the
        // disabled RetryButton.
        clicked_.clear();
        try {
            act(c.script, 4);
            ADD_FAILURE() << "accepted: " << c.script;
        } catch (const ReplayScriptError& e) {
            EXPECT_EQ(e.line(), c.line) << c.script;
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    EXPECT_TRUE(clicked_.empty()) << "a disabled button never runs its actions";
}

TEST_F(ReplayClickTest, LinesBeforeABadClickStillRun) {
    try {
        // Clicks are looked up in their own frame, not checked in advance, so frames 0 and 1 have
        // already run when the name in frame 2 is not found.
        act("0 click RetryButton\n1 click Level 2\n2 click Nothing\n", 4);
        ADD_FAILURE() << "a missing button accepted";
    } catch (const ReplayScriptError& e) {
        EXPECT_EQ(e.line(), 3);
    }
    EXPECT_EQ(clicked_, (std::vector<UiButton*>{retry_, line_}));
}

TEST_F(ReplayClickTest, DialogAnswersHoldFromTheirFrameOn) {
    std::vector<std::string> answers;
    // The dialog answers within the call, so each ask adds exactly one entry and the list can be
    // read by frame number.
    auto ask = [&] {
        dialog_.show_confirm(
            "t", "m", [&] { answers.push_back("yes"); }, [&] { answers.push_back("no"); });
    };
    ReplayFeeder feeder(parse_replay_script("2 dialog yes\n4 dialog no\n", "d"), "d");
    for (std::int64_t f = 0; f < 6; ++f) {
        // act comes before the question, so an answer already counts in its own frame. The list
        // expected below is no for frames 0 and 1, before any line applies, yes for 2 and 3, then
        // no again.
        feeder.act(f, scene_, dialog_);
        ask();
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"no", "no", "yes", "yes", "no", "no"}));
}

// Adds to output instead of replacing it, so a caller that reuses the string has to clear it
// between runs.
int run_nal(const std::string& args, std::string& output) {
    const test::NalRun r = test::run_nal_process(args, /*merge_stderr=*/true);
    output += r.out;
    return r.exit_code;
}

TEST(ReplayScript, HeadlessRunReadsTheScriptAndRejectsABadOne) {
    test::TempDir dir;
    const std::string common =
        " --headless --frames 30 --data-dir " + (dir.path() / "data").string();
    const auto good = dir.path() / "good.replay";
    std::ofstream(good) << "2 press-screen 640 360\n3 press-screen 10 10\n";
    std::string out;
    EXPECT_EQ(run_nal(common + " --replay " + good.string(), out), 0) << out;

    const auto bad = dir.path() / "bad.replay";
    std::ofstream(bad) << "# first\n2 press-screen 640 360\n3 press-screen ten 10\n";
    out.clear();
    // The path is fine and only the content is wrong, so the exit code is 1.
    EXPECT_EQ(run_nal(common + " --replay " + bad.string(), out), 1);
    EXPECT_NE(out.find(bad.string() + ":3:"), std::string::npos) << out;

    out.clear();
    EXPECT_NE(run_nal(common + " --replay " + (dir.path() / "none.replay").string(), out), 0);
    EXPECT_NE(out.find("none.replay"), std::string::npos) << out;
}

}  // namespace
}  // namespace nal
