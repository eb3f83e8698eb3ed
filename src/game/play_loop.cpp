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
#include "game/progress_store.h"
#include "player/player_mover.h"
#include "presentation/sound.h"

namespace nal {

namespace {

// Guide lines are drawn just in front of the play plane.
constexpr float kLineDepth = -2.0f;
// Level 0 keeps its times and labels hidden this long into an attempt (ms).
constexpr double kFirstLevelQuietMs = 70000.0;

// A missing object, or one without a Text, is passed over, so a scene with only part of the
// interface still runs.
void set_text(Scene& scene, NamedObject& object, std::string value) {
    if (Text* text = object.component<Text>(scene)) text->set_text(std::move(value));
}

// Services may carry a display of their own, which wins over the device's. With neither the result
// is null, so callers must test it.
Display* display_of(Services& services) {
    if (services.display != nullptr) return services.display;
    return services.device != nullptr ? &services.device->display() : nullptr;
}

}  // namespace

// The held handle is used as long as its object is active; otherwise the scene is searched by
// name. A failed search stores an empty handle, so the next call searches again.
GameObject* NamedObject::get(Scene& scene) {
    GameObject* object = handle_.get();
    if (object == nullptr || !object->active_in_hierarchy()) {
        object = scene.find(name_);
        handle_ = object != nullptr ? object->handle() : ObjectHandle();
    }
    return object;
}

void NamedObject::show(Scene& scene, bool shown) {
    GameObject* object = get(scene);
    if (object == nullptr) return;
    if (auto* text = object->get_component<Text>()) text->set_enabled(shown);
    if (auto* image = object->get_component<Image>()) image->set_enabled(shown);
    if (auto* button = object->get_component<UiButton>()) button->set_enabled(shown);
    if (auto* line = object->get_component<LineRenderer>()) line->set_enabled(shown);
}

void Game::update(double dt) {
    // A paused frame does nothing but add to the pause length, so level_duration stands still. dt
    // is in seconds and the lengths are in milliseconds: 0.016 adds 16.
    if (paused) {
        level_paused_length += dt * 1000.0;
        return;
    }
    // Read once per frame, so the texts and the record of an ended attempt judge "furthest level"
    // by the same value.
    const std::int32_t progress = ProgressStore(*scene().services().settings).progress_level();
    CameraFade* fade = nullptr;
    TimeTheAttempt(dt);
    WriteTexts(progress);
    ShowInterface();
    // fade stays null when the camera or its CameraFade is gone; FollowTheFades then leaves both
    // fade flags as they are.
    if (GameObject* camera_object = camera.get()) fade = camera_object->get_component<CameraFade>();
    FollowTheFades(fade);
    // The guide lines and the end of an attempt need the player's body. A frame that only finds
    // the player returns early, so both start with the following frame.
    GameObject* body = player.get();
    if (body == nullptr) {
        FindPlayerOrStartLevel(fade);
        return;
    }
    DrawGuideLines(*body);
    EndAttemptIfOver(*body, progress, fade);
}

void Game::TimeTheAttempt(double dt) {
    // Zeroed before this frame is added, so in such a level the duration never builds up: at 16 ms
    // a frame it reads 16 on every frame in play.
    if (keeps_no_time(current_level)) level_duration = 0.0;
    if (inGame) {
        level_duration += dt * 1000.0;
        if (Display* display = display_of(scene().services())) display->set_screen_sleep(false);
    } else if (Display* display = display_of(scene().services())) {
        display->set_screen_sleep(true);  // the system's own setting again
    }
}

void Game::WriteTexts(std::int32_t progress) {
    Scene& s = scene();
    const auto T = [this](const char* key) { return language->GetText(key); };
    // Both prompts hang on the menu text being there. They are fetched from the language object
    // each frame, so they follow whatever it currently returns.
    if (ui_.menu_text().component<Text>(s) != nullptr) {
        set_text(s, ui_.menu_text(), "< " + T("main_menu") + " $");
        set_text(s, ui_.retry_text(), "$ " + T("retry") + " >");
    }
    // Between attempts the time texts keep what was last written to them.
    if (!inGame) return;
    // The game's times move only while this level is the furthest reached.
    if (progress <= current_level) {
        // The stored sums do not yet hold the running attempt, so its duration is added for
        // display only. After exits of 5000 and 7000 ms and a death at 4000 ms, with 3000 ms
        // running, the iteration reads 15000 ms and the total 19000 ms, because deaths count only
        // towards the total.
        set_text(
            s, ui_.iteration_time_text,
            T("iteration") + " = " + GetTimeFormat(total_iteration_time + level_duration, false));
        set_text(s, ui_.total_time_text,
                 T("total") + " = " + std::to_string(current_iteration) + "-" +
                     GetTimeFormat(total_game_time + level_duration, false));
    }
    // level_iteration goes up with each death and back to 0 on an exit, so the prefix is the
    // number of failed tries at this level.
    set_text(s, ui_.level_time_text,
             T("level") + " = " + std::to_string(level_iteration) + "-" +
                 GetTimeFormat(level_duration, false));
}

void Game::ShowInterface() {
    Scene& s = scene();
    const std::int32_t cl = current_level;
    for (NamedObject& control : ui_.controls) control.show(s, cl != 0);
    // The guide lines show again only when drawn this frame.
    ui_.line_player_code.show(s, false);
    // Hidden before the early returns here and in update, so no line from an earlier frame stays
    // on screen when there is no player to draw to.
    ui_.line_player_exit.show(s, false);
    if (!inGame) return;
    // Level 0 hides its times at 69999 ms and may show them from 70000 ms on, unless hides_times
    // says otherwise.
    bool showTimes = !((cl == 0 && level_duration < kFirstLevelQuietMs) || hides_times(cl));
    bool hideLevelInfo = hides_level_info(cl);
    // Must come after the first loop over the controls, because it overrides what that loop
    // showed.
    if (is_trailer(cl) || disable_indicators) {
        for (NamedObject& control : ui_.controls) control.show(s, false);
        showTimes = false;
        hideLevelInfo = true;
    }
    // The level labels need both conditions: a level that hides its times hides these too, while
    // hides_level_info alone leaves the game's times visible.
    for (NamedObject& label : ui_.level_info) label.show(s, showTimes && !hideLevelInfo);
    for (NamedObject& label : ui_.times) label.show(s, showTimes);
}

void Game::FollowTheFades(const CameraFade* fade) {
    const bool fade_done = fade != nullptr && fade->_done;
    if (fadingOut && fade_done) {
        DestroyLevel();
        fadingOut = false;
    }
    // Play begins here. update has already called TimeTheAttempt this frame, so the first frame
    // counted is the next one.
    if (fadingIn && fade_done) {
        inGame = true;
        fadingIn = false;
    }
}

// Runs on frames without a player: it looks for one in the built level, then starts a level if no
// attempt is under way. During a fade-out it is the player still being there that keeps update
// away from here, and so holds back the next level.
void Game::FindPlayerOrStartLevel(CameraFade* fade) {
    Scene& s = scene();
    ui_.touch_code_text.show(s, false);
    if (GameObject* root = circuit_manager_instance.get()) {
        if (GameObject* found = root->find_child(kPlayerName)) {
            player = found->handle();
            // The spin the player left the last exit with carries on.
            if (glm::length(saved_angular_velocity) > 0.0f)
                if (auto* rb = found->get_component<RigidBody>())
                    rb->set_angular_velocity(saved_angular_velocity);
        }
    }
    // fadingIn, set at the end of this method, stops the following frames from building the level
    // again while the fade runs.
    if (inGame || fadingIn) return;
    // Cleared before InitLevel, so a text set while the level is built is not wiped.
    set_text(s, ui_.touch_code_text, "");
    InitLevel(current_level);
    if (fade != nullptr) fade->FadeIn();
    fadingIn = true;
}

void Game::DrawGuideLines(const GameObject& body) {
    Scene& s = scene();
    const bool in_regular_level = !is_trailer(current_level);
    // Local positions of the player, label anchor and exit are compared directly, which is only
    // right while their parents share one coordinate space.
    const Vec3 p = body.transform().local_position();
    const Vec3 player_scale = body.transform().local_scale();
    const Quat player_rotation = body.transform().local_rotation();

    // Touch-code line: from the label's nearest edge to the player.
    Text* code_text = ui_.touch_code_text.component<Text>(s);
    GameObject* anchor = ui_.touch_code_anchor.get(s);
    GameObject* code_bg = ui_.touch_code_bg.get(s);
    GameObject* code_canvas = ui_.touch_code_canvas.get(s);
    if (LineRenderer* line = ui_.line_player_code.component<LineRenderer>(s);
        line != nullptr && anchor != nullptr && code_bg != nullptr && code_canvas != nullptr) {
        const Vec3 e = anchor->transform().local_position();
        const UiRect* rect = code_bg->get_component<UiRect>();
        const float w = rect != nullptr ? rect->width() : 0.0f;
        const float h = rect != nullptr ? rect->height() : 0.0f;
        const Vec3 k = code_canvas->transform().local_scale();
        // The anchor is the middle of the label's left edge. With e = (2, 4), a scaled width of 3
        // and a scaled height of 1, a player at x = 1 gives (2, 4) and one at x = 7 gives (5, 4).
        // At x = 3 the line leaves from straight above or below: (3, 4.5) for a player at y = 6,
        // (3, 3.5) at y = 1.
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
    // An empty text means there is no code to point from. A trailer level loses the text as well
    // as the line.
    if (code_text != nullptr && !code_text->text.empty() && in_regular_level) {
        ui_.line_player_code.show(s, true);
    } else {
        set_text(s, ui_.touch_code_text, "");
        ui_.line_player_code.show(s, false);
    }

    // Exit line: from beside the exit's indicator to the player.
    GameObject* exit = nullptr;
    if (auto* builder = ui_.level_root.component<GenerateLevel>(s))
        exit = builder->currentExit.get();
    LineRenderer* exit_line = ui_.line_player_exit.component<LineRenderer>(s);
    if (exit != nullptr && in_regular_level && exit_line != nullptr) {
        ui_.line_player_exit.show(s, true);
        const Vec3 q = exit->transform().local_position();
        const float mx = exit->transform().local_scale().x;
        Vec3 i(0.0f);
        if (GameObject* indicator = exit->find_child("Indicator"))
            i = indicator->transform().local_position();
        // The indicator's x offset is scaled with the exit, its y offset is not. An exit at (10,
        // 3) with x scale 2 and an indicator at (0.5, 1) starts the line at x = 10 + 2 * 0.65 =
        // 11.3 and y = 4.15.
        const Vec3 start(q.x + mx * (i.x + 0.15f), q.y + i.y + 0.15f, kLineDepth);
        exit_line->set_position(0, start);
        exit_line->set_position(
            1, getLineEndPlayer(start, p, player_scale, player_rotation, kLineDepth));
    } else {
        ui_.line_player_exit.show(s, false);
    }
}

void Game::EndAttemptIfOver(GameObject& body, std::int32_t progress, CameraFade* fade) {
    // An exit wins over a death in the same frame.
    auto* mover = body.get_component<PlayerMover>();
    // The inGame test makes an attempt end once: it is cleared below, so a player still marked
    // dead or finished during the fade-out is not counted again.
    if (mover == nullptr || !(mover->is_dead || mover->did_finish) || !inGame) return;
    Scene& s = scene();
    ProgressStore store(*s.services().settings);
    // Added before the branches because record_exit expects totals that already include this
    // attempt.
    total_game_time += level_duration;
    if (mover->did_finish) {
        // Kept for FindPlayerOrStartLevel, which gives it to the next player found. A death leaves
        // the saved spin untouched.
        if (auto* rb = body.get_component<RigidBody>())
            saved_angular_velocity = rb->angular_velocity();
        total_iteration_time += level_duration;
        // Must run before current_level moves on, since the times belong to the level just
        // finished.
        store.record_exit(current_level, progress, level_duration, total_iteration_time,
                          total_game_time);  // flushes
        play_level_first_time = true;
        level_iteration = 0;
        current_level += 1;
    } else {
        // Takes the counters before they go up, because record_death adds the one itself: with
        // level_iteration at 3 it stores 4, and the line below brings memory to 4 as well.
        store.record_death(current_level, progress, level_iteration, current_iteration);  // flushes
        play_level_first_time = false;
        current_iteration = saturating_increment(current_iteration);
        level_iteration = saturating_increment(level_iteration);
        if (Sound* sound = Sound::find(s)) sound->PlayEffect("level_retry", false);
    }
    inGame = false;
    // FollowTheFades removes the level once this fade is done; until then the old level stays in
    // place.
    fadingOut = true;
    if (fade != nullptr) fade->FadeOut();
}

}  // namespace nal
