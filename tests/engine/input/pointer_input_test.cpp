// The primary pointer: the frame state Input builds from queued events, and
// the translation of SDL's mouse and touch events.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/sdl_pointer.h"

namespace nal {
namespace {

// begin_frame() folds the queued events, in order, into one frame's state. Pressed and released
// are edges that last a single frame, while held carries over until a release arrives. A press and
// release that both fall between two frames must therefore still show up as edges.
TEST(Input, PressBeginsInOneFrameOnlyAndKeepsItsFirstPosition) {
    Input input;
    input.queue_press(Vec2(10.0f, 20.0f));
    input.queue_move(Vec2(12.0f, 22.0f));
    input.queue_release(Vec2(12.0f, 22.0f));
    // The press position stays that of the first press, (10, 20), while the pointer position
    // follows the last event to (30, 40).
    input.queue_press(Vec2(30.0f, 40.0f));  // a second press in the same frame
    input.begin_frame();
    EXPECT_TRUE(input.primary_pressed());
    EXPECT_EQ(input.primary_press_position(), Vec2(10.0f, 20.0f));
    EXPECT_TRUE(input.primary_released());
    EXPECT_TRUE(input.primary_held()) << "the last event was a press";
    EXPECT_EQ(input.pointer_position(), Vec2(30.0f, 40.0f));

    input.begin_frame();  // nothing new: the press does not begin again
    EXPECT_FALSE(input.primary_pressed());
    EXPECT_FALSE(input.primary_released());
    EXPECT_TRUE(input.primary_held());

    // Between frames the state does not change; the release counts from the next begin_frame(),
    // which also ends held.
    input.queue_release(Vec2(31.0f, 41.0f));
    input.begin_frame();
    EXPECT_FALSE(input.primary_pressed());
    EXPECT_TRUE(input.primary_released());
    EXPECT_FALSE(input.primary_held());
}

// Wheel movements queued before one frame add up, 1 + 2 = 3. The next begin_frame() must clear
// both the sum and the consumed mark, or a later press would look as if someone had already taken
// it.
TEST(Input, ConsumedPressAndWheelLastOneFrame) {
    Input input;
    input.queue_press(Vec2(1.0f, 1.0f));
    input.queue_wheel(1.0f);
    input.queue_wheel(2.0f);
    input.begin_frame();
    EXPECT_FALSE(input.press_consumed());
    input.consume_press();
    EXPECT_TRUE(input.press_consumed());
    EXPECT_EQ(input.wheel(), 3.0f);
    input.begin_frame();
    EXPECT_FALSE(input.press_consumed());
    EXPECT_EQ(input.wheel(), 0.0f);
}

// SDL_Event is a union, so the type tells the handler which member to read. The default `which` of
// 0 stands for an ordinary mouse; SDL_TOUCH_MOUSEID marks events SDL derives from touches.
SDL_Event mouse_button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

// Finger coordinates are fractions of the window from 0 to 1, with y growing downward, unlike the
// whole window points of a mouse event.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A window of 640 x 360 points drawn at 1280 x 720 pixels (a high-density screen).
constexpr PixelSize kWindow{640, 360};
constexpr PixelSize kSurface{1280, 720};

TEST(SdlPointer, LeftButtonIsThePointerInSurfacePixelsFromTheBottomLeft) {
    Input input;
    SdlPointer pointer(input);
    // Surface over window is 1280 / 640 = 2, so (100, 60) becomes (200, 120) from the top left.
    // Flipping y gives 720 - 120 = 600 from the bottom.
    EXPECT_TRUE(pointer.handle(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 60), kWindow,
                               kSurface));
    input.begin_frame();
    ASSERT_TRUE(input.primary_pressed());
    EXPECT_EQ(input.primary_press_position(), Vec2(200.0f, 720.0f - 120.0f));

    pointer.handle(mouse_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 60), kWindow, kSurface);
    // Shares a frame with the left button's release, so a handler that ignored the button number
    // would report a press here.
    pointer.handle(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5), kWindow, kSurface);
    input.begin_frame();
    EXPECT_TRUE(input.primary_released());
    EXPECT_FALSE(input.primary_pressed()) << "other buttons are not the pointer";
}

// The touch at 0.25, 0.25 lands on x = 0.25 * 1280 = 320 and y = 720 - 180 = 540. The mouse event
// at (160, 90) maps to the same point, so position cannot tell the two apart; only its `which`
// can.
TEST(SdlPointer, MouseEventsSynthesisedFromTouchesAreIgnored) {
    Input input;
    SdlPointer pointer(input);
    pointer.handle(finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f), kWindow, kSurface);
    // What SDL adds for the same touch:
    pointer.handle(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 160, 90, SDL_TOUCH_MOUSEID),
                   kWindow, kSurface);
    input.begin_frame();
    ASSERT_TRUE(input.primary_pressed());
    EXPECT_EQ(input.primary_press_position(), Vec2(320.0f, 540.0f));
    pointer.handle(finger(SDL_FINGERUP, 7, 0.25f, 0.25f), kWindow, kSurface);
    pointer.handle(mouse_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 160, 90, SDL_TOUCH_MOUSEID),
                   kWindow, kSurface);
    // Comes after the finger has lifted, so the absence of a press shows the event is dropped even
    // when no touch is active.
    pointer.handle(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 160, 90, SDL_TOUCH_MOUSEID),
                   kWindow, kSurface);
    input.begin_frame();
    EXPECT_TRUE(input.primary_released());
    EXPECT_FALSE(input.primary_pressed()) << "one touch pushes once";
}

TEST(SdlPointer, OnlyTheFirstFingerIsThePointerUntilItLifts) {
    Input input;
    SdlPointer pointer(input);
    pointer.handle(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), kWindow, kSurface);
    input.begin_frame();
    EXPECT_TRUE(input.primary_pressed());

    // Finger 2 goes down and up while finger 1 still leads; neither edge may reach the input, and
    // held must survive the foreign release.
    pointer.handle(finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f), kWindow, kSurface);
    pointer.handle(finger(SDL_FINGERUP, 2, 0.9f, 0.9f), kWindow, kSurface);
    input.begin_frame();
    EXPECT_FALSE(input.primary_pressed());
    EXPECT_FALSE(input.primary_released());
    EXPECT_TRUE(input.primary_held());

    pointer.handle(finger(SDL_FINGERUP, 1, 0.5f, 0.5f), kWindow, kSurface);
    // The bottom left corner in touch coordinates is (0, 1), which turns into (0, 0) once y is
    // flipped.
    pointer.handle(finger(SDL_FINGERDOWN, 2, 0.0f, 1.0f), kWindow, kSurface);  // now it may lead
    input.begin_frame();
    EXPECT_TRUE(input.primary_released());
    EXPECT_TRUE(input.primary_pressed());
    EXPECT_EQ(input.primary_press_position(), Vec2(0.0f, 0.0f));
}

// A false result tells the caller that the event was not a pointer event and is still to be dealt
// with.
TEST(SdlPointer, OtherEventsAreLeftToTheCaller) {
    Input input;
    SdlPointer pointer(input);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    EXPECT_FALSE(pointer.handle(key, kWindow, kSurface));
}

}  // namespace
}  // namespace nal
