// Replays in the real window on a real X server (Xvfb): the nal executable
// plays a script in a window, and its trace must be the headless run's,
// frame by frame. The outer test re-runs this executable under xvfb-run;
// the inner run does the checks. Without xvfb-run the tests are skipped.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/settings/settings_store.h"
#include "game/progress_store.h"
#include "support/nal_process.h"
#include "support/temp_dir.h"

namespace nal {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

bool inside_xvfb() {
    return std::getenv("NAL_INSIDE_XVFB") != nullptr;
}

// Runs the named test of this executable under a fresh Xvfb whose screen
// is `screen` (width x height x depth); by default the headless surface's.
void run_under_xvfb(const std::string& test, const std::string& screen = "1280x720x24") {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed";
    char self[4096];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof(self) - 1);
    ASSERT_GT(n, 0);
    self[n] = '\0';
    // No leak checking for the X side under AddressSanitizer: the X and
    // D-Bus client libraries keep allocations of their own at exit. The
    // bound is generous: the window draws every frame in software, at most
    // one frame per refresh.
    const std::string command =
        "NAL_INSIDE_XVFB=1 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "
        "timeout 400 xvfb-run -a -s '-screen 0 " +
        screen + "' '" + std::string(self) + "' --gtest_filter=" + test + " 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the run under Xvfb failed (its output is above)";
}

// The solver's script for level 16 when there is one, else ours.
fs::path level16_script() {
    const fs::path solved = fs::path(NAL_SOURCE_DIR) / "replays" / "level_016.replay";
    if (fs::exists(solved)) return solved;
    return fs::path(NAL_SOURCE_DIR) / "tests" / "app" / "data" / "level_016_window.replay";
}

struct TracedRun {
    test::NalRun process;
    std::vector<json> lines;
};

// Runs nal (in the window unless extra says --headless) with a trace into
// its own data folder under dir. A run that hangs (a modal box waiting for
// a click, say) is stopped after two minutes and fails with code 124 or 137.
TracedRun traced_run(const fs::path& dir, const std::string& name, const std::string& extra,
                     std::int64_t frames) {
    const fs::path trace = dir / (name + ".jsonl");
    TracedRun run;
    run.process = test::run_nal_process("--mute --frames " + std::to_string(frames) +
                                            " --data-dir '" + (dir / name).string() +
                                            "' --trace '" + trace.string() + "' " + extra,
                                        /*merge_stderr=*/true, "timeout -k 5 120");
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) run.lines.push_back(json::parse(line));
    return run;
}

bool has_player(const json& line) {
    return !line["player"].is_null();
}
bool flag(const json& line, const char* name) {
    return line[name].get<bool>();
}
bool player_flag(const json& line, const char* name) {
    return has_player(line) && line["player"][name].get<bool>();
}

// The first frame at or after `from` that satisfies pred, or nullopt.
template <class Pred>
std::optional<std::size_t> first_frame(const std::vector<json>& lines, std::size_t from,
                                       Pred pred) {
    for (std::size_t f = from; f < lines.size(); ++f)
        if (pred(lines[f])) return f;
    return std::nullopt;
}

// Level 17 has been built anew and its fade-in is over.
bool playing_level_17(const json& l) {
    return l["current_level"] == 17 && flag(l, "inGame") && !flag(l, "fadingIn") && has_player(l);
}

