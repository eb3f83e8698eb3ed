// The real window on a real X server (Xvfb). The outer test re-runs this
// executable under xvfb-run; the inner run does the checks. Without
// xvfb-run the tests are skipped (scripts/setup.sh installs it).
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/render/render_components.h"
#include "engine/runtime/engine.h"
#include "engine/window/sdl_window.h"
#include "support/temp_dir.h"

namespace nal {
namespace {

bool inside_xvfb() {
    return std::getenv("NAL_INSIDE_XVFB") != nullptr;
}

// Runs the named test of this executable under a fresh Xvfb; true if it passed.
void run_under_xvfb(const std::string& test) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed";
    char self[4096];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof(self) - 1);
    ASSERT_GT(n, 0);
    self[n] = '\0';
    // Under AddressSanitizer, leak checking is off for the X side: the X and
    // D-Bus client libraries (and the driver SDL loads and unloads) keep
    // allocations of their own at exit, which are not ours to free.
    const std::string command =
        "NAL_INSIDE_XVFB=1 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "
        "timeout 120 xvfb-run -a -s '-screen 0 1280x720x24' '" +
        std::string(self) + "' --gtest_filter=" + test + " 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the run under Xvfb failed (its output is above)";
}

// The pixel at (x, y) from the top-left of a PNG.
SDL_Color png_pixel(SDL_Surface* s, int x, int y) {
    SDL_Color c{};
    const auto* p =
        static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    Uint32 v = 0;
    std::memcpy(&v, p, s->format->BytesPerPixel);
    SDL_GetRGB(v, s->format, &c.r, &c.g, &c.b);
    return c;
}

// A camera 10 units in front of a red box two units left of the middle,
// and a black door two units right of it at the camera's own plane, which
// is not drawn.
void load_box_room(Engine& engine);

// A 640 x 360 window on the X server with an engine drawing the box room.
struct BoxRoomWindow {
    static WindowOptions small() {
        // The test runner picks SDL's dummy driver; here we want the X server.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
        WindowOptions options;
        options.width = 640;
        options.height = 360;
        return options;
    }
    BoxRoomWindow() : window(small()), engine(EngineConfig{}) {
        engine.set_display(&window);
        engine.set_frame_renderer(&window.renderer());
        load_box_room(engine);
    }
    SdlWindow window;
    Engine engine;
};

void load_box_room(Engine& engine) {
    engine.register_scene("room", [](Scene& scene) {
        GameObject& cam = scene.create_object("MainCamera");
        cam.set_tag("MainCamera");
        cam.transform().set_local_position(Vec3(0.0f, 0.0f, -10.0f));
        cam.add_component<Camera>();
        GameObject& box = scene.create_object("Box");
        box.transform().set_local_position(Vec3(-2.0f, 0.0f, 0.0f));
        box.add_component<ShapeRenderer>().color = kRed;
        GameObject& door = scene.create_object("Door");
        door.transform().set_local_position(Vec3(2.0f, 0.0f, -10.0f));
        door.add_component<ShapeRenderer>().color = kBlack;
    });
    engine.load_scene("room");
}

TEST(WindowUnderXvfb, WindowDrawsTheSceneAndF12SavesIt) {
    if (!inside_xvfb()) return run_under_xvfb("WindowUnderXvfb.WindowDrawsTheSceneAndF12SavesIt");
    test::TempDir dir;
    BoxRoomWindow room;
    ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
    SdlWindow& window = room.window;
    Engine& engine = room.engine;
    SDL_Event f12{};
    f12.type = SDL_KEYDOWN;
    f12.key.keysym.sym = SDLK_F12;
    bool saved = false;
    const std::filesystem::path file = dir.path() / "screenshot-1.png";
    for (int frame = 0; frame < 30 && !saved; ++frame) {
        if (frame == 5) SDL_PushEvent(&f12);
        ASSERT_TRUE(window.pump_events(engine.input()));
        engine.run_frame(1.0 / 60.0);
        if (window.take_screenshot_request()) saved = window.save_screenshot(file.string());
        window.present();
    }
    ASSERT_TRUE(saved);
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    const PixelSize size = window.render_size();
    EXPECT_EQ(png->w, size.width);
    EXPECT_EQ(png->h, size.height);
    // 5 units of half height: 36 px per unit on a 360 px high window.
    const int ppu = size.height / 10;
    const SDL_Color box = png_pixel(png, size.width / 2 - 2 * ppu, size.height / 2);
    const SDL_Color door = png_pixel(png, size.width / 2 + 2 * ppu, size.height / 2);
    EXPECT_GT(box.r, 200);
    EXPECT_LT(box.g, 40);
    EXPECT_GT(door.r, 200) << "the door at the camera plane is not drawn";
    EXPECT_GT(door.g, 200);
    SDL_FreeSurface(png);
}

