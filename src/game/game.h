#pragma once
// The game controller, a component of the scene object "Level"; other
// components find it there. When it first becomes active it counts the
// launch, restores the stored counters, picks the language table, numbers
// every level of the catalogue into `levels` and finds its camera. Nothing is
// built at start-up: the play loop's first frame starts `current_level`.
//
// Times are milliseconds (doubles in memory, 32-bit floats in the store).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object_template.h"
#include "game/play_loop_objects.h"
#include "levels/chapters.h"
#include "presentation/locale.h"

namespace nal {

class CameraFade;

class Game : public Component {
  public:
    LevelList levels;  // every level, in play order; index = level number
    const ObjectTemplate* circuit_manager =
        nullptr;                            // template of the level root, set by the scene
    ObjectHandle circuit_manager_instance;  // the level root of the level being played
    ObjectHandle player;                    // the level root's child "Player"
    ObjectHandle camera;                    // the child "MainCamera", found at start-up
    bool disable_indicators = false;        // set by the scene: hide controls and time texts
    bool inGame = false;
    bool fadingIn = false;
    bool fadingOut = false;
    bool play_level_first_time = true;
    std::int32_t current_iteration = 0;    // deaths over the whole game
    std::int32_t level_iteration = 0;      // deaths in the current level
    double level_duration = 0.0;           // ms, the current attempt
    double level_paused_length = 0.0;      // ms paused in the menu during the level
    double total_game_time = 0.0;          // ms, every attempt
    double total_iteration_time = 0.0;     // ms, successful attempts only
    std::int32_t i_direction = 0;          // mirroring offset, never stored
    Vec3 saved_angular_velocity{0.0f};     // the player's spin at the last exit
    std::unique_ptr<Locale> language;      // chosen at start-up
    std::int32_t current_level = -1;       // -1: not chosen; a scene may preset it
    bool paused = false;                   // the main menu is open
    std::int32_t total_trailer_count = 0;  // levels of the trailer chapter

    // Start-up, once per scene load.
    void start() override;
    // The play loop: times the attempt, writes the in-game texts and guide
    // lines, and chains end of attempt, fades, removal and the next start.
    void update(double dt) override;

    // Stores the language code and reloads the scene, so the whole game starts
    // again in it. The next level start flushes the store.
    void NextLanguage(const std::string& lang);

    // Starts level `level`: counters, stored progress, the level root and its
    // builder, music, voice, subtitles and the statistics report. A number
    // past the end (or below 0) updates the counters and builds nothing.
    void InitLevel(std::int32_t level);
    // Removes the level root with everything built for it.
    void DestroyLevel();
    // Sends the statistics report of a first attempt. Comes with the
    // statistics client; not defined yet.
    void SendPostStats();

    // The texts the play loop shows pass through here; they come back as they are.
    std::string TextBugs(const std::string& str, std::int32_t coef, bool desintegration) const;
    std::string GetTimeFormat(double TotalMilliseconds, bool hideMilliseconds) const;
    // End point of a guide line: the player's x and y at the given depth.
    Vec3 getLineEndPlayer(const Vec3& PointA, const Vec3& Player, const Vec3& PlayerSize,
                          const Quat& PlayerRot, float depth) const;

    // The regular level count N: levels N and above are the trailer.
    std::int32_t regular_level_count() const {
        return static_cast<std::int32_t>(levels.size()) - total_trailer_count;
    }

    // The end-of-game rules of the play loop, by level number (N is the
    // regular level count).
    // The trailer: levels N and above show no controls, times or labels.
    bool is_trailer(std::int32_t level) const { return level >= regular_level_count(); }
    // The last five regular levels and the trailer keep no time: the level
    // timer restarts every frame, so an attempt adds at most one frame.
    bool keeps_no_time(std::int32_t level) const { return level >= regular_level_count() - 5; }
    // The last regular level and the third from last never show the times.
    bool hides_times(std::int32_t level) const {
        const std::int32_t n = regular_level_count();
        return level == n - 1 || level == n - 3;
    }
    // The last five regular levels and the trailer hide the level labels,
    // but for the second and third from last.
    bool hides_level_info(std::int32_t level) const {
        const std::int32_t n = regular_level_count();
        return level >= n - 5 && level != n - 2 && level != n - 3;
    }

    // The code of the table start-up picks: the stored choice when there is
    // one, else "fr" for a French device, "en_no_sub" for an English one and
    // "en" for any other.
    static std::string choose_language_code(const std::string& stored, bool device_french,
                                            bool device_english);
    // The table for a code: "en", "en_no_sub", and French for anything else.
    static std::unique_ptr<Locale> make_language(const std::string& code);

  private:
    // The steps of update(), in the order the play loop takes them
    // (play_loop.cpp). `progress` is the stored furthest level at the
    // start of the frame.
    void TimeTheAttempt(double dt);
    void WriteTexts(std::int32_t progress);
    void ShowInterface();
    // Ends a finished fade-out (the room goes) or fade-in (play starts).
    void FollowTheFades(const CameraFade* fade);
    // Without a player: takes the level root's new player, or starts the
    // level and its fade-in when no attempt is running or starting.
    void FindPlayerOrStartLevel(CameraFade* fade);
    void DrawGuideLines(const GameObject& body);
    // A death or an exit ends the attempt: counters, store, fade-out.
    void EndAttemptIfOver(GameObject& body, std::int32_t progress, CameraFade* fade);

    PlayLoopObjects ui_;
};

}  // namespace nal
