// A window frame that would draw exactly what the last one drew is not
// drawn at all; any change the picture shows draws it again.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/frame_renderer.h"
#include "engine/ui/ui_components.h"
#include "render_fixture.h"

namespace nal {
namespace {

class UnchangedFrame : public test::RenderFixture {
  protected:
    UnchangedFrame() {
        // Must be set before the first draw, since the tests ask painted() about the frames that
        // follow.
        target_.renderer().skip_unchanged = true;
        box_ = &shape("box", ShapeRenderer::Shape::box, Vec3(-2.0f, 0.0f, 0.0f), test::kBlue);
        GameObject& canvas = scene_.create_object("Canvas");
        canvas.add_component<Canvas>().size = Vec2(320.0f, 180.0f);
        GameObject& label = scene_.create_object("Label", &canvas);
        text_ = &label.add_component<Text>();
        text_->rect().set_size(Vec2(200.0f, 40.0f));
        text_->text = "$ Level = 0 >";
    }
    bool painted() { return target_.renderer().painted(); }

    ShapeRenderer* box_ = nullptr;
    Text* text_ = nullptr;
};

// The first frame has no predecessor and must be painted. After that, a repeated draw must be
// skipped while the surface keeps its pixels.
TEST_F(UnchangedFrame, IsDrawnOnlyWhenSomethingShownChanged) {
    draw();
    ASSERT_TRUE(painted());
    const Rgba8 drawn = at(Vec3(-2.0f, 0.0f, 0.0f));
    draw();
    EXPECT_FALSE(painted()) << "the same picture again";
    EXPECT_EQ(at(Vec3(-2.0f, 0.0f, 0.0f)).b, drawn.b) << "the last picture stays";

    // The changes are not undone, so each one starts from the state the one before it left. Hiding
    // the box comes after its move and its new colour, because neither would show on a hidden box.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a shape moved", [&] { box_->transform().set_local_position(Vec3(1.0f, 0.0f, 0.0f)); }},
        {"a shape's colour", [&] { box_->color = test::kGreen; }},
        {"a text", [&] { text_->text = "$ Level = 1 >"; }},
        {"a text's colour", [&] { text_->color = kWhite; }},
        {"a text's size", [&] { text_->font_size = 20.0f; }},
        {"a hidden object", [&] { box_->game_object().set_active(false); }},
        {"the window exposed", [&] { target_.renderer().invalidate(); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        draw();
        EXPECT_TRUE(painted()) << what;
        // A second draw with nothing changed shows that the change became the new state to compare
        // with; otherwise one change would keep the window painting for good.
        draw();
        EXPECT_FALSE(painted()) << what << ", then nothing";
    }
}

// The second draw has nothing new to show, so it can be painted only because skipping is off.
TEST_F(UnchangedFrame, IsAlwaysDrawnWithoutSkipping) {
    target_.renderer().skip_unchanged = false;
    draw();
    draw();
    EXPECT_TRUE(painted()) << "screenshots and headless pictures draw every frame";
}

}  // namespace
}  // namespace nal