// Under a drawing-size cap the window draws into a smaller picture, scales
// it up to the window, and maps the pointer into that picture's pixels.
TEST(WindowUnderXvfb, ACappedWindowDrawsAtTheCappedSize) {
    if (!inside_xvfb()) return run_under_xvfb("WindowUnderXvfb.ACappedWindowDrawsAtTheCappedSize");
    test::TempDir dir;
    BoxRoomWindow room;
    SdlWindow& window = room.window;
    Engine& engine = room.engine;
    window.set_render_resolution({320, 240});
    const PixelSize size = window.render_size();
    ASSERT_EQ(size.width, 320);
    ASSERT_EQ(size.height, 180);
    const std::filesystem::path file = dir.path() / "capped.png";
    bool saved = false;
    for (int frame = 0; frame < 5; ++frame) {
        ASSERT_TRUE(window.pump_events(engine.input()));
        engine.run_frame(1.0 / 60.0);
        if (frame == 3) saved = window.save_screenshot(file.string());
        window.present();
    }
    ASSERT_TRUE(saved);
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 320);
    EXPECT_EQ(png->h, 180);
    // 5 units of half height: 18 px per unit on the 180 px picture.
    const SDL_Color box = png_pixel(png, 160 - 2 * 18, 90);
    const SDL_Color clear = png_pixel(png, 160 + 2 * 18, 90);
    EXPECT_GT(box.r, 200);
    EXPECT_LT(box.g, 40);
    EXPECT_GT(clear.g, 200) << "only the box is red; the door is not drawn";
    SDL_FreeSurface(png);

    // A click in the middle of the 640 x 360 window lands in the middle of
    // the 320 x 180 picture (origin at the bottom-left).
    Input input;
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 320;
    down.button.y = 90;  // a quarter down from the top
    window.handle_event(down, input);
    input.begin_frame();
    ASSERT_TRUE(input.primary_pressed());
    EXPECT_FLOAT_EQ(input.primary_press_position().x, 160.0f);
    EXPECT_FLOAT_EQ(input.primary_press_position().y, 135.0f);

    // Lifting the cap draws at the window's size again.
    window.set_render_resolution({0, 0});
    EXPECT_EQ(window.render_size().width, 640);
    EXPECT_EQ(window.render_size().height, 360);
}

TEST(WindowUnderXvfb, NalOpensAWindowAndEndsCleanlyOnSigterm) {
    if (!inside_xvfb())
        return run_under_xvfb("WindowUnderXvfb.NalOpensAWindowAndEndsCleanlyOnSigterm");
    test::TempDir dir;
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
        ::execl(NAL_BINARY, NAL_BINARY, "--data-dir", dir.path().c_str(), "--mute",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Still running after two seconds: it opened its window and plays.
    int status = 0;
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(::waitpid(pid, &status, WNOHANG), 0) << "nal ended early, status " << status;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    pid_t done = 0;
    for (int i = 0; i < 100 && done == 0; ++i) {
        done = ::waitpid(pid, &status, WNOHANG);
        if (done == 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (done == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        FAIL() << "nal did not end within 10 s of SIGTERM";
    }
    ASSERT_TRUE(WIFEXITED(status)) << "killed by a signal instead of ending cleanly";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace nal
