// The three screen adaptations: the rendering cap, the canvas that follows
// the screen's shape, and the panel that follows its text.
#include <gtest/gtest.h>

#include <string>

#include "engine/camera/camera.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/device/display.h"
#include "engine/ui/ui_components.h"
#include "presentation/auto_adaptative_text_background.h"
#include "presentation/auto_size_canvas.h"
#include "presentation/setup_resolution.h"

namespace nal {
namespace {

// Checks the sizing arithmetic through static functions with plain numbers, then runs the
// components in small headless scenes. The resolution cap and the canvas scale are decided once,
// when first active, while the canvas width and the text panel are worked out again as frames run.
// The fixtures keep pointers into their scene, so a test changes the camera, the text or a scale
// through them, runs a frame and reads the sizes back.
struct SizeCase {
    PixelSize screen;
    PixelSize rendered;
};

TEST(SetupResolution, CapsTheRenderingHeightAt1024) {
    // The width shrinks by the same factor as the height and is cut, not rounded: 2340 x 1024 /
    // 1080 is 2218.67 and gives 2218. Screens at or below the cap keep both numbers.
    const SizeCase cases[] = {
        {{2340, 1080}, {2218, 1024}}, {{2048, 1536}, {1365, 1024}},
        {{1280, 720}, {1280, 720}},   {{1920, 1024}, {1920, 1024}},  // exactly the cap
        {{1024, 1025}, {1023, 1024}}, {{3840, 2160}, {1820, 1024}},
        {{1080, 2340}, {472, 1024}},  // a phone held upright
    };
    for (const SizeCase& c : cases) {
        const PixelSize got = SetupResolution::capped_resolution(c.screen);
        EXPECT_EQ(got.width, c.rendered.width) << c.screen.width << "x" << c.screen.height;
        EXPECT_EQ(got.height, c.rendered.height) << c.screen.width << "x" << c.screen.height;
    }
    // Every height above the cap lands on 1024 exactly, never one below.
    for (int h = 1025; h < 5000; ++h)
        EXPECT_EQ(SetupResolution::capped_resolution({h * 2, h}).height, 1024) << h;
}

TEST(SetupResolution, AsksTheDisplayOnceWhenFirstActive) {
    // Declared before the scene, which holds a pointer to it through the services, so it is
    // destroyed after the scene.
    HeadlessDisplay display({2048, 1536});
    Services services;
    services.display = &display;
    Scene scene("Game", services);
    scene.create_object("Screen").add_component<SetupResolution>();
    scene.run_frame(0.02);
    EXPECT_EQ(display.render_size().width, 1365);
    EXPECT_EQ(display.render_size().height, 1024);
    // Later changes of the screen are not followed: it ran once.
    display.resize({4096, 2048});
    scene.run_frame(0.02);
    // Capped again, this would be 2048 x 1024; the full 4096 shows that the second frame left the
    // display alone.
    EXPECT_EQ(display.render_size().width, 4096);
}

// A screen canvas made 1280 x 720 at scale (1, 1, 1) and the main camera,
// both on a surface of the given size.
class CanvasOnScreen : public ::testing::Test {
  protected:
    HeadlessDisplay display;
    // Kept after display in the declaration order, so that the scene goes first and its pointer to
    // the display stays valid until then.
    std::unique_ptr<Scene> scene;
    Canvas* canvas = nullptr;
    AutoSizeCanvas* fit = nullptr;

