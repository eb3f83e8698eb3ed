// The desktop's keys on the real game scene. Volume: M, "-" and "+" change
// the levels, which are stored under their own keys, applied to the audio's
// mix groups at once and restored by the next session; the indicator shows
// the level by pixels and goes away; a reset of the progress keeps them.
// Help: F1 lays the key list over the frozen game, a click or F1 closes it;
// R retries where the retry control is shown; the first-launch hint.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/key_help.h"
#include "content/volume_control.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/software_target.h"
#include "engine/ui/ui_system.h"
#include "game/camera_fade.h"
#include "game/progress_store.h"
#include "game_scene_run.h"
#include "presentation/volume_levels.h"

namespace nal {
namespace {

class DesktopKeys : public test::GameSceneRun {
  protected:
    Input input;
    Audio audio{false};  // silent, but it keeps the groups' gains

    void open_session(SettingsStore& store) {
        Services services;
        services.settings = &store;
        services.display = &display;
        services.input = &input;
        services.audio = &audio;
        scene = std::make_unique<Scene>("Game", services);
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
        if (got && c.ok) EXPECT_EQ(*got, c.levels) << c.option;
    }
}

}  // namespace
}  // namespace nal
