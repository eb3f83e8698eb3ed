// The volume keys on the real game scene: M, "-" and "+" change the levels,
// which are stored under their own keys, applied to the audio's mix groups
// at once and restored by the next session; the indicator shows the level
// by pixels and goes away; a reset of the progress keeps them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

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

class Volume : public test::GameSceneRun {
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
    VolumeControl& control() const { return *scene->find("Level")->get_component<VolumeControl>(); }
    void expect_gains(float music, float voice, float effects) const {
        EXPECT_FLOAT_EQ(audio.group_gain(kMusicGroup), music);
        EXPECT_FLOAT_EQ(audio.group_gain(kVoiceGroup), voice);
        EXPECT_FLOAT_EQ(audio.group_gain(kEffectsGroup), effects);
        EXPECT_FLOAT_EQ(audio.group_gain(0), 1.0f) << "the default group is nobody's";
    }
};

TEST_F(Volume, KeysChangeStoreAndApplyTheLevelsAndTheNextSessionHasThem) {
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

TEST_F(Volume, TheIndicatorShowsTheLevelForAMomentByPixels) {
    settings.set_int(stored_key::current_level, 15);
    open_session(settings);
    ASSERT_TRUE(run_until_playing());
    CameraFade* fade = scene->find("MainCamera")->get_component<CameraFade>();
    ASSERT_TRUE(run_until([fade] { return fade->_done; }, 200));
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
