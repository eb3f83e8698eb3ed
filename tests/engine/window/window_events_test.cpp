// The window backend on SDL's dummy video driver: how SDL events become
// pointer input and key actions.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/input/input.h"
#include "engine/window/sdl_window.h"

namespace nal {
namespace {

// Hands SDL events to SdlWindow and checks what comes out: pointer state in Input, callbacks, or
// requests kept by the window. The helpers build events by hand and pass them straight to
// handle_event, without SDL's queue; the quit test goes through the queue and pump_events instead.
// Pointer events are queued in Input, so a test has to call begin_frame before it reads them,
// while key and device callbacks have run by the time send returns.
class WindowEvents : public ::testing::Test {
  protected:
    WindowEvents() {
        WindowOptions o;
        // The size behind the expected positions: touch fractions are scaled by 400 and 300, and y
        // is flipped from the 300 height.
        o.width = 400;
        o.height = 300;
        o.vsync = false;
        window_ = std::make_unique<SdlWindow>(o);
    }
    void send(const SDL_Event& e) { window_->handle_event(e, input_); }
    // Fills the button part of the event, so it suits button down and up but not motion. The last
    // argument names the source device, with 0 standing for an ordinary mouse.
    void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        send(e);
    }
    // SDL gives touch positions as fractions of the window from 0 to 1, with y growing downwards.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        send(e);
    }
    void key(SDL_Keycode k, Uint16 mod = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        e.key.keysym.mod = mod;
        send(e);
    }

    std::unique_ptr<SdlWindow> window_;
    Input input_;
};

TEST_F(WindowEvents, LeftMouseButtonIsThePrimaryPointerWithTheOriginBottomLeft) {
    const PixelSize size = window_->render_size();
    ASSERT_EQ(size.width, 400);
    ASSERT_EQ(size.height, 300);
    mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    input_.begin_frame();
    EXPECT_TRUE(input_.primary_pressed());
    // SDL counts y from the top, the game from the bottom: 300 - 50 = 250.
    EXPECT_EQ(input_.primary_press_position(), Vec2(100.0f, 250.0f));
    mouse(SDL_MOUSEBUTTONUP, 120, 60);
    input_.begin_frame();
    EXPECT_TRUE(input_.primary_released());
    EXPECT_EQ(input_.pointer_position(), Vec2(120.0f, 240.0f));
}

TEST_F(WindowEvents, IgnoredPointerEvents) {
    mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT);
    // The finger event already reports this touch, so accepting its mouse copy would count one
    // touch twice.
    mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT,
          SDL_TOUCH_MOUSEID);  // made by SDL from a touch
    input_.begin_frame();
    EXPECT_FALSE(input_.primary_pressed());
    EXPECT_FALSE(input_.primary_held());
}

TEST_F(WindowEvents, FirstFingerIsThePrimaryPointerAndASecondIsNot) {
    finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f);
    input_.begin_frame();
    EXPECT_TRUE(input_.primary_pressed());
    // 0.25 * 400 = 100 across, and 300 - 0.5 * 300 = 150 up.
    EXPECT_EQ(input_.primary_press_position(), Vec2(100.0f, 150.0f));
    finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);
    // The second finger comes and goes while the first is down. Lifting it must not end the first
    // finger's press, so the window has to tell fingers apart by id.
    finger(SDL_FINGERUP, 8, 0.9f, 0.9f);
    input_.begin_frame();
    EXPECT_FALSE(input_.primary_pressed());
    EXPECT_FALSE(input_.primary_released());
    EXPECT_TRUE(input_.primary_held());
    finger(SDL_FINGERMOTION, 7, 0.5f, 0.0f);
    finger(SDL_FINGERUP, 7, 0.5f, 0.0f);
    input_.begin_frame();
    EXPECT_TRUE(input_.primary_released());
    // y = 0 is the top edge for SDL, hence 300 here.
    EXPECT_EQ(input_.pointer_position(), Vec2(200.0f, 300.0f));
    // The next touch by any finger is the primary pointer again.
    finger(SDL_FINGERDOWN, 9, 0.0f, 1.0f);
    input_.begin_frame();
    EXPECT_TRUE(input_.primary_pressed());
    EXPECT_EQ(input_.primary_press_position(), Vec2(0.0f, 0.0f));
}

TEST_F(WindowEvents, KeysForScreenshotsMenuAndQuit) {
    int escapes = 0;
    window_->on_escape = [&] { ++escapes; };
    EXPECT_FALSE(window_->take_screenshot_request());
    key(SDLK_F12);
    EXPECT_TRUE(window_->take_screenshot_request());
    // Reading the request also clears it.
    EXPECT_FALSE(window_->take_screenshot_request()) << "one request, one screenshot";
    key(SDLK_ESCAPE);
    EXPECT_EQ(escapes, 1);
    EXPECT_FALSE(window_->quit_requested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // value on error.
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    // False tells the caller to stop its loop.
    EXPECT_FALSE(window_->pump_events(input_));
    EXPECT_TRUE(window_->quit_requested());
}

TEST_F(WindowEvents, LostAudioDeviceIsReported) {
    int lost = 0;
    window_->on_audio_device_lost = [&] { ++lost; };
    SDL_Event e{};
    e.type = SDL_AUDIODEVICEREMOVED;
    // A nonzero iscapture marks a recording device. The same event is then sent again with just
    // this flag changed, so one report out of two is expected.
    e.adevice.iscapture = 1;  // a microphone: not ours
    send(e);
    e.adevice.iscapture = 0;
    send(e);
    EXPECT_EQ(lost, 1);
}

}  // namespace
}  // namespace nal
