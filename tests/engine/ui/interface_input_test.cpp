// Buttons and scrolling lists driven by scripted pointer input.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/device/display.h"
#include "engine/input/input.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_system.h"

namespace nal {
namespace {

// A 1280 x 720 screen with one screen canvas of the same size: canvas units
// are pixels, canvas (0, 0) is the screen centre (640, 360).
class InterfaceInput : public ::testing::Test {
  protected:
    // services() runs inside the initializer list and takes the addresses of input_ and display_.
    // Both must therefore be declared before scene_, since members are built in declaration order.
    InterfaceInput() : display_(PixelSize{1280, 720}), scene_("ui", services()) {
        scene_.add_system<UiSystem>(scene_);
        canvas_ = &scene_.create_object("Canvas");
        // Keeps the Canvas defaults; the mapping in screen() relies on one canvas unit being one
        // pixel.
        canvas_->add_component<Canvas>();
    }
    // Hands out plain pointers to the fixture's members, which the fixture keeps owning.
    Services services() {
        Services s;
        s.input = &input_;
        s.display = &display_;
        return s;
    }

    // Without a parent the button goes on the main canvas. The position is relative to the parent
    // and marks the button's centre.
    UiButton& button(const std::string& name, Vec2 at, Vec2 size, GameObject* parent = nullptr) {
        GameObject& o = scene_.create_object(name, parent ? parent : canvas_);
        o.transform().set_local_position(Vec3(at, 0.0f));
        UiButton& b = o.add_component<UiButton>();
        b.rect().set_size(size);
        return b;
    }

    // One frame with these queued events; returns whether the press was taken.
    bool frame() {
        // The queued events must become this frame's input before the scene runs, and the consumed
        // flag means something only after the interface has had its turn.
        input_.begin_frame();
        scene_.run_frame(0.02);
        return input_.press_consumed();
    }
    // Canvas (150, 60) becomes screen (790, 420).
    static Vec2 screen(Vec2 canvas_point) { return canvas_point + Vec2(640.0f, 360.0f); }

