// The command line: which runs need --headless, and what the window takes.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "engine/settings/settings_store.h"
#include "presentation/volume_levels.h"
#include "support/nal_process.h"
#include "support/temp_dir.h"

namespace nal {
namespace {

// Each refusal is recognised by the option its message must name, not by the full wording. That is
// either the option missing from the line, such as --headless for a screenshot, or the one whose
// value is bad.
TEST(CommandLine, TheWindowTakesReplaysTracesAndAFrameCountButNotScreenshots) {
    struct Case {
        std::vector<std::string> args;
        std::string error_names;  // empty: accepted
    };
    // --frames 0 is accepted and -1 is refused when given, although -1 is the value the options
    // hold when --frames is absent. The last case is a headless replay without a frame count, so
    // its error names --frames.
    const Case cases[] = {
        {{"--replay", "r.replay"}, ""},
        {{"--trace", "t.jsonl"}, ""},
        {{"--frames", "600"}, ""},
        {{"--frames", "0"}, ""},
        {{"--replay", "r.replay", "--trace", "t.jsonl", "--frames", "60", "--frame-time", "0.02"},
         ""},
        {{"--screenshot", "s.png"}, "--headless"},
        {{"--screenshot", "s.png", "--replay", "r.replay"}, "--headless"},
        {{"--screen", "1024x768"}, "--headless"},
        {{"--frames", "-1"}, "--frames"},
        {{"--replay", ""}, "--replay"},
        {{"--headless", "--replay", "r.replay"}, "--frames"},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const std::string& a : c.args) joined += a + " ";
        // Puts the arguments into every failure message of this pass, since all cases fail on the
        // same few lines.
        SCOPED_TRACE(joined);
        const CommandLineResult r = parse_command_line(c.args);
        if (c.error_names.empty()) {
            EXPECT_EQ(r.error, "");
            EXPECT_FALSE(r.options.headless);
        } else {
            // An accepted line has an empty error, in which no name is found, so this also fails
            // when a bad line is let through.
            EXPECT_NE(r.error.find(c.error_names), std::string::npos) << r.error;
        }
    }
    const CommandLineResult window = parse_command_line({"--replay", "r.replay", "--frames", "60"});
    EXPECT_EQ(window.options.replay, "r.replay");
    EXPECT_EQ(window.options.frames, 60);
    EXPECT_EQ(parse_command_line({}).options.frames, -1) << "the window runs until closed";
}

// Checks both the shape of the value and its range, then that leaving the option out gives no size
// at all and not a default one.
TEST(CommandLine, AHeadlessScreenIsWidthByHeightInPixels) {
    struct Case {
        std::string value;
        int width;  // 0: refused
        int height;
    };
    // 64 and 8192 pass while 63 and 8193 do not, so both limits are inclusive. The other refusals
    // are about shape: a missing side, a capital X, trailing characters, a minus sign, an empty
    // value.
    const Case cases[] = {
        {"1024x768", 1024, 768},
        {"64x64", 64, 64},
        {"8192x8192", 8192, 8192},
        {"1024", 0, 0},
        {"1024x", 0, 0},
        {"x768", 0, 0},
        {"1024X768", 0, 0},
        {"1024x768x", 0, 0},
        {"1024x768px", 0, 0},
        {"63x100", 0, 0},
        {"100x8193", 0, 0},
        {"-1024x768", 0, 0},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // --headless and --frames come along so that the size is the only thing left to refuse;
        // without --headless even a good size is an error.
        const CommandLineResult r =
            parse_command_line({"--headless", "--frames", "1", "--screen", c.value});
        if (c.width == 0) {
            EXPECT_NE(r.error.find("--screen"), std::string::npos) << r.error;
            continue;
        }
        ASSERT_EQ(r.error, "");
        // ASSERT ends the test here when there is no size, because the next lines dereference the
        // optional.
        ASSERT_TRUE(r.options.screen.has_value());
        EXPECT_EQ(r.options.screen->first, c.width);
        EXPECT_EQ(r.options.screen->second, c.height);
    }
    EXPECT_FALSE(parse_command_line({"--headless", "--frames", "1"}).options.screen.has_value());
}

// Covers combinations: an option that is fine alone or in one mode is refused where nothing would
// use it, and the message names the option that is missing or out of place.
TEST(CommandLine, RoomOptionsGoTogetherOnlyWhereTheyMeanSomething) {
    struct Case {
        std::vector<std::string> args;
        std::string error_names;  // empty: accepted
    };
    // Pairs worth comparing: --at passes with --room-picture but not with --frames alone, and
    // --room-picture passes with a level or a room but not without either. --chapter-sheet takes
    // two values, so giving only the number is refused.
    const Case cases[] = {
        {{"--room", "a.room"}, ""},
        {{"--room", "a.room", "--watch", "--mirror"}, ""},
        {{"--headless", "--frames", "9", "--room", "a.room", "--watch"}, ""},
        {{"--headless", "--level", "3", "--room-picture", "p.png", "--at", "2.5"}, ""},
        {{"--headless", "--room", "a.room", "--room-picture", "p.png", "--mirror"}, ""},
        {{"--headless", "--chapter-sheet", "3", "c.png"}, ""},
        {{"--export-room", "7"}, ""},
        {{"--dump-room", "a.room"}, ""},
        {{"--watch"}, "--room"},
        {{"--room", "a.room", "--level", "3"}, "--level"},
        {{"--level", "3", "--room-picture", "p.png"}, "--headless"},
        {{"--headless", "--room-picture", "p.png"}, "--level N or --room"},
        {{"--headless", "--level", "3", "--frames", "5", "--at", "2"}, "--room-picture"},
        {{"--headless", "--level", "3", "--room-picture", "p.png", "--at", "-1"}, "--at"},
        {{"--headless", "--level", "3", "--room-picture", "p.png", "--trace", "t"}, "--trace"},
        {{"--headless", "--chapter-sheet", "3"}, "--chapter-sheet"},
        {{"--chapter-sheet", "3", "c.png"}, "--headless"},
        {{"--export-room", "x"}, "--export-room"},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const std::string& a : c.args) joined += a + " ";
        SCOPED_TRACE(joined);
        const CommandLineResult r = parse_command_line(c.args);
        if (c.error_names.empty())
            EXPECT_EQ(r.error, "");
        else
            EXPECT_NE(r.error.find(c.error_names), std::string::npos) << r.error;
    }
    // Both values of the one option must arrive, the number as an integer and the file name as
    // text.
    const CommandLineResult sheet =
        parse_command_line({"--headless", "--chapter-sheet", "3", "c.png"});
    EXPECT_EQ(sheet.options.chapter_sheet, 3);
    EXPECT_EQ(sheet.options.chapter_sheet_file, "c.png");
}

