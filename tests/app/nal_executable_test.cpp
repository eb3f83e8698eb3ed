// The executable's command line, run as a real process.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/command_line.h"
#include "support/nal_process.h"
#include "support/temp_dir.h"

namespace nal {
namespace {

// Both streams share one text because a case only asks whether certain words were printed, not on
// which stream.
struct ProcessRun {
    int exit_code;
    std::string output;  // stdout and stderr
};

ProcessRun run_nal(const std::string& args) {
    const test::NalRun r = test::run_nal_process(args, /*merge_stderr=*/true);
    return {r.exit_code, r.out};
}

TEST(NalExecutable, ExitCodesOfTheCommandLine) {
    test::TempDir dir;
    // The leading space lets this be appended straight to a case's arguments. The runs that play
    // frames to a normal end carry it, so whatever they store lands in the temporary folder.
    const std::string data = " --data-dir " + dir.path().string();
    struct Case {
        std::string args;
        int exit_code;
        std::string output_contains;
    };
    const Case cases[] = {
        {"--help", 0, "--headless"},
        {"--version", 0, "nal "},
        {"--no-such-option", 2, "--help"},
        {"--headless", 2, "--frames"},
        {"--headless --frames -3", 2, "--frames"},
        {"--headless --frames 10 --frame-time abc", 2, "--frame-time"},
        {"--screenshot shot.png", 2, "--headless"},
        {"--headless --frames 100" + data, 0, ""},
        {"--headless --frames=20 --frame-time=0.02 --seed=5" + data, 0, ""},
    };
    // The checks do not stop the loop, so one run of the test reports each case that fails, with
    // its arguments and output.
    for (const Case& c : cases) {
        const ProcessRun r = run_nal(c.args);
        EXPECT_EQ(r.exit_code, c.exit_code) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.output_contains), std::string::npos) << c.args << "\n"
                                                                       << r.output;
    }
}

// A value may be the next argument or follow an equals sign; --frame-time covers the second form
// here, the other options the first.
TEST(CommandLine, ParsesValuesInBothForms) {
    const auto r =
        parse_command_line({"--headless", "--frames", "5", "--frame-time=0.02", "--seed", "9",
                            "--level", "12", "--data-dir", "/tmp/x", "--stats-url", ""});
    // Parsing reports trouble as text in error, so the options are looked at only once that is
    // known to be empty.
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.options.frames, 5);
    EXPECT_DOUBLE_EQ(r.options.frame_time, 0.02);
    EXPECT_EQ(r.options.seed, 9u);
    EXPECT_EQ(r.options.level, 12);
    EXPECT_EQ(r.options.data_dir, "/tmp/x");
    // Reading an optional that holds nothing is undefined, so this has to stop the test before the
    // next line.
    ASSERT_TRUE(r.options.stats_url.has_value());
    EXPECT_EQ(*r.options.stats_url, "");
    // Three kinds of misuse: a value out of range, a value given to a switch that takes none, and
    // an option whose value is missing.
    EXPECT_FALSE(parse_command_line({"--level", "-1"}).error.empty());
    EXPECT_FALSE(parse_command_line({"--help=yes"}).error.empty());
    EXPECT_FALSE(parse_command_line({"--data-dir"}).error.empty());
}

}  // namespace
}  // namespace nal
