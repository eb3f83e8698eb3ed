/*
 * Each update advances the hint and then reads the keys, which toggle the key list or press the
 * retry control. The list and the hint are canvases built on demand and held by handle, and
 * whether each is showing is read from its object's active flag. Opening and closing the list also
 * sets the scene's frozen state, so both go through open() and close(). The game, menu and retry
 * button are looked up by name at each use, and a missing one is handled as a normal case.
 */
#include "content/key_help.h"

#include "common/scene_names.h"
#include "content/screen_canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/ui_components.h"
#include "game/game.h"
#include "game/in_game_menu.h"

namespace nal {

namespace {

// Read at every update until the hint is settled, so it may be turned on after the component
// exists.
bool first_launch_hint = false;

// Over the play screen and the menus (40), under the volume indicator (55)
// and the save notice (60).
constexpr int kHelpOrder = 50;
constexpr float kFont = 24.0f;
constexpr float kLine = kFont * 1.4f;
constexpr float kPanelWidth = 720.0f;
constexpr float kPanelHeight = 350.0f;
constexpr Color kVeil{0.0f, 0.0f, 0.0f, 0.55f};
constexpr Color kPaper{0.05f, 0.06f, 0.06f, 0.96f};
constexpr Color kInk{0.92f, 0.95f, 0.93f, 1.0f};
constexpr Color kKeyInk{0.55f, 0.93f, 0.62f, 1.0f};

// Key and what it does, one line each.
constexpr const char* kKeys = "Click, touch\nEscape\nR\nM\n- / +\nF11, Alt+Enter\nF12\nF1, ?";
// Lines pair with those of kKeys by position alone. A new key needs a line in both strings, and
// the 8.0f row count and panel height in build_overlay() must follow.
constexpr const char* kActions =
    "push the cube\nmain menu, and back\nretry\nsound off / on\nvolume\nfull screen\n"
    "screenshot\nthis help";

// The pivot is the top centre, so `at` is the middle of the text's top edge and the lines run down
// from it.
Text& add_text(Scene& scene, GameObject& parent, const char* name, Vec3 at, Vec2 size,
               Text::HAlign align, const Color& color, const char* value) {
    GameObject& object = scene.create_object(name, &parent);
    object.transform().set_local_position(at);
    auto& text = object.add_component<Text>();
    text.font_size = kFont;
    text.color = color;
    text.wrap = false;
    text.h_align = align;
    text.rect().pivot = Vec2(0.5f, 1.0f);
    text.rect().set_size(size);
    text.set_text(value);
    return text;
}

Game* game_of(Scene& scene) {
    GameObject* level = scene.find(kLevelName);
    return level != nullptr ? level->get_component<Game>() : nullptr;
}

InGameMenu* menu_of(Scene& scene) {
    GameObject* object = scene.find("InGameMenu");
    return object != nullptr ? object->get_component<InGameMenu>() : nullptr;
}

}  // namespace

void enable_first_launch_hint(bool enabled) {
    first_launch_hint = enabled;
}

// A scene without a menu object still counts as in play; one without a Game does not.
bool KeyHelp::can_open() const {
    Scene& s = const_cast<KeyHelp*>(this)->scene();
    const Game* g = game_of(s);
    const InGameMenu* menu = menu_of(s);
    return g != nullptr && g->inGame && !g->paused && (menu == nullptr || menu->in_play());
}

void KeyHelp::update(double dt) {
    // Runs before the input check, so the hint still times out where there is no input service.
    update_hint(dt);
    const Input* input = scene().services().input;
    if (input == nullptr) return;
    const bool help_key = input->key_pressed(Key::f1) || input->key_pressed(Key::question);
    // This branch always returns, so the press that closes the list cannot reopen it, and R does
    // nothing while it is open.
    if (is_open()) {
        if (help_key || input->key_pressed(Key::enter)) close();
        return;
    }
    if (help_key && can_open()) {
        open();
        return;
    }
    if (input->key_pressed(Key::r)) retry();
}

void KeyHelp::retry() {
    Scene& s = scene();
    const Game* g = game_of(s);
    if (g == nullptr || g->current_level == 0 || !can_open()) return;
    // The control itself, so the death counts as a press on it counts.
    GameObject* object = s.find("RetryButton");
    UiButton* button = object != nullptr ? object->get_component<UiButton>() : nullptr;
    // A control that is not running or not interactable makes R do nothing.
    if (button != nullptr && button->is_running() && button->interactable) button->click();
}

bool KeyHelp::is_open() const {
    const GameObject* overlay = overlay_.get();
    return overlay != nullptr && overlay->active_self();
}

// Does not test can_open() itself; the caller must.
void KeyHelp::open() {
    if (!overlay_) build_overlay();
    overlay_.get()->set_active(true);
    scene().set_frozen(true);
}

// Unfreezes the scene even if the list was not open, so callers check is_open() first.
void KeyHelp::close() {
    if (GameObject* overlay = overlay_.get()) overlay->set_active(false);
    scene().set_frozen(false);
}

void KeyHelp::build_overlay() {
    Scene& s = scene();
    GameObject& canvas = make_screen_canvas(game_object(), "KeyHelpCanvas", kHelpOrder);
    // The veil covers any screen shape and takes every press: a click
    // closes the list instead of pushing the frozen player.
    Image& veil = add_image(s, canvas, "KeyHelpVeil", Vec3(0.0f), Vec2(4000.0f), Vec2(0.5f), kVeil);
    auto& button = veil.game_object().add_component<UiButton>();
    // The action captures this component, so the button must not outlive it.
    button.add_click_action([this] { close(); });
    Image& panel = add_image(s, canvas, "KeyHelpPanel", Vec3(0.0f), Vec2(kPanelWidth, kPanelHeight),
                             Vec2(0.5f), kPaper);
    GameObject& p = panel.game_object();
    const float top = 0.5f * kPanelHeight - 28.0f;
    add_text(s, p, "KeyHelpTitle", Vec3(0.0f, top, 0.0f), Vec2(kPanelWidth, kLine),
             Text::HAlign::center, kInk, "Keys");
    // The title's top is at 175 - 28 = 147, and the rows start 1.6 lines (53.76) lower, at 93.24.
    const float rows = top - 1.6f * kLine;
    // The key column spans -320 to -20 and the actions 20 to 320; aligned towards each other, they
    // leave a 40-unit gutter.
    add_text(s, p, "KeyHelpKeys", Vec3(-170.0f, rows, 0.0f), Vec2(300.0f, 8.0f * kLine),
             Text::HAlign::right, kKeyInk, kKeys);
    add_text(s, p, "KeyHelpActions", Vec3(170.0f, rows, 0.0f), Vec2(300.0f, 8.0f * kLine),
             Text::HAlign::left, kInk, kActions);
    overlay_ = canvas.handle();
}

void KeyHelp::update_hint(double dt) {
    // Comes before the hint_done_ test, because that flag is already set while the hint shows;
    // after it, the hint would never be hidden.
    if (GameObject* hint = hint_.get(); hint != nullptr && hint_left_ > 0.0) {
        hint_left_ -= dt;
        if (hint_left_ <= 0.0) hint->set_active(false);
    }
    if (hint_done_ || !first_launch_hint) return;
    Scene& s = scene();
    SettingsStore* settings = s.services().settings;
    const Game* g = game_of(s);
    if (settings == nullptr || g == nullptr) return;
    if (settings->get_int(kKeyHintShownKey, 0) != 0) {
        hint_done_ = true;
        return;
    }
    // Leaves hint_done_ unset, so the next update tries again until a player exists.
    if (g->player.get() == nullptr) return;
    hint_done_ = true;
    // Recorded when the hint appears, not when it expires, so quitting within those seconds still
    // counts as shown.
    settings->set_int(kKeyHintShownKey, 1);
    hint_left_ = kHintSeconds;
    // Unnamed objects, so the hint is no text of the game's interface.
    GameObject& canvas = make_screen_canvas(game_object(), "", kHelpOrder);
    Image& back = add_image(s, canvas, "", Vec3(0.0f, 0.5f * kScreenCanvasHeight - 130.0f, 0.0f),
                            Vec2(150.0f, kLine + 8.0f), Vec2(0.5f, 1.0f), kPaper);
    add_text(s, back.game_object(), "", Vec3(0.0f, -4.0f, 0.0f), Vec2(150.0f, kLine),
             Text::HAlign::center, kInk, "F1: keys");
    hint_ = canvas.handle();
}

// The literal repeats the one in update_hint(); change both together.
std::string KeyHelp::hint_text() const {
    const GameObject* hint = hint_.get();
    if (hint == nullptr || !hint->active_self()) return "";
    return "F1: keys";
}

// close_key_help() looks on the object named kLevelName, so `level` must be that object.
void add_key_help(GameObject& level) {
    level.add_component<KeyHelp>();
}

bool close_key_help(Scene& scene) {
    GameObject* level = scene.find(kLevelName);
    KeyHelp* help = level != nullptr ? level->get_component<KeyHelp>() : nullptr;
    if (help == nullptr || !help->is_open()) return false;
    help->close();
    return true;
}

}  // namespace nal
