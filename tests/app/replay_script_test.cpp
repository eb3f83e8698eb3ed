// Replay scripts: the file format, its errors with line numbers, where a
// press lands on the screen, and a headless run that reads one.
#include "app/replay_script.h"

#include <gtest/gtest.h>

#include "support/nal_process.h"
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>

#include "engine/camera/camera.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "support/temp_dir.h"

namespace nal {
namespace {

using Space = ReplayPress::Space;

TEST(ReplayScript, ReadsPressesWithCommentsBlankLinesAndCrlf) {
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
    EXPECT_EQ(s.presses[0].space, Space::screen);
    EXPECT_EQ(s.presses[0].point, Vec2(640.0f, 100.0f));
    EXPECT_EQ(s.presses[0].line, 4);
    EXPECT_EQ(s.presses[1].frame, 12);
    EXPECT_EQ(s.presses[1].space, Space::world);
    EXPECT_EQ(s.presses[1].point, Vec2(1.5f, -2.0f));
    EXPECT_EQ(s.presses[2].line, 5);
    EXPECT_EQ(s.presses[3].point, Vec2(-0.25f, 0.7f));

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
    const Case cases[] = {
        {"1 press 0 0\nx press 0 0\n", 2, "frame number"},
        {"-1 press 0 0\n", 1, "frame number"},
        {"\n\n5\n", 3, "expected an event"},
        {"5 click 0 0\n", 1, "unknown event 'click'"},
        {"5 press 1\n", 1, "two numbers"},
        {"5 press 1 2 3\n", 1, "two numbers"},
        {"# ok\n5 press 1,5 2\n", 2, "'1,5' is not a number"},
        {"5 press nan 2\n", 1, "not a number"},
        {"5 press-screen -1 2\n", 1, "cannot be negative"},
        {"5 press 1 2 # fine\n6 press 1 2x\n", 2, "'2x'"},
    };
    for (const Case& c : cases) {
        try {
            parse_replay_script(c.text, "bad.replay");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ReplayScriptError& e) {
            EXPECT_EQ(e.line(), c.line) << c.text;
            const std::string what = e.what();
            EXPECT_EQ(what.rfind("bad.replay:" + std::to_string(c.line) + ": ", 0), 0u) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
    }
}

TEST(ReplayScript, LoadsFromAFileAndNamesItInErrors) {
    test::TempDir dir;
    const auto good = dir.path() / "good.replay";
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
    EXPECT_THROW(load_replay_script(dir.path() / "missing.replay"), std::runtime_error);
}

TEST(ReplayScript, PressesLandInTheEnginesScreenConvention) {
    const PixelSize surface{1280, 720};
    ReplayPress screen;
    screen.space = Space::screen;
    screen.point = Vec2(100.0f, 20.0f);  // near the top-left of a screenshot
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
    const Vec3 back = camera.screen_to_world(Vec3(at, 10.0f));
    EXPECT_NEAR(back.x, 5.5f, 1e-3f);
    EXPECT_NEAR(back.y, 1.0f, 1e-3f);
    EXPECT_EQ(camera.pixel_size.width, 1280) << "converted at the surface's size";

    world.line = 7;
    try {
        replay_screen_point(world, nullptr, surface, "s.replay");
        ADD_FAILURE() << "no camera accepted";
    } catch (const ReplayScriptError& e) {
        EXPECT_EQ(e.line(), 7);
    }
}

TEST(ReplayScript, FeederPressesInTheirFrameAndReleasesInTheNext) {
    ReplayFeeder feeder(parse_replay_script("1 press-screen 10 20\n2 press-screen 30 40\n", "f"), "f");
    Input input;
    const PixelSize surface{100, 100};
    struct Expect {
        bool pressed;
        bool released;
        Vec2 press_at;
    };
    const Expect frames[] = {{false, false, {}}, {true, false, {10.0f, 80.0f}}, {true, true, {30.0f, 60.0f}},
                             {false, true, {}}, {false, false, {}}};
    for (std::int64_t f = 0; f < 5; ++f) {
        feeder.feed(f, input, nullptr, surface);
        input.begin_frame();
        const Expect& e = frames[f];
        EXPECT_EQ(input.primary_pressed(), e.pressed) << "frame " << f;
        EXPECT_EQ(input.primary_released(), e.released) << "frame " << f;
        if (e.pressed) {
            EXPECT_EQ(input.primary_press_position(), e.press_at) << "frame " << f;
        }
    }
    EXPECT_FALSE(input.primary_held());
}

int run_nal(const std::string& args, std::string& output) {
    const test::NalRun r = test::run_nal_process(args, /*merge_stderr=*/true);
    output += r.out;
    return r.exit_code;
}

TEST(ReplayScript, HeadlessRunReadsTheScriptAndRejectsABadOne) {
    test::TempDir dir;
    const std::string common = " --headless --frames 30 --data-dir " + (dir.path() / "data").string();
    const auto good = dir.path() / "good.replay";
    std::ofstream(good) << "2 press-screen 640 360\n3 press-screen 10 10\n";
    std::string out;
    EXPECT_EQ(run_nal(common + " --replay " + good.string(), out), 0) << out;

    const auto bad = dir.path() / "bad.replay";
    std::ofstream(bad) << "# first\n2 press-screen 640 360\n3 press-screen ten 10\n";
    out.clear();
    EXPECT_EQ(run_nal(common + " --replay " + bad.string(), out), 1);
    EXPECT_NE(out.find(bad.string() + ":3:"), std::string::npos) << out;

    out.clear();
    EXPECT_NE(run_nal(common + " --replay " + (dir.path() / "none.replay").string(), out), 0);
    EXPECT_NE(out.find("none.replay"), std::string::npos) << out;
}

}  // namespace
}  // namespace nal
