// The desktop's keys on the real game scene. Volume: M, "-" and "+" change
// the levels, which are stored under their own keys, applied to the audio's
// mix groups at once and restored by the next session; the indicator shows
// the level by pixels and goes away; a reset of the progress keeps them.
// Help: F1 lays the key list over the frozen game, a click or F1 closes it;
// R retries where the retry control is shown; the first-launch hint.
// Feedback: F12's message, the mark of a push.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/hud_clearance.h"
#include "content/key_help.h"
#include "content/screen_notice.h"
#include "content/touch_mark.h"
#include "content/volume_control.h"
#include "engine/audio/audio.h"
#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/software_target.h"
#include "engine/ui/canvas_view.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_system.h"
#include "game/camera_fade.h"
#include "game/progress_store.h"
#include "game_scene_run.h"
#include "presentation/volume_levels.h"

namespace nal {
namespace {

// The wall as a window has it: it moves on every frame, frozen or not.
class FrameWall final : public WallClock {
  public:
    double now_seconds() const override {
        return scene != nullptr ? static_cast<double>(scene->time().frame) * 0.02 : 0.0;
    }
    const Scene* scene = nullptr;
};

class DesktopKeys : public test::GameSceneRun {
  protected:
    FrameWall wall;
    Input input;
    Audio audio{false};  // silent, but it keeps the groups' gains

