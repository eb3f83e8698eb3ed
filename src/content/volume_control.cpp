/*
 * Turns key presses into new volume levels and passes them on to the settings store, the audio and
 * an on-screen indicator. start loads and applies the stored levels; update runs the indicator's
 * timer and then reads the keys; change stores, applies and shows the result, building the
 * indicator if there is none. left_ above zero means the indicator is counting down. Settings,
 * audio and input may each be null, and the work that needs the null one is skipped.
 */
#include "content/volume_control.h"

#include <string>

#include "content/screen_canvas.h"
#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/ui_components.h"

namespace nal {

namespace {
// Above the menus (40), below the save notice (60).
constexpr int kIndicatorOrder = 55;
constexpr float kFont = 22.0f;
constexpr float kPanelWidth = 280.0f;
constexpr float kPanelHeight = 64.0f;
constexpr float kBarWidth = 240.0f;
constexpr float kBarHeight = 10.0f;
// Canvas units from the centre: under the level labels at the top, clear of
// the subtitles at the bottom.
constexpr float kBottom = kScreenCanvasHeight * 0.5f - 184.0f;
constexpr Color kPaper{0.05f, 0.06f, 0.06f, 0.92f};
constexpr Color kInk{0.92f, 0.95f, 0.93f, 1.0f};
constexpr Color kGroove{0.25f, 0.28f, 0.27f, 1.0f};
constexpr Color kLevel{0.55f, 0.93f, 0.62f, 1.0f};

}  // namespace

void VolumeControl::start() {
    if (const SettingsStore* settings = scene().services().settings)
        levels_ = load_volume_levels(*settings);
    if (Audio* audio = scene().services().audio) apply_volume_levels(*audio, levels_);
}

void VolumeControl::build_indicator() {
    Scene& s = scene();
    GameObject& canvas = make_screen_canvas(game_object(), "VolumeCanvas", kIndicatorOrder);
    Image& panel = add_image(s, canvas, "VolumePanel", Vec3(0.0f, kBottom, 0.0f),
                             Vec2(kPanelWidth, kPanelHeight), Vec2(0.5f, 0.0f), kPaper);
    GameObject& label = s.create_object("VolumeText", &panel.game_object());
    // The label hangs from 58 units up and is 30.8 high, so it ends at 27.2, above the bar's top
    // at 12 + 10 = 22.
    label.transform().set_local_position(Vec3(0.0f, kPanelHeight - 6.0f, 0.0f));
    auto& text = label.add_component<Text>();
    text.font_size = kFont;
    text.color = kInk;
    text.wrap = false;
    text.h_align = Text::HAlign::center;
    text.rect().pivot = Vec2(0.5f, 1.0f);
    text.rect().set_size(Vec2(kBarWidth, kFont * 1.4f));
    const Vec3 bar_at(-0.5f * kBarWidth, 12.0f, 0.0f);
    add_image(s, panel.game_object(), "VolumeGroove", bar_at, Vec2(kBarWidth, kBarHeight),
              Vec2(0.0f, 0.0f), kGroove);
    // Made after the groove at the same spot and size; its pivot is the lower left corner, so a
    // smaller width shrinks it from the right.
    Image& fill = add_image(s, panel.game_object(), "VolumeLevel", bar_at,
                            Vec2(kBarWidth, kBarHeight), Vec2(0.0f, 0.0f), kLevel);
    panel_ = panel.game_object().handle();
    text_ = label.component_handle<Text>();
    fill_ = fill.game_object().component_handle<Image>();
}

void VolumeControl::update(double dt) {
    // Runs before the keys are read, so a press in the very update that ends the time hides the
    // canvas and then shows it again with a full 1.5 seconds.
    if (left_ > 0.0) {
        left_ -= dt;
        if (left_ <= 0.0)
            if (GameObject* panel = panel_.get()) panel->parent()->set_active(false);
    }
    const Input* input = scene().services().input;
    if (input == nullptr) return;
    // Keys pressed in the same update work on one copy, so M together with plus makes a single
    // change.
    VolumeLevels next = levels_;
    if (input->key_pressed(Key::m)) next.muted = !next.muted;
    if (input->key_pressed(Key::minus)) next.step(-kStep);
    if (input->key_pressed(Key::plus)) next.step(+kStep);
    if (input->key_pressed(Key::m) || input->key_pressed(Key::minus) ||
        input->key_pressed(Key::plus))
        change(next);
}

void VolumeControl::change(const VolumeLevels& levels) {
    levels_ = levels;
    if (SettingsStore* settings = scene().services().settings)
        store_volume_levels(*settings, levels_);
    if (Audio* audio = scene().services().audio) apply_volume_levels(*audio, levels_);
    // Made at the first change only: a session without one has none of its
    // objects (nor its text among the scene's).
    if (!panel_) build_indicator();
    // Shown even when nothing changed (already at 100): the press is answered.
    left_ = kShownSeconds;
    const std::int32_t level = levels_.muted ? 0 : levels_.loudest();
    if (Text* text = text_.get())
        text->set_text(levels_.muted ? std::string("Muted")
                                     : "Volume " + std::to_string(level) + "%");
    if (Image* fill = fill_.get()) {
        // The bar is 240 wide at 100, so level 40 gives 96. At 0, or when muted, the object is
        // switched off and the groove alone remains.
        fill->rect().set_size(Vec2(kBarWidth * static_cast<float>(level) / 100.0f, kBarHeight));
        fill->game_object().set_active(level > 0);
    }
    if (GameObject* panel = panel_.get()) panel->parent()->set_active(true);
}

std::string VolumeControl::shown_text() const {
    // text_ is empty until the first change builds the indicator, so both that case and a hidden
    // canvas give "".
    const Text* text = text_.get();
    if (text == nullptr || !text->game_object().active_in_hierarchy()) return "";
    return text->text;
}

void add_volume_control(GameObject& level) {
    level.add_component<VolumeControl>();
}

}  // namespace nal