// Plays level 16's script in the window (with window_options) and checks
// the run from its trace and stored progress, then against the headless run.
void play_level16_in_window(const std::string& window_options) {
    test::TempDir dir;
    const std::string script = level16_script().string();
    SCOPED_TRACE(script);
    const std::string play = "--level 16 --replay '" + script + "'";

    // The script must win headless first; that run also tells how long the
    // window needs: until level 17 plays, and 5 s more, which takes in its
    // second subtitle line (subtitles keep to the clock, so the comparison
    // below covers the clock as well).
    const TracedRun probe = traced_run(dir.path(), "probe", "--headless " + play, 4000);
    ASSERT_EQ(probe.process.exit_code, 0) << probe.process.out;
    const auto probe_settled = first_frame(probe.lines, 0, playing_level_17);
    ASSERT_TRUE(probe_settled) << script << " does not reach level 17 headless in 4000 frames";
    const std::int64_t frames = static_cast<std::int64_t>(*probe_settled) + 300;

    ::setenv("SDL_VIDEODRIVER", "x11", 1);  // the test runner asked for the dummy driver
    const TracedRun window = traced_run(dir.path(), "window", play + " " + window_options, frames);
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(window.process.exit_code, 0) << window.process.out;
    const std::vector<json>& w = window.lines;
    ASSERT_EQ(w.size(), static_cast<std::size_t>(frames)) << "--frames ends the window run there";

    // The first attempt on level 16 ends by the exit: nothing dies and no
    // attempt ends before the exit is touched.
    const auto finish =
        first_frame(w, 0, [](const json& l) { return player_flag(l, "did_finish"); });
    ASSERT_TRUE(finish) << "the player never reached the exit in the window";
    for (std::size_t f = 0; f < *finish; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        EXPECT_EQ(w[f]["frame"], f);
        EXPECT_EQ(w[f]["current_level"], 16);
        EXPECT_FALSE(player_flag(w[f], "is_dead"));
        EXPECT_FALSE(flag(w[f], "fadingOut")) << "an attempt ended before the exit";
    }
    // The frame of the exit counts it at once: the next level, and a fade-out.
    const json& exit = w[*finish];
    EXPECT_FALSE(player_flag(exit, "is_dead"));
    EXPECT_EQ(exit["current_level"], 17);
    EXPECT_FALSE(flag(exit, "inGame"));
    EXPECT_TRUE(flag(exit, "fadingOut"));

    // Then level 16 goes, level 17 is built and fades in with a fresh player.
    const auto removed =
        first_frame(w, *finish, [](const json& l) { return !flag(l, "fadingOut"); });
    ASSERT_TRUE(removed) << "the fade-out after the exit never ended";
    EXPECT_FALSE(has_player(w[*removed])) << "the level root goes with its player";
    const auto built = first_frame(w, *removed, [](const json& l) { return flag(l, "fadingIn"); });
    ASSERT_TRUE(built) << "level 17 never started to fade in";
    EXPECT_EQ(*built, *removed + 1) << "the frame after the removal starts the next level";
    EXPECT_FALSE(flag(w[*built], "inGame"));
    const auto settled = first_frame(w, *built, playing_level_17);
    ASSERT_TRUE(settled) << "level 17 never came into play";
    for (std::size_t f = *removed; f < w.size(); ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        EXPECT_EQ(w[f]["current_level"], 17);
        EXPECT_FALSE(flag(w[f], "fadingOut"));
        EXPECT_FALSE(player_flag(w[f], "did_finish"));
        EXPECT_FALSE(player_flag(w[f], "is_dead"));
        if (f >= *settled) {
            EXPECT_TRUE(flag(w[f], "inGame"));
        }
    }

    std::vector<std::string> subtitles;
    for (std::size_t f = *built; f < w.size(); ++f) {
        const std::string line = w[f]["texts"].value("SubtitlesText", "");
        if (!line.empty() && (subtitles.empty() || subtitles.back() != line))
            subtitles.push_back(line);
    }
    EXPECT_GE(subtitles.size(), 2u) << "level 17's voice lines should change within the run";

    // What the window stored: level 17 reached, level 16's time, no death.
    const SettingsStore stored(dir.path() / "window");
    EXPECT_EQ(stored.get_int(stored_key::current_level, -1), 17);
    const float level_time = stored.get_float(stored_key::level_time(16), -1.0f);
    EXPECT_EQ(level_time, static_cast<float>(exit["level_duration"].get<double>()));
    EXPECT_EQ(stored.get_float(stored_key::level_best_time(16), -1.0f), level_time);
    EXPECT_FALSE(stored.has_key(stored_key::level_try(16)));

    // The same script headless for as many frames gives the same game:
    // every line of the trace, player positions and velocities included.
    const TracedRun headless = traced_run(dir.path(), "headless", "--headless " + play, frames);
    ASSERT_EQ(headless.process.exit_code, 0) << headless.process.out;
    ASSERT_EQ(headless.lines.size(), w.size());
    for (std::size_t f = 0; f < w.size(); ++f) {
        ASSERT_EQ(w[f]["player"], headless.lines[f]["player"])
            << "the player differs from frame " << f;
        ASSERT_EQ(w[f], headless.lines[f]) << "the game differs from frame " << f;
    }
    EXPECT_EQ(SettingsStore(dir.path() / "headless").values(), stored.values());
}

TEST(WindowReplayUnderXvfb, Level16PlaysToItsExitAndOnIntoLevel17AsHeadless) {
    if (!inside_xvfb())
        return run_under_xvfb(
            "WindowReplayUnderXvfb.Level16PlaysToItsExitAndOnIntoLevel17AsHeadless");
    play_level16_in_window("");
}

TEST(WindowReplayUnderXvfb, Level16IsTheHeadlessGameOnAScreenOfAnotherSizeAndShape) {
    // Full screen on an 800x600 screen: the window draws at 800x600, 4:3,
    // and the game is still laid out, and played, as headless.
    if (!inside_xvfb())
        return run_under_xvfb(
            "WindowReplayUnderXvfb.Level16IsTheHeadlessGameOnAScreenOfAnotherSizeAndShape",
            "800x600x24");
    play_level16_in_window("--fullscreen");
}