    // Input and display come before the scene, so they are built first and destroyed last, while
    // the scene holds pointers to them.
    Input input_;
    HeadlessDisplay display_;
    Scene scene_;
    GameObject* canvas_ = nullptr;
};

TEST_F(InterfaceInput, ClickOnAButtonRunsItsActionsOnce) {
    UiButton& b = button("Retry", Vec2(100.0f, 50.0f), Vec2(200.0f, 60.0f));
    std::vector<int> calls;
    b.add_click_action([&] { calls.push_back(1); });
    b.add_click_action([&] { calls.push_back(2); });
    // The button spans x 0..200 and y 20..80, so this point is inside but away from its centre.
    input_.queue_press(screen(Vec2(150.0f, 60.0f)));
    EXPECT_TRUE(frame()) << "the press is taken from the world";
    EXPECT_TRUE(calls.empty()) << "a click fires on release";
    input_.queue_release(screen(Vec2(150.0f, 60.0f)));
    frame();
    // Both actions run, in the order they were added.
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    // A frame without events must not fire the click again.
    frame();
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(InterfaceInput, PressAndReleaseInOneFrameIsAClick) {
    int clicks = 0;
    button("Menu", Vec2(-500.0f, 300.0f), Vec2(200.0f, 60.0f)).add_click_action([&] { ++clicks; });
    input_.queue_press(screen(Vec2(-500.0f, 300.0f)));
    // Queued before any frame runs, so the button is never seen held between frames; the click has
    // to come from the press and release events themselves.
    input_.queue_release(screen(Vec2(-500.0f, 300.0f)));
    EXPECT_TRUE(frame());
    EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceInput, WhatIsNotAClick) {
    // The press and release points are in canvas units; consumed is what frame() should return for
    // the press. A press on the button is taken from the world even when its release elsewhere
    // makes no click.
    struct Case {
        const char* name;
        Vec2 press;
        Vec2 release;
        bool hidden;
        bool consumed;
    };
    // Button centred at (0, 0), 200 x 60.
    const Case cases[] = {
        {"press beside it", Vec2(150.0f, 0.0f), Vec2(0.0f, 0.0f), false, false},
        {"released elsewhere", Vec2(0.0f, 0.0f), Vec2(300.0f, 200.0f), false, true},
        {"just past the top edge", Vec2(0.0f, 31.0f), Vec2(0.0f, 31.0f), false, false},
        {"button hidden", Vec2(0.0f, 0.0f), Vec2(0.0f, 0.0f), true, false},
    };
    for (const Case& c : cases) {
        int clicks = 0;
        UiButton& b = button("B", Vec2(0.0f), Vec2(200.0f, 60.0f));
        b.add_click_action([&] { ++clicks; });
        b.game_object().set_active(!c.hidden);
        input_.queue_press(screen(c.press));
        EXPECT_EQ(frame(), c.consumed) << c.name;
        input_.queue_release(screen(c.release));
        frame();
        EXPECT_EQ(clicks, 0) << c.name;
        // The action refers to this iteration's counter, and the next case puts a button on the
        // same spot, so this one has to be gone first.
        scene_.destroy(b.game_object());
        frame();
    }
}

TEST_F(InterfaceInput, TopmostButtonWins) {
    int below = 0;
    int above = 0;
    button("Below", Vec2(0.0f), Vec2(300.0f, 100.0f)).add_click_action([&] { ++below; });
    GameObject& overlay = scene_.create_object("Overlay");
    // Gives the overlay a place above the main canvas, which keeps its default order.
    overlay.add_component<Canvas>().sort_order = 1;
    button("Above", Vec2(0.0f), Vec2(100.0f, 100.0f), &overlay).add_click_action([&] { ++above; });
    // At 0 both buttons are under the pointer. At 120 the upper one, reaching 50 to each side, is
    // missed and the lower one, reaching 150, gets the click. Each counter should therefore end at
    // one.
    for (float x : {0.0f, 120.0f}) {
        input_.queue_press(screen(Vec2(x, 0.0f)));
        input_.queue_release(screen(Vec2(x, 0.0f)));
        frame();
    }
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 1);
}

// A list window 400 x 300 at the centre, content 400 x 1000 starting with
// its top at the window's top.
class ScrollListInput : public InterfaceInput {
  protected:
    ScrollListInput() {
        GameObject& view = scene_.create_object("ScrollView", canvas_);
        list_ = &view.add_component<ScrollList>();
        list_->rect().set_size(Vec2(400.0f, 300.0f));
        GameObject& content = scene_.create_object("ScrollViewContent", &view);
        content.add_component<UiRect>().size = Vec2(400.0f, 1000.0f);
        // With the pivot at the top centre, the content's position is that of its upper edge, so y
        // = 150 lines it up with the top of the 300 high window.
        content.get_component<UiRect>()->pivot = Vec2(0.5f, 1.0f);
        content.transform().set_local_position(Vec3(0.0f, 150.0f, 0.0f));
        list_->content = content.handle();
        content_ = &content;
        // 250 below the content's top: at canvas y = -100 before scrolling.
        line_ = &button("Line", Vec2(0.0f, -250.0f), Vec2(400.0f, 60.0f), &content);
        line_->add_click_action([this] { ++clicks_; });
        frame();  // starts the list
    }
    // At rest this is 150, and it grows by the scroll amount as the content moves up.
    float content_y() const { return content_->transform().local_position().y; }

