// The fade overlay on a bare scene: its curve, the 1 s fade-in and 5 s
// fade-out, the state table, the no-op cases of FadeIn/FadeOut, and what it
// draws over the picture.
#include "game/camera_fade.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scene.h"
#include "engine/render/gui_pass.h"
#include "engine/render/software_target.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_components.h"
#include "presentation/auto_size_canvas.h"
#include "presentation/setup_resolution.h"

namespace nal {
namespace {

// One scene with a "MainCamera" carrying the overlay; frame() runs a frame
// and its immediate-mode pass as the engine does.
class FadeScene : public ::testing::Test {
  protected:
    Scene scene{"Game"};
    CameraFade* fade = nullptr;

    void SetUp() override {
        GameObject& camera = scene.create_object("MainCamera");
        fade = &camera.add_component<CameraFade>();
    }
    void frame(double dt) {
        scene.run_frame(dt);
        GuiPass pass(PixelSize{64, 36});
        run_gui_pass(scene, pass);
    }
    // Frames until the fade is done; -1 if it is not done after `limit`.
    int frames_until_done(double dt, int limit) {
        for (int n = 1; n <= limit; ++n) {
            frame(dt);
            if (fade->_done) return n;
        }
        return -1;
    }
};

TEST(CameraFadeCurve, KeysAndClampedEnds) {
    const AnimationCurve curve = CameraFade::default_fade_curve();
    EXPECT_FLOAT_EQ(curve.evaluate(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(curve.evaluate(0.6f), 0.7f);
    EXPECT_FLOAT_EQ(curve.evaluate(1.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.evaluate(-3.0f), 1.0f);
    EXPECT_FLOAT_EQ(curve.evaluate(7.0f), 0.0f);
    // Between the first two keys the flat start and the steep middle key
    // make the curve bulge just above 1 until time 0.225; a fade-out (time
    // falling from 1) is therefore opaque, and done, once it gets there.
    EXPECT_GT(curve.evaluate(0.15f), 1.0f);
    EXPECT_LT(curve.evaluate(0.15f), 1.005f);
    EXPECT_GT(curve.evaluate(0.22f), 1.0f);
    EXPECT_LT(curve.evaluate(0.23f), 1.0f);
}

TEST_F(FadeScene, SceneLoadStartsFadingInFromOpaque) {
    EXPECT_TRUE(fade->_done);  // as made, before it first becomes active
    frame(0.0);
    EXPECT_FALSE(fade->_done);
    EXPECT_TRUE(fade->_direction);
    EXPECT_FLOAT_EQ(fade->_time, 0.0f);
    EXPECT_FLOAT_EQ(fade->_alpha, 1.0f);
    ASSERT_NE(fade->_texture, nullptr);
    EXPECT_EQ(fade->_texture->width(), 1);
    EXPECT_EQ(fade->_texture->height(), 1);
}

// Frame times chosen so that the advanced time adds up exactly in floats.
TEST_F(FadeScene, FadeInTakesOneSecondOfFrameTime) {
    EXPECT_EQ(frames_until_done(0.25, 20), 4);
    EXPECT_TRUE(fade->_direction);
    EXPECT_FLOAT_EQ(fade->_alpha, 0.0f);
}

// The fade-out moves along the curve at a fifth of the rate, so its whole
// curve spans 5 s; it is done as soon as the overlay is opaque, which the
// curve reaches at time 0.225, after 3.875 s.
TEST_F(FadeScene, FadeOutRunsAtAFifthOfTheRateUntilOpaque) {
    frames_until_done(0.25, 20);
    fade->FadeOut();
    // 0.3125 / 5 = 0.0625 a pass: twelve passes reach time 0.25 (not yet
    // opaque), the thirteenth 0.1875.
    for (int n = 1; n <= 12; ++n) {
        frame(0.3125);
        ASSERT_FALSE(fade->_done) << "pass " << n;
        EXPECT_FLOAT_EQ(fade->_time, 1.0f - 0.0625f * static_cast<float>(n));
    }
    frame(0.3125);
    EXPECT_TRUE(fade->_done);
    EXPECT_FALSE(fade->_direction);
    EXPECT_GE(fade->_alpha, 1.0f);
}

TEST_F(FadeScene, FadesAtSixtyFramesASecondEndWithinAFrameOfTheirLength) {
    const double dt = 1.0 / 60.0;
    const int in = frames_until_done(dt, 200);
    EXPECT_GE(in, 60);
    EXPECT_LE(in, 61);
    fade->FadeOut();
    const int out = frames_until_done(dt, 600);  // 3.875 s: 232.5 frames
    EXPECT_GE(out, 232);
    EXPECT_LE(out, 234);
}

TEST_F(FadeScene, AlphaFollowsTheCurveWhileFading) {
    frame(0.0);
    frame(0.3);
    EXPECT_FLOAT_EQ(fade->_alpha, fade->FadeCurve.evaluate(0.3f));
    frame(0.3);
    EXPECT_FLOAT_EQ(fade->_alpha, fade->FadeCurve.evaluate(0.6f));
    EXPECT_FLOAT_EQ(fade->_alpha, 0.7f);
    fade->FadeOut();
    EXPECT_FLOAT_EQ(fade->_alpha, 0.0f);  // a fade-out starts clear
    frame(0.25);                          // time 1 - 0.05
    EXPECT_FLOAT_EQ(fade->_alpha, fade->FadeCurve.evaluate(0.95f));
}

TEST_F(FadeScene, OpaqueStaysOpaqueUntilTheNextFadeIn) {
    frames_until_done(0.25, 20);
    fade->FadeOut();
    frames_until_done(0.3125, 40);
    const float time_when_done = fade->_time;
    for (int i = 0; i < 50; ++i) frame(0.3);
    EXPECT_TRUE(fade->_done);
    EXPECT_FALSE(fade->_direction);
    EXPECT_GE(fade->_alpha, 1.0f);
    EXPECT_FLOAT_EQ(fade->_time, time_when_done);  // a finished fade no longer advances
    fade->FadeIn();
    EXPECT_FALSE(fade->_done);
    EXPECT_TRUE(fade->_direction);
    EXPECT_FLOAT_EQ(fade->_alpha, 1.0f);
}

// Each row: the state before, what is asked, the state after.
struct Transition {
    const char* name;
    bool done, direction;
    float time, alpha;
    bool fade_in;  // else FadeOut
    bool want_done, want_direction;
    float want_time, want_alpha;
};

class FadeTransitions : public ::testing::TestWithParam<Transition> {};

TEST_P(FadeTransitions, LeadToTheStateTable) {
    const Transition& t = GetParam();
    CameraFade fade;
    fade._done = t.done;
    fade._direction = t.direction;
    fade._time = t.time;
    fade._alpha = t.alpha;
    if (t.fade_in)
        fade.FadeIn();
    else
        fade.FadeOut();
    EXPECT_EQ(fade._done, t.want_done);
    EXPECT_EQ(fade._direction, t.want_direction);
    EXPECT_FLOAT_EQ(fade._time, t.want_time);
    EXPECT_FLOAT_EQ(fade._alpha, t.want_alpha);
}

INSTANTIATE_TEST_SUITE_P(
    CameraFade, FadeTransitions,
    ::testing::Values(
        // FadeIn: from clear, opaque, mid fade-out and mid fade-in it restarts from white.
        Transition{"InFromClear", true, true, 1.02f, 0.0f, true, false, true, 0.0f, 1.0f},
        Transition{"InFromOpaque", true, false, -0.01f, 1.0f, true, false, true, 0.0f, 1.0f},
        Transition{"InDuringFadeOut", false, false, 0.5f, 0.4f, true, false, true, 0.0f, 1.0f},
        Transition{"InDuringFadeIn", false, true, 0.5f, 0.8f, true, false, true, 0.0f, 1.0f},
        // ... but a fade-in at its very start is left as it is.
        Transition{"InAtStartOfFadeIn", false, true, 0.0f, 0.9f, true, false, true, 0.0f, 0.9f},
        // FadeOut: from any state it starts from clear at time 1.
        Transition{"OutFromClear", true, true, 1.02f, 0.0f, false, false, false, 1.0f, 0.0f},
        Transition{"OutFromOpaque", true, false, -0.01f, 1.0f, false, false, false, 1.0f, 0.0f},
        Transition{"OutDuringFadeIn", false, true, 0.5f, 0.8f, false, false, false, 1.0f, 0.0f},
        Transition{"OutDuringFadeOut", false, false, 0.5f, 0.4f, false, false, false, 1.0f, 0.0f},
        // ... but a fade-out at its very start is left as it is.
        Transition{"OutAtStartOfFadeOut", false, false, 1.0f, 0.3f, false, false, false, 1.0f,
                   0.3f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FadeScene, AFadeInDuringAFadeOutRestartsFromWhite) {
    frames_until_done(0.25, 20);
    fade->FadeOut();
    frame(0.5);
    frame(0.5);
    ASSERT_FALSE(fade->_done);
    ASSERT_GT(fade->_alpha, 0.0f);
    fade->FadeIn();
    EXPECT_FLOAT_EQ(fade->_alpha, 1.0f);
    EXPECT_EQ(frames_until_done(0.25, 20), 4);  // a whole second again
}

// What the overlay puts on the screen, on a black picture.
class FadeDrawing : public FadeScene {
  protected:
    SoftwareTarget target{PixelSize{32, 18}};
    void SetUp() override {
        FadeScene::SetUp();
        target.renderer().background = kBlack;
    }
    // Draws a frame (which runs the pass and advances the fade by dt).
    Rgba8 draw(double dt) {
        scene.run_frame(dt);
        target.draw(scene);
        return target.pixel(16, 9);
    }
};

TEST_F(FadeDrawing, CoversTheScreenWhiteAtItsOpacity) {
    EXPECT_EQ(draw(0.0), (Rgba8{255, 255, 255, 255}));  // opaque at the start of the fade-in
    for (int corner_x : {0, 31})
        for (int corner_y : {0, 17}) EXPECT_EQ(target.pixel(corner_x, corner_y).r, 255);
    draw(0.3);
    draw(0.3);  // drawn at the old alpha, then advanced to 0.7 at t = 0.6
    const Rgba8 half = draw(0.0);
    EXPECT_NEAR(half.r, 0.7 * 255, 2.0);
    EXPECT_EQ(half.r, half.g);
    draw(0.2);
    draw(0.2);
    EXPECT_TRUE(fade->_done);
    EXPECT_EQ(draw(0.1), (Rgba8{0, 0, 0, 255}));  // clear: nothing drawn
    fade->FadeOut();
    for (int i = 0; i < 20; ++i) draw(0.3125);
    ASSERT_TRUE(fade->_done);
    EXPECT_EQ(draw(0.1), (Rgba8{255, 255, 255, 255}));  // opaque white stays
}

TEST(FadeAndScreenFitting, GoOnTheObjectsOfTheGameScene) {
    Scene scene("Game");
    GameObject& level = scene.create_object("Level");
    GameObject& camera = scene.create_object("MainCamera", &level);
    GameObject& hud = scene.create_object("HudCanvas", &level);
    hud.add_component<Canvas>();
    GameObject& inner = scene.create_object("Inner", &hud);
    inner.add_component<Canvas>();
    GameObject& holder = scene.create_object("Menu", &level);
    GameObject& menu = scene.create_object("MenuCanvas", &holder);
    menu.add_component<Canvas>();
    GameObject& wall_text = scene.create_object("WallCanvas", &level);
    wall_text.add_component<Canvas>().world_space = true;

    add_fade_and_screen_fitting(level);
    add_fade_and_screen_fitting(level);  // twice changes nothing
    auto count = [](const GameObject& o, auto* kind) {
        using T = std::remove_pointer_t<decltype(kind)>;
        int n = 0;
        for (const auto& c : o.components()) n += dynamic_cast<const T*>(c.get()) != nullptr;
        return n;
    };
    EXPECT_EQ(count(camera, static_cast<CameraFade*>(nullptr)), 1);
    EXPECT_EQ(count(level, static_cast<SetupResolution*>(nullptr)), 1);
    EXPECT_EQ(count(hud, static_cast<AutoSizeCanvas*>(nullptr)), 1);
    EXPECT_EQ(count(menu, static_cast<AutoSizeCanvas*>(nullptr)), 1);
    EXPECT_EQ(count(inner, static_cast<AutoSizeCanvas*>(nullptr)), 0);  // drawn as part of the HUD
    EXPECT_EQ(count(wall_text, static_cast<AutoSizeCanvas*>(nullptr)), 0);  // lives in the world
}

}  // namespace
}  // namespace nal