TEST(CommandLine, UsageSaysWhatWorksInTheWindow) {
    const std::string usage = usage_text();
    // The placeholders FILE, N and S are part of the search, so rewording them in the usage text
    // fails here.
    for (const char* option : {"--replay FILE", "--trace FILE", "--frames N", "--frame-time S"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    EXPECT_NE(usage.find("window"), std::string::npos);
}

TEST(CommandLine, AWindowReplayWithABadScriptStopsBeforeAnyWindow) {
    // The script is read first, so its error is the one reported even where
    // no display can be opened: the run gets no display and no SDL driver
    // (the test runner's dummy driver would open a window that shows nothing).
    test::TempDir dir;
    const auto bad = dir.path() / "bad.replay";
    // The first script line is there so that the faulty one is the second, which makes the
    // expected position ":2:".
    std::ofstream(bad) << "10 press 1 2\n20 jump 3 4\n";
    // Standard error is merged into r.out, so the message can be searched there. env -u removes
    // the variables from the child process alone and leaves the test runner's own environment as
    // it is.
    const test::NalRun r = test::run_nal_process(
        "--frames 5 --data-dir " + (dir.path() / "data").string() + " --replay " + bad.string(),
        /*merge_stderr=*/true, "env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.out.find(bad.string() + ":2:"), std::string::npos) << r.out;
    // A message about the display would mean the window was tried before the script was read.
    EXPECT_EQ(r.out.find("display"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace nal

namespace nal {
namespace {

// --volume: a malformed value is a command-line error naming the option; a
// good one is stored before the game starts, over what was stored, and
// only the levels it names change.
TEST(CommandLine, VolumeIsCheckedThenStoredForTheNextRuns) {
    // One value out of range, one that is no number, one bad level after a good name, and an empty
    // one.
    for (const char* bad : {"150", "loud", "music=x", ""}) {
        const CommandLineResult r = parse_command_line({"--volume", bad});
        EXPECT_NE(r.error.find("--volume"), std::string::npos) << bad << ": " << r.error;
    }
    // The option is kept as text at this stage, because a partial one such as this can only be
    // resolved against the stored levels.
    EXPECT_EQ(parse_command_line({"--volume", "music=30,effects=0"}).options.volume,
              "music=30,effects=0");

    test::TempDir dir;
    const std::string data = (dir.path() / "data").string();
    // Runs the program on the shared data directory, then opens the store afresh, so the result
    // comes from what the process left on disk. A value passed here goes into a command line
    // unquoted and must hold no spaces.
    const auto run = [&](const std::string& volume) {
        const test::NalRun r = test::run_nal_process(
            "--headless --frames 2 --data-dir " + data + " --volume " + volume, true);
        EXPECT_EQ(r.exit_code, 0) << r.out;
        SettingsStore stored{dir.path() / "data"};
        return load_volume_levels(stored);
    };
    // The order of the two runs matters: the first sets all three to 40, and the second has to
    // find those to show that music and effects stay at 40 while voice becomes 75.
    EXPECT_EQ(run("40"), (VolumeLevels{40, 40, 40, false}));
    EXPECT_EQ(run("voice=75"), (VolumeLevels{40, 75, 40, false}));
}

}  // namespace
}  // namespace nal