    void make(PixelSize surface, Vec3 canvas_scale = Vec3(1.0f)) {
        display.resize(surface);
        Services services;
        services.display = &display;
        scene = std::make_unique<Scene>("Game", services);
        GameObject& camera = scene->create_object("MainCamera");
        camera.set_tag("MainCamera");
        camera.add_component<Camera>().pixel_size = surface;
        GameObject& ui = scene->create_object("Canvas");
        canvas = &ui.add_component<Canvas>();
        canvas->size = Vec2(1280.0f, 720.0f);
        // Set before the fit is added, because the fit keeps this scale as initScale and
        // multiplies from it.
        ui.transform().set_local_scale(canvas_scale);
        fit = &ui.add_component<AutoSizeCanvas>();
    }
};

TEST(AutoSizeCanvasScale, NarrowerThanThreeToTwoShrinks) {
    struct Case {
        float width, height, scale;
    };
    // The scale is a step, not a gradual ratio: 1799 / 1200 is just under 1.5 and drops straight
    // to 0.75, the same as an upright screen.
    const Case cases[] = {
        {2000, 1200, 1.0f},   // 1.67
        {1600, 1200, 0.75f},  // 4:3
        {1800, 1200, 1.0f},   // exactly 3:2: the test is strict
        {1280, 720, 1.0f},   {1799, 1200, 0.75f}, {720, 1280, 0.75f},  // upright
    };
    for (const Case& c : cases)
        EXPECT_EQ(AutoSizeCanvas::scale_for(c.width, c.height), c.scale)
            << c.width << "x" << c.height;
}

TEST_F(CanvasOnScreen, WideScreenKeepsTheHeightAndTakesTheCameraAspect) {
    make({2000, 1200});
    scene->run_frame(0.02);
    EXPECT_FLOAT_EQ(fit->scale, 1.0f);
    EXPECT_FLOAT_EQ(fit->initSize, 720.0f);
    // 720 units of height times the aspect 2000 / 1200 gives 1200.
    EXPECT_NEAR(canvas->size.x, 1200.0f, 1e-3f);
    EXPECT_FLOAT_EQ(canvas->size.y, 720.0f);
    EXPECT_EQ(canvas->game_object().transform().local_scale(), Vec3(1.0f));
}

TEST_F(CanvasOnScreen, FourToThreeDrawsAtThreeQuartersWithMoreUnits) {
    make({1600, 1200}, Vec3(2.0f, 2.0f, 1.0f));
    // Several frames, so that a scale applied on top of itself would show: 2 x 0.75 x 0.75 x 0.75
    // is about 0.84, not the 1.5 expected below.
    for (int i = 0; i < 3; ++i) scene->run_frame(0.02);
    EXPECT_FLOAT_EQ(fit->scale, 0.75f);
    // The height is divided by the scale, 720 / 0.75 = 960, and the width follows from it: 960 x 4
    // / 3 = 1280. More units at a smaller scale cover the same height.
    EXPECT_FLOAT_EQ(fit->initSize, 960.0f);
    EXPECT_EQ(fit->initScale, Vec3(2.0f, 2.0f, 1.0f));
    EXPECT_NEAR(canvas->size.x, 1280.0f, 1e-3f);
    EXPECT_FLOAT_EQ(canvas->size.y, 960.0f);
    // The scale is set from the first one, never compounded frame after frame.
    EXPECT_EQ(canvas->game_object().transform().local_scale(), Vec3(1.5f, 1.5f, 0.75f));
}

TEST_F(CanvasOnScreen, FollowsTheCameraWhenItsAspectChanges) {
    make({1800, 1200});
    scene->run_frame(0.02);
    EXPECT_FLOAT_EQ(fit->scale, 1.0f);
    EXPECT_NEAR(canvas->size.x, 1080.0f, 1e-3f);
    // The display itself stays at 1800 x 1200, so the new width can only come from the camera: 720
    // x 2 = 1440.
    Camera::main(*scene)->pixel_size = {2400, 1200};  // the window was widened
    scene->run_frame(0.02);
    EXPECT_NEAR(canvas->size.x, 1440.0f, 1e-3f);
    EXPECT_FLOAT_EQ(canvas->size.y, 720.0f);
    EXPECT_FLOAT_EQ(fit->scale, 1.0f);  // decided once, when first active
}

// A text display with its panel beside it (the panel has an image).
class TextPanel : public ::testing::Test {
  protected:
    Scene scene{"Game"};
    Text* text = nullptr;
    UiRect* panel = nullptr;
    Image* panel_image = nullptr;
    AutoAdaptativeTextBackground* fit = nullptr;

