// nal without any display says so in one line and exits non-zero; headless
// screenshots come out as PNG files.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "support/temp_dir.h"

namespace nal {
namespace {

struct ProcessResult {
    int exit_code;
    std::string output;
};

ProcessResult run(const std::string& command) {
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    std::string output;
    std::array<char, 4096> buf;
    while (std::size_t n = std::fread(buf.data(), 1, buf.size(), pipe))
        output.append(buf.data(), n);
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(WindowWithoutDisplay, SaysSoNamesHeadlessAndFails) {
    test::TempDir dir;
    const ProcessResult r =
        run("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 " +
            std::string(NAL_BINARY) + " --mute --data-dir " + dir.path().string());
    EXPECT_EQ(r.exit_code, 1) << r.output;
    EXPECT_NE(r.output.find("nal: no display"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
}

TEST(HeadlessScreenshot, WritesAPngOfTheChosenFrame) {
    test::TempDir dir;
    struct Case {
        std::string args;
        int exit_code;
        bool written;
        int width = 1280;  // of the picture written
        int height = 720;
    };
    const std::string png = (dir.path() / "shot.png").string();
    const Case cases[] = {
        {"--frames 5 --screenshot " + png, 0, true},
        {"--frames 5 --screenshot " + png + " --screenshot-frame 0", 0, true},
        {"--frames 5 --screenshot " + png + " --screenshot-frame 5", 1, false},
        // A tablet's screen; a larger one is drawn at the game's cap of 1024
        // rows, from its first frame on.
        {"--frames 3 --screen 1024x768 --screenshot " + png, 0, true, 1024, 768},
        {"--frames 3 --screen 2048x1536 --screenshot " + png, 0, true, 1365, 1024},
        // A folder that is not there (or not a folder) is a command-line
        // error, and nothing creates it; a folder that refuses the write
        // fails the run.
        {"--frames 2 --screenshot /proc/version/shot.png", 2, false},
        {"--frames 2 --screenshot " + (dir.path() / "missing" / "shot.png").string(), 2, false},
        {"--frames 2 --screenshot /proc/shot.png", 1, false},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(png);
        const ProcessResult r = run(std::string(NAL_BINARY) + " --headless --data-dir " +
                                    dir.path().string() + " " + c.args);
        EXPECT_EQ(r.exit_code, c.exit_code) << c.args << "\n" << r.output;
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing")) << c.args;
        if (c.args.find(png) == std::string::npos) continue;
        EXPECT_EQ(std::filesystem::exists(png), c.written) << c.args;
        if (!c.written) continue;
        SDL_Surface* s = IMG_Load(png.c_str());
        ASSERT_NE(s, nullptr) << IMG_GetError();
        EXPECT_EQ(s->w, c.width) << c.args;
        EXPECT_EQ(s->h, c.height) << c.args;
        SDL_FreeSurface(s);
    }
}

}  // namespace
}  // namespace nal
