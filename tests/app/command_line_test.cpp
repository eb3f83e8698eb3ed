// The command line: which runs need --headless, and what the window takes.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "support/nal_process.h"
#include "support/temp_dir.h"

namespace nal {
namespace {

TEST(CommandLine, TheWindowTakesReplaysTracesAndAFrameCountButNotScreenshots) {
    struct Case {
        std::vector<std::string> args;
        std::string error_names;  // empty: accepted
    };
    const Case cases[] = {
        {{"--replay", "r.replay"}, ""},
        {{"--trace", "t.jsonl"}, ""},
        {{"--frames", "600"}, ""},
        {{"--frames", "0"}, ""},
        {{"--replay", "r.replay", "--trace", "t.jsonl", "--frames", "60", "--frame-time", "0.02"},
         ""},
        {{"--screenshot", "s.png"}, "--headless"},
        {{"--screenshot", "s.png", "--replay", "r.replay"}, "--headless"},
        {{"--frames", "-1"}, "--frames"},
        {{"--replay", ""}, "--replay"},
        {{"--headless", "--replay", "r.replay"}, "--frames"},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const std::string& a : c.args) joined += a + " ";
        SCOPED_TRACE(joined);
        const CommandLineResult r = parse_command_line(c.args);
        if (c.error_names.empty()) {
            EXPECT_EQ(r.error, "");
            EXPECT_FALSE(r.options.headless);
        } else {
            EXPECT_NE(r.error.find(c.error_names), std::string::npos) << r.error;
        }
    }
    const CommandLineResult window = parse_command_line({"--replay", "r.replay", "--frames", "60"});
    EXPECT_EQ(window.options.replay, "r.replay");
    EXPECT_EQ(window.options.frames, 60);
    EXPECT_EQ(parse_command_line({}).options.frames, -1) << "the window runs until closed";
}

TEST(CommandLine, UsageSaysWhatWorksInTheWindow) {
    const std::string usage = usage_text();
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
    std::ofstream(bad) << "10 press 1 2\n20 jump 3 4\n";
    const test::NalRun r = test::run_nal_process(
        "--frames 5 --data-dir " + (dir.path() / "data").string() + " --replay " + bad.string(),
        /*merge_stderr=*/true, "env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.out.find(bad.string() + ":2:"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("display"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace nal