    void open_session(SettingsStore& store) {
        Services services;
        services.settings = &store;
        services.display = &display;
        services.input = &input;
        services.audio = &audio;
        scene = std::make_unique<Scene>("Game", services, 0, &wall);
        wall.scene = scene.get();
        scene->add_system<PhysicsWorld>();
        scene->add_system<UiSystem>(*scene);
        build_game_scene(*scene);
        game = scene->find("Level")->get_component<Game>();
    }
    void key(Key k) {
        input.queue_key(k);
        input.begin_frame();
        frame();
        input.begin_frame();
    }
    KeyHelp& help() const { return *scene->find("Level")->get_component<KeyHelp>(); }
    // Level `level` played until the fade-in is over.
    void play(std::int32_t level) {
        settings.set_int(stored_key::current_level, level);
        open_session(settings);
        game->current_level = level;
        ASSERT_TRUE(run_until_playing());
        CameraFade* fade = scene->find("MainCamera")->get_component<CameraFade>();
        ASSERT_TRUE(run_until([fade] { return fade->_done; }, 200));
    }
    VolumeControl& control() const { return *scene->find("Level")->get_component<VolumeControl>(); }
    void expect_gains(float music, float voice, float effects) const {
        EXPECT_FLOAT_EQ(audio.group_gain(kMusicGroup), music);
        EXPECT_FLOAT_EQ(audio.group_gain(kVoiceGroup), voice);
        EXPECT_FLOAT_EQ(audio.group_gain(kEffectsGroup), effects);
        EXPECT_FLOAT_EQ(audio.group_gain(0), 1.0f) << "the default group is nobody's";
    }
};

TEST_F(DesktopKeys, KeysChangeStoreAndApplyTheLevelsAndTheNextSessionHasThem) {
    open_session(settings);
    frame();
    expect_gains(1.0f, 1.0f, 1.0f);
    EXPECT_EQ(control().shown_text(), "");
    EXPECT_EQ(scene->find("VolumeText"), nullptr) << "no indicator before a change";

    key(Key::plus);  // already at the top: answered, nothing changes
    EXPECT_EQ(control().shown_text(), "Volume 100%");
    for (int i = 0; i < 3; ++i) key(Key::minus);
    EXPECT_EQ(control().shown_text(), "Volume 70%");
    expect_gains(0.7f, 0.7f, 0.7f);
    key(Key::m);
    EXPECT_EQ(control().shown_text(), "Muted");
    expect_gains(0.0f, 0.0f, 0.0f);
    EXPECT_EQ(settings.get_int(volume_key::music, -1), 70);
    EXPECT_EQ(settings.get_int(volume_key::muted, -1), 1);
    key(Key::m);
    expect_gains(0.7f, 0.7f, 0.7f);
    key(Key::m);
    key(Key::plus);  // a change of volume turns the sound back on
    EXPECT_EQ(control().shown_text(), "Volume 80%");
    expect_gains(0.8f, 0.8f, 0.8f);
    for (int i = 0; i < 12; ++i) key(Key::minus);
    EXPECT_EQ(control().shown_text(), "Volume 0%");
    key(Key::plus);
    key(Key::plus);

    // The next session reads them from the disk and applies them at its start.
    ASSERT_TRUE(settings.flush());
    SettingsStore again(dir.path());
    audio.set_group_gain(kMusicGroup, 1.0f);
    open_session(again);
    frame();
    EXPECT_EQ(control().levels(), (VolumeLevels{20, 20, 20, false}));
    expect_gains(0.2f, 0.2f, 0.2f);

    // A reset of the progress is not one of the volume.
    ProgressStore(again).reset_game(3);
    EXPECT_EQ(load_volume_levels(again), (VolumeLevels{20, 20, 20, false}));
}

TEST_F(DesktopKeys, TheIndicatorShowsTheLevelForAMomentByPixels) {
    play(15);
    key(Key::minus);  // 90 %
    SoftwareTarget target(PixelSize{1280, 720});
    target.draw(*scene);
    EXPECT_TRUE(target.save_png(std::string(NAL_BUILD_DIR) + "/volume_indicator.png"));
    // The bar: 240 wide from x = 520, 10 high from y = 548 (from the bottom);
    // filled for 90 % of it, the groove after that.
    auto is = [](Rgba8 p, int r, int g, int b) {
        return std::abs(p.r - r) <= 4 && std::abs(p.g - g) <= 4 && std::abs(p.b - b) <= 4;
    };
    const Rgba8 filled = target.pixel(600, 553);
    const Rgba8 groove = target.pixel(750, 553);
    EXPECT_TRUE(is(filled, 140, 237, 158)) << int(filled.r) << "," << int(filled.g);
    EXPECT_TRUE(is(groove, 64, 71, 69)) << int(groove.r) << "," << int(groove.g);
    EXPECT_TRUE(is(target.pixel(730, 553), 140, 237, 158)) << "90 % of 240 reaches x = 736";

    // Gone after its 1.5 s.
    ASSERT_TRUE(run_until([this] { return control().shown_text().empty(); }, 100));
    target.draw(*scene);
    EXPECT_FALSE(is(target.pixel(600, 553), 140, 237, 158));
}

bool dark(Rgba8 p) {
    return p.r < 30 && p.g < 30 && p.b < 30;
}
int brightness(Rgba8 p) {
    return p.r + p.g + p.b;
}

TEST_F(DesktopKeys, F1LaysTheKeysOverTheFrozenGameAndAClickClosesThem) {
    play(15);
    SoftwareTarget target(PixelSize{1280, 720});
    target.draw(*scene);
    // A spot of the room left of the panel, and one in the panel's middle.
    const Rgba8 room_before = target.pixel(150, 300);
    ASSERT_FALSE(dark(target.pixel(640, 200))) << "the room is light there";

    key(Key::f1);
    ASSERT_TRUE(help().is_open());
    target.draw(*scene);
    EXPECT_TRUE(target.save_png(std::string(NAL_BUILD_DIR) + "/key_help.png"));
    EXPECT_TRUE(dark(target.pixel(640, 200))) << "the panel";
    EXPECT_LT(brightness(target.pixel(150, 300)), brightness(room_before) * 3 / 4)
        << "the game is veiled";
    // Its text: light pixels along the row of "push the cube".
    int light = 0;
    for (int y = 720 - 286; y < 720 - 276; ++y)
        for (int x = 660; x < 840; ++x) light += brightness(target.pixel(x, y)) > 400;
    EXPECT_GT(light, 10) << "the list's first line";

    // Frozen: nothing moves and the level clock stands still.
    const double duration = game->level_duration;
    const Vec3 at = game->player.get()->transform().position();
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_DOUBLE_EQ(game->level_duration, duration);
    EXPECT_EQ(game->player.get()->transform().position(), at);

    // A click closes it and pushes nothing; the game goes on.
    input.queue_press(Vec2(150.0f, 300.0f));
    input.begin_frame();
    frame();
    EXPECT_TRUE(input.press_consumed());
    input.queue_release(Vec2(150.0f, 300.0f));
    input.begin_frame();
    frame();
    input.begin_frame();
    EXPECT_FALSE(help().is_open());
    EXPECT_FALSE(scene->frozen());
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_GT(game->level_duration, duration);

    // F1 again opens, "?" closes; not in the open menu.
    key(Key::f1);
    EXPECT_TRUE(help().is_open());
    key(Key::question);
    EXPECT_FALSE(help().is_open());
    EXPECT_TRUE(close_key_help(*scene) == false) << "Escape goes to the menu when it is closed";
}

TEST_F(DesktopKeys, RRetriesWhereTheRetryControlIsShownOnly) {
    play(20);
    key(Key::r);
    EXPECT_TRUE(mover().is_dead);
    frame();
    EXPECT_TRUE(game->fadingOut) << "a death, as the control makes one";
    EXPECT_EQ(settings.get_int(stored_key::level_try(20), 0), 1);

    settings.delete_all();
    settings.set_int(stored_key::current_level, 0);
    open_session(settings);
    // Level 0's player comes after its long opening.
    ASSERT_TRUE(run_until([this] { return game->inGame && game->player.get() != nullptr; }, 5000));
    key(Key::r);
    EXPECT_FALSE(mover().is_dead) << "level 0 has no retry control";
}

TEST_F(DesktopKeys, TheFirstLaunchHintShowsOnceAfterThePlayerAppears) {
    enable_first_launch_hint(true);
    settings.set_int(stored_key::current_level, 15);
    open_session(settings);
    frame();
    EXPECT_EQ(help().hint_text(), "");
    ASSERT_TRUE(run_until([this] { return game->player.get() != nullptr; }));
    frame();
    EXPECT_EQ(help().hint_text(), "F1: keys");
    EXPECT_EQ(settings.get_int(kKeyHintShownKey, 0), 1);
    const int frames = static_cast<int>(KeyHelp::kHintSeconds / kDt);
    for (int i = 0; i < frames + 1; ++i) frame();
    EXPECT_EQ(help().hint_text(), "");

    open_session(settings);  // the next launch
    ASSERT_TRUE(run_until([this] { return game->player.get() != nullptr; }));
    frame();
    EXPECT_EQ(help().hint_text(), "") << "once";
    enable_first_launch_hint(false);

    SettingsStore fresh;
    fresh.set_int(stored_key::current_level, 15);
    open_session(fresh);
    ASSERT_TRUE(run_until([this] { return game->player.get() != nullptr; }));
    frame();
    EXPECT_EQ(help().hint_text(), "") << "not without a window";
}

// F12's message: the path on screen for two seconds (of the wall), also
// while the key list freezes the game; showing it again starts it again.
TEST_F(DesktopKeys, TheScreenshotMessageShowsThePathForTwoSeconds) {
    play(15);
    const auto shown = [this] {
        GameObject* text = scene->find("ScreenshotText");
        return text != nullptr && text->active_in_hierarchy() ? text->get_component<Text>()->text
                                                              : std::string();
    };
    EXPECT_EQ(scene->find("ScreenshotText"), nullptr) << "nothing before the first";
    show_screenshot_notice(*scene, "/tmp/nal/screenshot-3.png");
    frame();
    EXPECT_EQ(shown(), "Screenshot saved: /tmp/nal/screenshot-3.png");
    SoftwareTarget target(PixelSize{1280, 720});
    target.draw(*scene);
    EXPECT_TRUE(target.save_png(std::string(NAL_BUILD_DIR) + "/screenshot_notice.png"));
    EXPECT_LT(brightness(target.pixel(640, 720 - 195)), 150) << "its panel, under the labels";
    EXPECT_GT(brightness(target.pixel(200, 720 - 195)), 600) << "only as wide as its text";
    key(Key::f1);  // frozen: the wall still moves on
    const int two_seconds = static_cast<int>(kScreenshotNoticeSeconds / kDt);
    for (int i = 0; i < two_seconds - 5; ++i) frame();
    EXPECT_NE(shown(), "");
    show_screenshot_notice(*scene, "/tmp/nal/screenshot-4.png");
    for (int i = 0; i < two_seconds - 5; ++i) frame();
    EXPECT_EQ(shown(), "Screenshot saved: /tmp/nal/screenshot-4.png");
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(shown(), "");
}

// A press that pushes the player leaves a mark at its point for a moment;
// one taken by a control does not.
TEST_F(DesktopKeys, APushLeavesAShortMarkAtTheTouchPoint) {
    play(15);
    TouchMark& mark = *scene->find("Level")->get_component<TouchMark>();
    Camera* camera = Camera::main(*scene);
    const Vec3 player = game->player.get()->transform().position();
    const Vec2 world(player.x - 1.0f, player.y - 0.5f);
    const Vec3 screen = camera->world_to_screen(Vec3(world, 0.0f));
    input.queue_press(Vec2(screen.x, screen.y));
    input.begin_frame();
    frame();
    input.queue_release(Vec2(screen.x, screen.y));
    input.begin_frame();
    frame();
    input.begin_frame();
    ASSERT_GE(mark.age(), 0.0) << "the press pushed";
    EXPECT_NEAR(mark.point().x, world.x, 1e-3);
    EXPECT_NEAR(mark.point().y, world.y, 1e-3);
    SoftwareTarget target(PixelSize{1280, 720});
    target.draw(*scene);
    EXPECT_TRUE(target.save_png(std::string(NAL_BUILD_DIR) + "/touch_mark.png"));
    // The ring's left side, about 8 pixels left of the point at this age.
    int marked = 0;
    for (int dx = -14; dx <= -4; ++dx)
        marked += brightness(target.pixel(static_cast<int>(screen.x) + dx,
                                          static_cast<int>(screen.y))) < 450;
    EXPECT_GT(marked, 0);
    const int frames = static_cast<int>(TouchMark::kSeconds / kDt) + 1;
    for (int i = 0; i < frames; ++i) frame();
    EXPECT_LT(mark.age(), 0.0) << "gone";

    // A press on the retry control pushes nothing and leaves no mark.
    GameObject* retry = scene->find("RetryButton");
    ASSERT_NE(retry, nullptr);
    const Vec2 on_control(1190.0f, 720.0f - 38.0f);
    input.queue_press(on_control);
    input.begin_frame();
    frame();
    input.begin_frame();
    EXPECT_TRUE(input.press_consumed() || mark.age() < 0.0);
    EXPECT_LT(mark.age(), 0.0);
}

TEST(VolumeOption, SetsAllOrSomeLevelsAndRejectsTheRest) {
    struct Case {
        const char* option;
        bool ok;
        VolumeLevels levels;
    };
    const VolumeLevels start{50, 60, 70, true};
    const Case cases[] = {
        {"30", true, {30, 30, 30, true}},
        {"0", true, {0, 0, 0, true}},
        {"100", true, {100, 100, 100, true}},
        {"voice=10", true, {50, 10, 70, true}},
        {"effects=5,music=100", true, {100, 60, 5, true}},
        {"101", false, {}},
        {"-5", false, {}},
        {"", false, {}},
        {"music=", false, {}},
        {"music=40,", false, {}},
        {"sound=40", false, {}},
        {"music=40;voice=2", false, {}},
        {"50%", false, {}},
    };
    for (const Case& c : cases) {
        const std::optional<VolumeLevels> got = apply_volume_option(start, c.option);
        EXPECT_EQ(got.has_value(), c.ok) << c.option;
        if (got && c.ok) {
            EXPECT_EQ(*got, c.levels) << c.option;
        }
    }
}

}  // namespace
}  // namespace nal