    void SetUp() override {
        GameObject& root = scene.create_object("Canvas");
        root.add_component<Canvas>();
        GameObject& background = scene.create_object("Background", &root);
        panel_image = &background.add_component<Image>();
        panel = background.get_component<UiRect>();
        GameObject& label = scene.create_object("Label", &root);
        text = &label.add_component<Text>();
        // Larger than the text needs on purpose of the check: a panel sized from this rect would
        // be 620 wide, not the preferred width plus 20.
        text->rect().set_size(Vec2(600.0f, 200.0f));
        text->font_size = 20.0f;
        fit = &label.add_component<AutoAdaptativeTextBackground>();
        // The fit reaches its panel through this handle alone; an empty handle means it has no
        // panel.
        fit->background = background.component_handle<UiRect>();
    }
    // The panel is resized while the frame runs, so its size matches the text only after this
    // returns.
    void show(const std::string& t) {
        text->set_text(t);
        scene.run_frame(0.02);
    }
};

TEST_F(TextPanel, IsTheTextsSizePlusItsMargins) {
    show("$ hello >");
    // An empty text gets no margins, so the sums below hold only for a text with some width.
    ASSERT_GT(text->preferred_width(), 0.0f);
    EXPECT_FLOAT_EQ(panel->size.x, text->preferred_width() + 20.0f);
    EXPECT_FLOAT_EQ(panel->size.y, text->preferred_height() + 10.0f);
    EXPECT_TRUE(panel_image->enabled());
    // It follows the text as it types itself out, and the display's scale.
    const float short_width = panel->size.x;
    // Uneven factors tell the axes apart: the text's width doubles and its height halves, while
    // the margins of 20 and 10 stay unscaled.
    text->game_object().transform().set_local_scale(Vec3(2.0f, 0.5f, 1.0f));
    show("$ hello, world >\nsecond line");
    EXPECT_GT(panel->size.x, short_width);
    EXPECT_FLOAT_EQ(panel->size.x, text->preferred_width() * 2.0f + 20.0f);
    EXPECT_FLOAT_EQ(panel->size.y, text->preferred_height() * 0.5f + 10.0f);
}

TEST_F(TextPanel, AnEmptyTextHasNoPanel) {
    show("something");
    show("");
    // The margins go too, otherwise an empty text would leave a panel of 20 x 10. The image stays
    // enabled; only the size changes.
    EXPECT_EQ(panel->size, Vec2(0.0f, 0.0f));
    EXPECT_TRUE(panel_image->enabled());
}

TEST_F(TextPanel, ACommentLosesItsPanelImageForGood) {
    show("// a note on the wall");
    EXPECT_FALSE(panel_image->enabled());
    EXPECT_FLOAT_EQ(panel->size.x, text->preferred_width() + 20.0f);  // still sized
    // An ordinary text does not switch the image back on, though the size goes on following the
    // text.
    show("$ an action >");
    EXPECT_FALSE(panel_image->enabled());
    EXPECT_FLOAT_EQ(panel->size.x, text->preferred_width() + 20.0f);
}

TEST_F(TextPanel, ASlashInsideTheTextKeepsThePanel) {
    show("a/b");
    EXPECT_TRUE(panel_image->enabled());
}

TEST_F(TextPanel, WithoutAPanelNothingHappens) {
    // Cleared before the first frame, so the fit never sees a panel. The text is a comment because
    // that would disable the image if the panel were still reached.
    fit->background = ComponentHandle<UiRect>();
    show("// text");
    EXPECT_TRUE(panel_image->enabled());
    EXPECT_EQ(panel->size, Vec2(100.0f, 100.0f));  // as made
}

}  // namespace
}  // namespace nal
