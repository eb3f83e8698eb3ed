// The play loop: one step per frame of the controller on "Level". It times
// the attempt, writes the in-game texts and their visibility, draws the two
// guide lines to the player, and chains the attempts: end of attempt ->
// fade-out -> removal -> next frame's level start -> fade-in -> play.
//
// Interface objects are shown and hidden by switching their drawn components
// (texts, images, buttons, lines) on and off, never their scene objects: a
// hidden object must still answer to its name in the next frame.
#include <string>

#include "common/scene_names.h"
#include "construction/generate_level.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/device/device_services.h"
#include "engine/device/display.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/render_components.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/ui_components.h"
#include "game/camera_fade.h"
#include "game/game.h"
#include "game/level_root.h"
#include "game/progress_store.h"
#include "player/player_mover.h"
#include "presentation/sound.h"

namespace nal {

namespace {

// Guide lines are drawn just in front of the play plane.
constexpr float kLineDepth = -2.0f;
// Level 0 keeps its times and labels hidden this long into an attempt (ms).
constexpr double kFirstLevelQuietMs = 70000.0;

void show(Scene& scene, const char* name, bool shown) {
    GameObject* object = scene.find(name);
    if (object == nullptr) return;
    if (auto* text = object->get_component<Text>()) text->set_enabled(shown);
    if (auto* image = object->get_component<Image>()) image->set_enabled(shown);
    if (auto* button = object->get_component<UiButton>()) button->set_enabled(shown);
    if (auto* line = object->get_component<LineRenderer>()) line->set_enabled(shown);
}

Text* text_of(Scene& scene, const char* name) {
    GameObject* object = scene.find(name);
    return object != nullptr ? object->get_component<Text>() : nullptr;
}

void set_text(Scene& scene, const char* name, std::string value) {
    if (Text* text = text_of(scene, name)) text->set_text(std::move(value));
}

LineRenderer* line_of(Scene& scene, const char* name) {
    GameObject* object = scene.find(name);
    return object != nullptr ? object->get_component<LineRenderer>() : nullptr;
}

Display* display_of(Services& services) {
    if (services.display != nullptr) return services.display;
    return services.device != nullptr ? &services.device->display() : nullptr;
}

}  // namespace

void Game::update(double dt) {
    Scene& s = scene();
    if (paused) {
        level_paused_length += dt * 1000.0;
        return;
    }

    const std::int32_t cl = current_level;
    const std::int32_t S = ProgressStore(*s.services().settings).progress_level();
    const std::int32_t N = regular_level_count();
    const auto T = [this](const char* key) { return language->GetText(key); };

    if (cl >= N - 5) level_duration = 0.0;

    if (text_of(s, "MenuText") != nullptr) {
        set_text(s, "MenuText", "< " + T("main_menu") + " $");
        set_text(s, "RetryText", "$ " + T("retry") + " >");
    }
    for (const char* name : {"MenuText", "RetryText", "MenuButton", "RetryButton"})
        show(s, name, cl != 0);

    show(s, "LinePlayerCode", false);
    show(s, "LinePlayerExit", false);

    if (inGame) {
        level_duration += dt * 1000.0;
        if (Display* display = display_of(s.services())) display->set_screen_sleep(false);
        if (S <= cl) {
            set_text(s, "IterationTimeText",
                     T("iteration") + " = " +
                         GetTimeFormat(total_iteration_time + level_duration, false));
            set_text(s, "TotalTimeText",
                     T("total") + " = " + std::to_string(current_iteration) + "-" +
                         GetTimeFormat(total_game_time + level_duration, false));
        }
        set_text(s, "LevelTimeText",
                 T("level") + " = " + std::to_string(level_iteration) + "-" +
                     GetTimeFormat(level_duration, false));

        bool showTimes =
            !((cl == 0 && level_duration < kFirstLevelQuietMs) || cl == N - 1 || cl == N - 3);
        bool hideLevelInfo = cl >= N - 5 && cl != N - 2 && cl != N - 3;
        if (cl >= N || disable_indicators) {
            for (const char* name : {"MenuText", "RetryText", "MenuButton", "RetryButton"})
                show(s, name, false);
            showTimes = false;
            hideLevelInfo = true;
        }
        for (const char* name : {"LevelText", "ChapterText", "LevelTimeText", "LevelTextBg",
                                 "ChapterTextBg", "LevelTimeTextBg"})
            show(s, name, showTimes && !hideLevelInfo);
        for (const char* name :
             {"TotalTimeText", "IterationTimeText", "TotalTimeTextBg", "IterationTimeTextBg"})
            show(s, name, showTimes);
    } else if (Display* display = display_of(s.services())) {
        display->set_screen_sleep(true);  // the system's own setting again
    }

    CameraFade* fade = nullptr;
    if (GameObject* camera_object = camera.get()) fade = camera_object->get_component<CameraFade>();
    const bool fade_done = fade != nullptr && fade->_done;

    if (fadingOut && fade_done) {
        DestroyLevel();
        fadingOut = false;
    }
    if (fadingIn && fade_done) {
        inGame = true;
        fadingIn = false;
    }

    GameObject* body = player.get();
    if (body == nullptr) {
        show(s, kTouchCodeText, false);
        if (GameObject* root = circuit_manager_instance.get()) {
            if (GameObject* found = root->find_child(kPlayerName)) {
                player = found->handle();
                if (glm::length(saved_angular_velocity) > 0.0f)
                    if (auto* rb = found->get_component<RigidBody>())
                        rb->set_angular_velocity(saved_angular_velocity);
            }
        }
        if (inGame || fadingIn) return;
        set_text(s, kTouchCodeText, "");
        InitLevel(current_level);
        if (fade != nullptr) fade->FadeIn();
        fadingIn = true;
        return;
    }

    const Vec3 p = body->transform().local_position();
    const Vec3 player_scale = body->transform().local_scale();
    const Quat player_rotation = body->transform().local_rotation();

    // Touch-code line: from the label's nearest edge to the player.
    Text* code_text = text_of(s, kTouchCodeText);
    GameObject* anchor = s.find(kTouchCodeEmpty);
    GameObject* code_bg = s.find("TouchCodeTextBg");
    GameObject* code_canvas = s.find("TouchCodeTextCanvas");
    if (LineRenderer* line = line_of(s, "LinePlayerCode");
        line != nullptr && anchor != nullptr && code_bg != nullptr && code_canvas != nullptr) {
        const Vec3 e = anchor->transform().local_position();
        const UiRect* rect = code_bg->get_component<UiRect>();
        const float w = rect != nullptr ? rect->width() : 0.0f;
        const float h = rect != nullptr ? rect->height() : 0.0f;
        const Vec3 k = code_canvas->transform().local_scale();
        Vec2 a;
        if (e.x > p.x)
            a = Vec2(e.x, e.y);
        else if (e.x + k.x * w < p.x)
            a = Vec2(e.x + k.x * w, e.y);
        else if (e.y < p.y)
            a = Vec2(p.x, e.y + k.y * h * 0.5f);
        else
            a = Vec2(p.x, e.y - k.y * h * 0.5f);
        const Vec3 start(a.x, a.y, kLineDepth);
        line->set_position(0, start);
        line->set_position(1,
                           getLineEndPlayer(start, p, player_scale, player_rotation, kLineDepth));
    }
    if (code_text != nullptr && !code_text->text.empty() && cl < N) {
        show(s, "LinePlayerCode", true);
    } else {
        set_text(s, kTouchCodeText, "");
        show(s, "LinePlayerCode", false);
    }

    // Exit line: from beside the exit's indicator to the player.
    GameObject* exit = nullptr;
    if (GameObject* root = s.find(kLevelRootName))
        if (auto* builder = root->get_component<GenerateLevel>()) exit = builder->currentExit.get();
    LineRenderer* exit_line = line_of(s, "LinePlayerExit");
    if (exit != nullptr && cl < N && exit_line != nullptr) {
        show(s, "LinePlayerExit", true);
        const Vec3 q = exit->transform().local_position();
        const float mx = exit->transform().local_scale().x;
        Vec3 i(0.0f);
        if (GameObject* indicator = exit->find_child("Indicator"))
            i = indicator->transform().local_position();
        const Vec3 start(q.x + mx * (i.x + 0.15f), q.y + i.y + 0.15f, kLineDepth);
        exit_line->set_position(0, start);
        exit_line->set_position(
            1, getLineEndPlayer(start, p, player_scale, player_rotation, kLineDepth));
    } else {
        show(s, "LinePlayerExit", false);
    }

    // End of attempt: an exit wins over a death in the same frame.
    auto* mover = body->get_component<PlayerMover>();
    if (mover == nullptr || !(mover->is_dead || mover->did_finish) || !inGame) return;
    ProgressStore progress(*s.services().settings);
    total_game_time += level_duration;
    if (mover->did_finish) {
        if (auto* rb = body->get_component<RigidBody>())
            saved_angular_velocity = rb->angular_velocity();
        total_iteration_time += level_duration;
        progress.record_exit(current_level, S, level_duration, total_iteration_time,
                             total_game_time);  // flushes
        play_level_first_time = true;
        level_iteration = 0;
        current_level += 1;
    } else {
        progress.record_death(current_level, S, level_iteration, current_iteration);  // flushes
        play_level_first_time = false;
        current_iteration = saturating_increment(current_iteration);
        level_iteration = saturating_increment(level_iteration);
        if (Sound* sound = Sound::find(s)) sound->PlayEffect("level_retry", false);
    }
    inGame = false;
    fadingOut = true;
    if (fade != nullptr) fade->FadeOut();
}

}  // namespace nal
