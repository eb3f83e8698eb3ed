#include "game/in_game_menu.h"

#include <string>
#include <vector>

#include "common/scene_names.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/dialog/dialog.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/ui_components.h"
#include "game/camera_fade.h"
#include "game/game.h"
#include "game/progress_store.h"
#include "player/player_mover.h"

namespace nal {

namespace {

// The fade-out runs this long before the content behind it changes (s).
constexpr double kSwitchWait = 2.0;
// Menu rows, in content units: each row lies this far below the previous.
constexpr float kRowStep = -kMenuRowHeight;
// Lines sit just in front of their canvas's background.
constexpr float kLineDepth = -8.0f;
// Width of a line that can be clicked, so the whole row segment answers.
constexpr float kButtonLineWidth = 450.0f;

void set_shown(const ObjectHandle& handle, bool shown) {
    if (GameObject* object = handle.get()) object->set_active(shown);
}

void set_text(Scene& scene, const char* name, std::string value) {
    if (GameObject* object = scene.find(name))
        if (Text* text = object->get_component<Text>()) text->set_text(std::move(value));
}

ObjectHandle find_handle(Scene& scene, const char* name) {
    GameObject* object = scene.find(name);
    return object != nullptr ? object->handle() : ObjectHandle();
}

}  // namespace

Game* InGameMenu::game() const {
    GameObject* level = const_cast<InGameMenu*>(this)->scene().find(kLevelName);
    return level != nullptr ? level->get_component<Game>() : nullptr;
}

void InGameMenu::fade_out() {
    if (GameObject* camera = scene().find(kMainCameraName))
        if (auto* fade = camera->get_component<CameraFade>()) fade->FadeOut();
}

void InGameMenu::fade_in() {
    if (GameObject* camera = scene().find(kMainCameraName))
        if (auto* fade = camera->get_component<CameraFade>()) fade->FadeIn();
}

void InGameMenu::start() {
    if (UiButton* retry = retryButton.get()) retry->add_click_action([this] { retryAction(); });
    if (UiButton* menu = menuButton.get()) menu->add_click_action([this] { menuAction(); });
    Scene& s = scene();
    InGameCanvas = find_handle(s, "InGameCanvas");
    TouchCodeEmpty = find_handle(s, kTouchCodeEmpty);
    MainMenuCanvas = find_handle(s, "MainMenuCanvas");
    MainMenuStaticCanvas = find_handle(s, "MainMenuStaticCanvas");
    set_shown(MainMenuCanvas, false);
    set_shown(MainMenuStaticCanvas, false);
}

void InGameMenu::retryAction() {
    Game* g = game();
    if (g == nullptr) return;
    GameObject* player = g->player.get();
    if (player == nullptr) return;
    if (auto* mover = player->get_component<PlayerMover>()) mover->is_dead = true;
}

void InGameMenu::menuAction() {
    if (switching_ || menu_open_) return;
    switching_ = true;
    fade_out();
    start_coroutine(GoToMenu());
}

void InGameMenu::startGameAction(std::int32_t level) {
    if (switching_) return;
    switching_ = true;
    fade_out();
    start_coroutine(GoToGame(level));
}

void InGameMenu::escapeAction() {
    if (switching_) return;
    if (menu_open_)
        startGameAction(-1);
    else
        menuAction();
}

GameObject* InGameMenu::DrawLine(const std::string& text, std::int32_t position,
                                 std::function<void()> callback) {
    GameObject* created = nullptr;
    GameObject* container = ScrollViewContainer.get();
    if (!text.empty() && Button != nullptr && container != nullptr) {
        GameObject& copy = scene().instantiate(*Button, Vec3(0.0f), kIdentityRotation);
        copy.set_parent(container, false);
        copy.transform().set_local_scale(Vec3(1.0f));
        const UiRect* content = ScrollViewContent.get();
        const float w = content != nullptr ? content->width() : 0.0f;
        copy.transform().set_local_position(Vec3(w * static_cast<float>(position) / 3.0f - w / 3.0f,
                                                 static_cast<float>(line) * kRowStep, kLineDepth));
        if (callback)
            if (auto* rect = copy.get_component<UiRect>())
                rect->set_size(Vec2(kButtonLineWidth, rect->height()));
        if (Text* label = copy.get_component<Text>()) label->set_text(text);
        if (callback)
            if (GameObject* child = copy.find_child("ButtonButton"))
                if (auto* button = child->get_component<UiButton>()) {
                    button->set_enabled(true);
                    button->add_click_action(std::move(callback));
                }
        created = &copy;
    }
    ++line;
    return created;
}

Task InGameMenu::GoToMenu() {
    co_await wait_seconds(kSwitchWait);
    switching_ = false;
    Game* g = game();
    if (g == nullptr) co_return;
    menu_open_ = true;
    const Locale& lang = *g->language;
    const auto T = [&lang](const char* key) { return lang.GetText(key); };
    g->paused = true;

    set_shown(InGameCanvas, false);
    set_shown(TouchCodeEmpty, false);
    set_shown(MainMenuCanvas, true);
    set_shown(MainMenuStaticCanvas, true);

    Scene& s = scene();
    CircuitManager = find_handle(s, kLevelRootName);
    set_shown(CircuitManager, false);
    fade_in();

    if (GameObject* container = ScrollViewContainer.get()) {
        // Copy first: destroying detaches children from the list we walk.
        const std::vector<std::shared_ptr<GameObject>> lines = container->children();
        for (const auto& old : lines) {
            old->set_active(false);  // gone from the menu at once, freed at frame end
            s.destroy(*old);
        }
    }

    if (UiButton* back = goToGameButton.get()) {
        // Bound afresh each time the menu opens, so one press returns once.
        back->clear_click_actions();
        back->add_click_action([this] { startGameAction(-1); });
    }

    SettingsStore& settings = *s.services().settings;
    const double it = settings.get_float(stored_key::iteration_time, 0.0f);
    const double tt = settings.get_float(stored_key::total_time, 0.0f);
    const std::int32_t k = settings.get_int(stored_key::iterations, 0);
    set_text(s, "GoToGame", "$ " + T("go_to_game") + " >");
    set_text(s, "MenuIterationTimeText",
             "$ " + T("iteration") + " = " + g->GetTimeFormat(it, false));
    set_text(s, "MenuTotalTimeText",
             "$ " + T("total") + " = " + std::to_string(k) + "-" + g->GetTimeFormat(tt, false));

    line = 0;
    ProgressStore progress(settings);
    const std::int32_t S = progress.progress_level();

    for (int n = 0; n < 6; ++n) DrawLine("", 0);

    std::int32_t c = 0;
    std::int32_t p = -1;
    for (std::size_t index = 0; index < g->levels.size(); ++index) {
        const auto i = static_cast<std::int32_t>(index);
        const std::int32_t part_no = g->levels[index]->part_no;
        if (part_no != p) {
            if (part_no >= 1) DrawLine("", 0);
            DrawLine("", 0);
            DrawLine("// " + T("chapter") + " = " + std::to_string(part_no), 1);
            DrawLine("", 0);
            c = 0;
            p = part_no;
        } else if (c % 3 != 0) {
            line -= 3;  // same rows as the previous level, one column further
        }
        DrawLine("$ " + T("level") + " = " + std::to_string(i) + " >", c % 3,
                 [this, i] { startGameAction(i); });
        const double best = progress.best_time(i);
        const std::int32_t tries = progress.level_tries(i);
        DrawLine(best < 0.0
                     ? std::string("// <no_data>")
                     : "// " + std::to_string(tries) + "-" + g->GetTimeFormat(best, false) + ";",
                 c % 3);
        DrawLine("", 0);
        c += 1;
        if (i == S) break;
    }

    for (int n = 0; n < 3; ++n) DrawLine("", 0);
    DrawLine("/* " + T("language_change_title") + T("current_language") + "  */", 1);
    line += 1;
    DrawLine("$ English >", 1, [g] { g->NextLanguage("en_no_sub"); });
    line -= 1;
    DrawLine("$ English + Sub >", 0, [g] { g->NextLanguage("en"); });
    line -= 1;
    DrawLine(
        "$ Fran\xc3\xa7"
        "ais >",
        2, [g] { g->NextLanguage("fr"); });
    for (int n = 0; n < 5; ++n) DrawLine("", 0);
    DrawLine("$ " + T("reset_game") + " >", 1, [this] { resetGameAction(); });
    for (int n = 0; n < 2; ++n) DrawLine("", 0);
    DrawLine(T("footer_a"), 1);
    DrawLine(T("footer_b"), 1);
    DrawLine(T("footer_c"), 1);
    DrawLine("", 0);
    DrawLine(kAuthorSiteAddress, 1);
    DrawLine(kCollaborationSiteAddress, 1);
    DrawLine("", 0);

    // The width stays the list's own: the columns of the next opening are
    // placed from it. The height ends with the last row (the blank one after
    // the addresses), so the list stops there instead of scrolling on into
    // empty space.
    if (UiRect* content = ScrollViewContent.get())
        content->set_size(
            Vec2(content->width(), kMenuBandHeight + static_cast<float>(line) * kMenuRowHeight));
}

Task InGameMenu::GoToGame(std::int32_t level) {
    co_await wait_seconds(kSwitchWait);
    switching_ = false;
    Game* g = game();
    if (g == nullptr) co_return;
    menu_open_ = false;
    g->paused = false;
    set_shown(MainMenuCanvas, false);
    set_shown(MainMenuStaticCanvas, false);
    set_shown(InGameCanvas, true);
    set_shown(TouchCodeEmpty, true);
    set_shown(CircuitManager, true);
    fade_in();
    if (level >= 0) {
        // A level picked from the list is a first attempt at it, even after
        // a death in the level that was left: voice, subtitles, report and
        // its timeline from the start.
        g->play_level_first_time = true;
        // Left during the fade-out after a death or an exit, the loop would
        // remove the new room when that fade ends and start the level again
        // (frozen once removed): the new level fades in behind this fade-in
        // as any level start does.
        g->fadingOut = false;
        if (!g->inGame) g->fadingIn = true;
        g->InitLevel(level);
    }
}

void InGameMenu::resetGameAction() {
    Dialog* dialog = scene().services().dialog;
    if (dialog == nullptr) return;
    dialog->set_button_labels("Yes", "No");
    dialog->show_confirm(
        "Reset game ?", "Reset all your progression ?",
        [this] {
            Scene& s = scene();
            Game* g = game();
            ProgressStore(*s.services().settings).reset_game(g != nullptr ? g->current_level : 0);
            fade_out();
            s.request_load(s.name());
        },
        [] {});
}

void open_main_menu(Scene& scene) {
    for (Component* component : scene.components())
        if (auto* menu = dynamic_cast<InGameMenu*>(component)) {
            menu->escapeAction();
            return;
        }
}

}  // namespace nal