TEST(WindowReplayUnderXvfb, DialogLinesAnswerTheResetQuestionInTheWindow) {
    if (!inside_xvfb())
        return run_under_xvfb("WindowReplayUnderXvfb.DialogLinesAnswerTheResetQuestionInTheWindow");
    // A native message box cannot be scripted, and would hold the run until
    // someone clicked it: the replay's answer decides, as headless. Yes
    // resets the game to level 0; no leaves the menu open on level 1.
    struct Case {
        const char* answer;
        int level_after;
        bool paused_after;
    };
    const Case cases[] = {{"yes", 0, false}, {"no", 1, true}};
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        test::TempDir dir;
        const fs::path script = dir.path() / "reset.replay";
        std::ofstream(script) << "70 click MenuButton\n"
                              << "250 dialog " << c.answer << "\n"
                              << "260 click $ Reset Game >\n";
        const TracedRun run =
            traced_run(dir.path(), "data", "--level 1 --replay '" + script.string() + "'", 280);
        ASSERT_EQ(run.process.exit_code, 0) << run.process.out;
        ASSERT_EQ(run.lines.size(), 280u);
        EXPECT_TRUE(flag(run.lines[259], "paused")) << "the menu is open when the line is clicked";
        EXPECT_EQ(run.lines[259]["current_level"], 1);
        EXPECT_EQ(run.lines.back()["current_level"], c.level_after);
        EXPECT_EQ(flag(run.lines.back(), "paused"), c.paused_after);
    }
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
}

// A room file in the window: the same game as headless (an empty script
// puts the window on the fixed clock), attempts that die and start again,
// and nothing stored.
TEST(WindowReplayUnderXvfb, ARoomFilePlaysInTheWindowAsHeadless) {
    if (!inside_xvfb())
        return run_under_xvfb("WindowReplayUnderXvfb.ARoomFilePlaysInTheWindowAsHeadless");
    test::TempDir dir;
    const fs::path room = dir.path() / "pit.room";
    std::ofstream(room) << "name: pit\nmap:\n|x    x\n|x p  x\n|xllllx\n|xxxxxx\n";
    const fs::path script = dir.path() / "none.replay";
    std::ofstream(script) << "# no input\n";
    const std::string play =
        "--room '" + room.string() + "' --watch --replay '" + script.string() + "'";
    constexpr std::int64_t kFrames = 600;

    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    const TracedRun window = traced_run(dir.path(), "window", play, kFrames);
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(window.process.exit_code, 0) << window.process.out;
    ASSERT_EQ(window.lines.size(), static_cast<std::size_t>(kFrames));
    const auto death =
        first_frame(window.lines, 0, [](const json& l) { return player_flag(l, "is_dead"); });
    ASSERT_TRUE(death) << "the player never fell into the lava";
    const auto retry = first_frame(window.lines, *death, [](const json& l) {
        return has_player(l) && !player_flag(l, "is_dead");
    });
    EXPECT_TRUE(retry) << "the room did not start again after the death";
    for (const json& l : window.lines) EXPECT_EQ(l["current_level"], 2);
    EXPECT_FALSE(fs::exists(dir.path() / "window" / "settings.json")) << "a room stores nothing";

    const TracedRun headless = traced_run(dir.path(), "headless", "--headless " + play, kFrames);
    ASSERT_EQ(headless.process.exit_code, 0) << headless.process.out;
    ASSERT_EQ(headless.lines.size(), window.lines.size());
    for (std::size_t f = 0; f < window.lines.size(); ++f)
        ASSERT_EQ(window.lines[f], headless.lines[f]) << "the game differs from frame " << f;
}

TEST(WindowReplayUnderXvfb, FramesAndTraceWithoutAReplayRunOnTheMeasuredClock) {
    if (!inside_xvfb())
        return run_under_xvfb(
            "WindowReplayUnderXvfb.FramesAndTraceWithoutAReplayRunOnTheMeasuredClock");
    test::TempDir dir;
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    const TracedRun run = traced_run(dir.path(), "data", "--level 3", 40);
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(run.process.exit_code, 0) << run.process.out;
    ASSERT_EQ(run.lines.size(), 40u);
    // Frame times are measured, not the fixed 1/60 s of a replay: the clock
    // runs forward, a frame lasts at least about one refresh (the loop caps
    // itself), and real frames do not all last exactly 1/60 s.
    bool all_fixed = true;
    for (std::size_t f = 1; f < run.lines.size(); ++f) {
        const double dt =
            run.lines[f]["time"].get<double>() - run.lines[f - 1]["time"].get<double>();
        EXPECT_GT(dt, 0.0) << "frame " << f;
        if (std::abs(dt - 1.0 / 60.0) > 1e-9) all_fixed = false;
    }
    EXPECT_FALSE(all_fixed) << "without a replay the window should measure its frames";
    EXPECT_GT(run.lines.back()["time"].get<double>(), 0.5);
    EXPECT_EQ(run.lines.back()["current_level"], 3);
}

}  // namespace
}  // namespace nal