namespace nal {
namespace {

// Level 0's welcome on the wall lies where the level labels stand: the
// labels make way, so every pixel of the wall text is the same with the HUD
// drawn or not.
TEST_F(DesktopKeys, TheHudNeverHidesAWallTextOfLevel0) {
    open_session(settings);
    HudClearance& clearance = *scene->find("Level")->get_component<HudClearance>();
    GameObject* welcome = nullptr;
    // Until the camera has brought the wall text up under the labels.
    ASSERT_TRUE(run_until(
        [&] {
            for (Component* c : scene->components())
                if (auto* t = dynamic_cast<Text*>(c); t && t->is_running() &&
                                                      t->text.rfind("Welcome", 0) == 0 &&
                                                      owning_canvas(t->game_object())->world_space)
                    welcome = &t->game_object();
            return welcome != nullptr && clearance.top_shift() > 0.0f;
        },
        8000));
    SoftwareTarget with(PixelSize{1280, 720});
    with.draw(*scene);
    EXPECT_TRUE(with.save_png(std::string(NAL_BUILD_DIR) + "/hud_clear_level0.png"));
    GameObject* hud = scene->find("InGameCanvas");
    ASSERT_NE(hud, nullptr);
    hud->set_active(false);
    SoftwareTarget without(PixelSize{1280, 720});
    without.draw(*scene);
    hud->set_active(true);
    const PixelBox box = rect_screen_box(*welcome->get_component<UiRect>(),
                                         CanvasView::world(*Camera::main(*scene), {1280, 720}));
    // The text's lines: the box of its ink (dark pixels) inside its
    // rectangle, as drawn without the HUD.
    int left = 1280, right = 0, bottom = 720, top = 0, ink = 0;
    for (int y = std::max(0, static_cast<int>(box.bottom));
         y < std::min(720, static_cast<int>(box.top)); ++y)
        for (int x = std::max(0, static_cast<int>(box.left));
             x < std::min(1280, static_cast<int>(box.right)); ++x)
            if (brightness(without.pixel(x, y)) < 300) {
                ++ink;
                left = std::min(left, x);
                right = std::max(right, x + 1);
                bottom = std::min(bottom, y);
                top = std::max(top, y + 1);
            }
    int differ = 0;
    for (int y = bottom; y < top; ++y)
        for (int x = left; x < right; ++x) {
            const Rgba8 a = with.pixel(x, y);
            const Rgba8 b = without.pixel(x, y);
            differ += a.r != b.r || a.g != b.g || a.b != b.b;
        }
    EXPECT_GT(ink, 200) << "the wall text is there";
    EXPECT_EQ(differ, 0) << "the HUD covers some of it";
}

// The touch label at a press in the bottom-left corner would lie over
// "Total": the times move up above it, and back down once it is gone.
TEST_F(DesktopKeys, TheTimesMakeWayForTheTouchLabel) {
    play(15);
    HudClearance& clearance = *scene->find("Level")->get_component<HudClearance>();
    EXPECT_FLOAT_EQ(clearance.bottom_shift(), 0.0f);
    const float rest_y = scene->find("TotalTimeTextRow")->transform().local_position().y;
    const Vec2 corner(60.0f, 30.0f);
    input.queue_press(corner);
    input.begin_frame();
    frame();
    input.queue_release(corner);
    input.begin_frame();
    frame();
    input.begin_frame();
    ASSERT_GE(scene->find("Level")->get_component<TouchMark>()->age(), 0.0) << "it pushed";
    EXPECT_GT(clearance.bottom_shift(), 0.0f);
    const float moved_y = scene->find("TotalTimeTextRow")->transform().local_position().y;
    EXPECT_FLOAT_EQ(moved_y, rest_y + clearance.bottom_shift());
    SoftwareTarget target(PixelSize{1280, 720});
    target.draw(*scene);
    EXPECT_TRUE(target.save_png(std::string(NAL_BUILD_DIR) + "/hud_clear_touch.png"));
}

}  // namespace
}  // namespace nal