    ScrollList* list_ = nullptr;
    GameObject* content_ = nullptr;
    UiButton* line_ = nullptr;
    int clicks_ = 0;
};

TEST_F(ScrollListInput, WheelScrollsWithinTheContent) {
    // The wheel acts on what is under the pointer, so the pointer is moved over the list first.
    input_.queue_move(screen(Vec2(0.0f, 0.0f)));
    input_.queue_wheel(-2.0f);  // towards the user: further down the list
    frame();
    EXPECT_FLOAT_EQ(list_->scroll, 2.0f * list_->wheel_step);
    EXPECT_FLOAT_EQ(content_y(), 150.0f + 2.0f * list_->wheel_step);
    input_.queue_wheel(-100.0f);
    frame();
    // The end is content height less window height: 1000 - 300.
    EXPECT_FLOAT_EQ(list_->scroll, 700.0f) << "no further than the content's end";
    input_.queue_wheel(+100.0f);
    frame();
    EXPECT_FLOAT_EQ(list_->scroll, 0.0f);
    EXPECT_FLOAT_EQ(content_y(), 150.0f);
    // The wheel over something else leaves the list alone.
    input_.queue_move(screen(Vec2(500.0f, 0.0f)));
    // Scrolls in the direction that has room from 0; the other way the limit would hide a wrongly
    // handled wheel.
    input_.queue_wheel(-1.0f);
    frame();
    EXPECT_FLOAT_EQ(list_->scroll, 0.0f);
}

TEST_F(ScrollListInput, DragScrollsAndDoesNotClick) {
    input_.queue_press(screen(Vec2(0.0f, -100.0f)));  // on the line's button
    // Pressing the button inside the list takes the press, though the gesture turns into a drag
    // later.
    EXPECT_TRUE(frame());
    input_.queue_move(screen(Vec2(0.0f, -70.0f)));
    frame();
    input_.queue_move(screen(Vec2(0.0f, 20.0f)));
    frame();
    // The pointer went from -100 to 20, in steps of 30 and 90. The full 120 counts, so the
    // distance needed to recognise the drag is not lost.
    EXPECT_FLOAT_EQ(list_->scroll, 120.0f);
    EXPECT_FLOAT_EQ(line_->transform().position().y, 20.0f) << "the line followed the finger";
    // The line has moved along, so the release is on the same button as the press; the drag alone
    // is what prevents the click.
    input_.queue_release(screen(Vec2(0.0f, 20.0f)));
    frame();
    EXPECT_EQ(clicks_, 0) << "a drag is not a click";
    // A small wobble under the drag threshold still clicks.
    input_.queue_press(screen(Vec2(0.0f, 20.0f)));
    frame();
    // Moves by (3, 4), a distance of 5, too little to start a drag.
    input_.queue_move(screen(Vec2(3.0f, 24.0f)));
    frame();
    input_.queue_release(screen(Vec2(3.0f, 24.0f)));
    frame();
    EXPECT_EQ(clicks_, 1);
    EXPECT_FLOAT_EQ(list_->scroll, 120.0f);
}

TEST_F(ScrollListInput, LinesScrolledOutOfTheWindowCannotBeClicked) {
    input_.queue_press(screen(Vec2(0.0f, -100.0f)));
    input_.queue_release(screen(Vec2(0.0f, -100.0f)));
    frame();
    ASSERT_EQ(clicks_, 1) << "visible, it clicks";
    list_->set_scroll(300.0f);  // the line is now at y = 200, above the window's top (150)
    // The button now spans y 170..230, wholly outside the window, so it must not react even though
    // its rectangle is under the pointer.
    input_.queue_press(screen(Vec2(0.0f, 200.0f)));
    input_.queue_release(screen(Vec2(0.0f, 200.0f)));
    frame();
    EXPECT_EQ(clicks_, 1);
    // Inside the window, but the line has left this spot; a hit test using positions from before
    // the scroll would still click.
    input_.queue_press(screen(Vec2(0.0f, -100.0f)));
    input_.queue_release(screen(Vec2(0.0f, -100.0f)));
    frame();
    EXPECT_EQ(clicks_, 1) << "nothing is at the line's old place";
}

}  // namespace
}  // namespace nal
