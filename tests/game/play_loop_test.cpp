// The play loop on the real game scene: the attempt cycle (level start,
// fade-in, play, end of attempt, fade-out, removal, next start), what an exit
// and a death store, the spin carried over, the pause, and which texts and
// controls show on which levels. The player is driven by its flags.
#include <gtest/gtest.h>

#include <string>

#include "engine/device/display.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/render_components.h"
#include "engine/ui/ui_components.h"
#include "game/camera_fade.h"
#include "game/progress_store.h"
#include "game_scene_run.h"
#include "levels/level_abstract.h"
#include "player/player_mover.h"
#include "support/nal_process.h"
#include "support/temp_dir.h"

namespace nal {
namespace {

// Regular levels well before the last five, all of them plain rooms.
constexpr int kFurthest = 20;
// Lower than kFurthest, so with kFurthest stored as progress, an attempt on this level counts as a
// replay of an old one.
constexpr int kEarlier = 12;

// Each test sets flags on mover() or fields on game, steps frames, and then reads game, settings
// and the named scene objects. The helpers turn an object name into what the player would see.
class PlayLoop : public test::GameSceneRun {
  protected:
    // An unknown name is recorded as a failure and reads as hidden, so a test that expects a
    // hidden text still fails on a misspelt name. The object must carry a Text, because the
    // component is used unchecked.
    bool text_shown(const char* name) const {
        GameObject* o = scene->find(name);
        EXPECT_NE(o, nullptr) << name;
        return o != nullptr && o->get_component<Text>()->enabled();
    }
    bool image_shown(const char* name) const {
        GameObject* o = scene->find(name);
        EXPECT_NE(o, nullptr) << name;
        return o != nullptr && o->get_component<Image>()->enabled();
    }
    // The name must exist and carry a Text; unlike the two helpers above, nothing is checked
    // before the lookup is used.
    std::string text_of(const char* name) const {
        return scene->find(name)->get_component<Text>()->text;
    }
    // Ends the attempt being played and runs until the next one is played.
    void end_attempt_and_replay() {
        // The caller has already set is_dead or did_finish on the mover; this one frame is where
        // the loop reacts to it.
        frame();
        // Shows that the old attempt has really ended before the wait for the next one begins. A
        // failed ASSERT leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(game->fadingOut);
        ASSERT_TRUE(run_until_playing());
    }
};

TEST_F(PlayLoop, FirstLaunchPlaysLevelZeroAsAFirstAttempt) {
    open();
    // A single frame is enough for the loop to start the level: the builder exists after it and
    // the fade-in is under way.
    frame();
    EXPECT_EQ(game->current_level, 0);
    ASSERT_NE(builder(), nullptr);
    EXPECT_EQ(builder()->loadtime, 0.0f) << "the start of the first pass";
    EXPECT_TRUE(game->fadingIn);
    EXPECT_FALSE(game->inGame);
    // The fallback of -1 tells a stored level 0 apart from a key that was never written.
    EXPECT_EQ(settings.get_int(stored_key::current_level, -1), 0);
    // Fading in takes the fade's one second, then the attempt runs.
    ASSERT_TRUE(run_until([this] { return game->inGame; }));
    EXPECT_FALSE(game->fadingIn);
    EXPECT_NEAR(scene->time().time, 1.0, 0.1);
    // level_duration counts milliseconds while kDt is in seconds, hence the factor 1000: a 20 ms
    // frame adds 20.0.
    const double before = game->level_duration;
    frame();
    EXPECT_DOUBLE_EQ(game->level_duration, before + kDt * 1000.0);
    EXPECT_FALSE(display.screen_sleep()) << "kept awake while playing";
}

TEST_F(PlayLoop, AnExitOnTheFurthestLevelStoresItsTimesAndMovesOn) {
    // Progress equal to the level being played makes this an exit on the furthest level, the case
    // that stores more than the best time.
    settings.set_int(stored_key::current_level, kFurthest);
    open(kFurthest);
    ASSERT_TRUE(run_until_playing());
    // Kept only to compare addresses later. The old root is removed after the fade-out, so this
    // pointer must not be dereferenced from then on.
    GameObject* first_root = game->circuit_manager_instance.get();
    for (int i = 0; i < 10; ++i) frame();
    const double duration = game->level_duration;
    ASSERT_GT(duration, 0.0);
    mover().did_finish = true;
    frame();
    // The frame that handles the exit still adds its own time before storing. After ten frames
    // from zero, for example, the stored value would be 200 + 20 = 220 ms.
    const double attempt = duration + kDt * 1000.0;
    // Nothing was stored for these times before, so the best, level, iteration and total times all
    // equal this one attempt. The fallback of -1 makes a missing key fail the comparison.
    EXPECT_NEAR(settings.get_float(stored_key::level_best_time(kFurthest), -1.0f), attempt, 0.01);
    EXPECT_NEAR(settings.get_float(stored_key::level_time(kFurthest), -1.0f), attempt, 0.01);
    EXPECT_NEAR(settings.get_float(stored_key::iteration_time, -1.0f), attempt, 0.01);
    EXPECT_NEAR(settings.get_float(stored_key::total_time, -1.0f), attempt, 0.01);
    EXPECT_EQ(game->current_level, kFurthest + 1);
    EXPECT_TRUE(game->play_level_first_time);
    EXPECT_EQ(game->level_iteration, 0);
    EXPECT_FALSE(game->inGame);
    // Stored on disk at the end of the attempt.
    SettingsStore reread(dir.path());
    EXPECT_NEAR(reread.get_float(stored_key::total_time, -1.0f), attempt, 0.01);

    // The fade-out runs its five seconds, then the root goes and the next
    // level starts.
    ASSERT_TRUE(run_until([this] { return !game->fadingOut; }));
    EXPECT_NEAR(game->level_duration, attempt, 1e-6) << "no time counted while fading";
    // The end of the fade-out and the start of the next level fall in different frames, so one
    // more step is needed before the new root and builder can be inspected.
    frame();
    EXPECT_NE(game->circuit_manager_instance.get(), first_root);
    ASSERT_NE(builder(), nullptr);
    EXPECT_EQ(builder()->current_level(), game->levels[kFurthest + 1].get());
    EXPECT_EQ(builder()->loadtime, 0.0f);
    EXPECT_EQ(settings.get_int(stored_key::current_level, 0), kFurthest + 1);
    ASSERT_TRUE(run_until_playing());
}

TEST_F(PlayLoop, AnExitFromAnEarlierLevelOnlyLowersItsBestTime) {
    // Times are in milliseconds. The attempt lasts at least eleven frames of 20 ms, about 220 ms,
    // which beats a stored 1,000,000 but not a stored 5.
    struct Case {
        float stored_best;
        bool lowered;
    };
    for (const Case c : {Case{1.0e6f, true}, Case{5.0f, false}}) {
        SCOPED_TRACE(c.stored_best);
        // Both cases share one store, so each begins by emptying it; otherwise keys left by the
        // first could decide the second.
        settings.delete_all();
        settings.set_int(stored_key::current_level, kFurthest);
        settings.set_float(stored_key::level_best_time(kEarlier), c.stored_best);
        open(kEarlier);
        ASSERT_TRUE(run_until_playing());
        for (int i = 0; i < 10; ++i) frame();
        mover().did_finish = true;
        frame();
        const float best = settings.get_float(stored_key::level_best_time(kEarlier), -1.0f);
        // A lowered best comes from the clock and needs a tolerance. An untouched one must come
        // back as exactly the float that was put in.
        if (c.lowered)
            EXPECT_NEAR(best, game->level_duration, 0.01);
        else
            EXPECT_EQ(best, c.stored_best);
        // Asks whether the keys exist instead of reading values, so that even a stored zero would
        // be noticed.
        EXPECT_FALSE(settings.has_key(stored_key::level_time(kEarlier)));
        EXPECT_FALSE(settings.has_key(stored_key::iteration_time));
        EXPECT_FALSE(settings.has_key(stored_key::total_time));
        // The loop moves on to level 13, the one after the replayed level, and does not jump back
        // to the stored progress of 20.
        EXPECT_EQ(game->current_level, kEarlier + 1);
    }
}

TEST_F(PlayLoop, ADeathStoresTriesOnlyOnTheFurthestLevelAndReplaysAt1000) {
    // The level played is 20 in both cases. Progress 20 makes it the furthest level, so the death
    // is stored; progress 25 makes it a replay, so the stored counts stay.
    struct Case {
        int stored_progress;
        bool stores;
    };
    for (const Case c : {Case{kFurthest, true}, Case{kFurthest + 5, false}}) {
        SCOPED_TRACE(c.stored_progress);
        settings.delete_all();
        settings.set_int(stored_key::current_level, c.stored_progress);
        settings.set_int(stored_key::level_try(kFurthest), 2);
        settings.set_int(stored_key::iterations, 7);
        open(kFurthest);
        ASSERT_TRUE(run_until_playing());
        // Set by hand to the same 7 as the stored count, so the in-memory count must read 8 after
        // the death whether or not the store is written.
        game->current_iteration = 7;
        // The level start took this from the stored try count set above.
        ASSERT_EQ(game->level_iteration, 2);
        // Selects the retry that starts late in the timeline; the next test sets the same flag to
        // true and gets a start at zero.
        game->levels[kFurthest]->reset_counter_on_retry = false;
        GameObject* first_root = game->circuit_manager_instance.get();
        mover().is_dead = true;
        end_attempt_and_replay();
        EXPECT_EQ(settings.get_int(stored_key::level_try(kFurthest), 0), c.stores ? 3 : 2);
        EXPECT_EQ(settings.get_int(stored_key::iterations, 0), c.stores ? 8 : 7);
        EXPECT_EQ(game->current_iteration, 8);
        EXPECT_EQ(game->current_level, kFurthest) << "the same level again";
        EXPECT_FALSE(game->play_level_first_time);
        EXPECT_NE(game->circuit_manager_instance.get(), first_root);
        EXPECT_GE(builder()->loadtime, 1000.0f) << "a retry starts 1000 s into the timeline";
        // The in-memory try count went up either way; the level start read
        // the stored one back only where it was stored.
        EXPECT_EQ(game->level_iteration, c.stores ? 3 : 2);
    }
}

TEST_F(PlayLoop, ARetryOfALevelThatResetsItsClockStartsAtZero) {
    open(kFurthest);
    ASSERT_TRUE(run_until_playing());
    game->levels[kFurthest]->reset_counter_on_retry = true;
    mover().is_dead = true;
    frame();
    // Stops as soon as the new attempt fades in, so loadtime is read at the start of that attempt.
    ASSERT_TRUE(run_until([this] { return game->fadingIn; }));
    EXPECT_EQ(builder()->loadtime, 0.0f);
}

TEST_F(PlayLoop, BothFlagsInOneFrameCountAsAnExit) {
    settings.set_int(stored_key::current_level, kFurthest);
    open(kFurthest);
    ASSERT_TRUE(run_until_playing());
    // Both flags are set before the same frame, so the loop meets them together and has to choose
    // one outcome.
    mover().is_dead = true;
    mover().did_finish = true;
    frame();
    EXPECT_EQ(game->current_level, kFurthest + 1);
    // A death would have raised this count and written the try key checked next; the best-time key
    // shows that the exit was handled instead.
    EXPECT_EQ(game->current_iteration, 0);
    EXPECT_FALSE(settings.has_key(stored_key::level_try(kFurthest)));
    EXPECT_TRUE(settings.has_key(stored_key::level_best_time(kFurthest)));
}

TEST_F(PlayLoop, TheSpinAtAnExitCarriesIntoTheNextLevelAndItsRetries) {
    open(kFurthest);
    ASSERT_TRUE(run_until_playing());
    const Vec3 spin(0.0f, 0.0f, 4.0f);
    mover().did_finish = true;
    // Set right before the frame that handles the exit, since the loop saves the spin the body has
    // at that point.
    game->player.get()->get_component<RigidBody>()->set_angular_velocity(spin);
    frame();
    // The saved spin is not assumed to be exactly 4. The later checks compare with whatever value
    // was saved here.
    ASSERT_GT(glm::length(game->saved_angular_velocity), 0.0f);
    const Vec3 saved = game->saved_angular_velocity;
    // Pass 0 is the first attempt at the next level and pass 1 its retry after a death. The
    // expected spin is taken once, before the loop, so a death that replaced it would show up in
    // pass 1.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        // The frame that finds the new player gives it the spin.
        ASSERT_TRUE(run_until([this] { return !game->fadingOut; }));
        // The order of the two waits matters: until the fade-out is over, game->player can still
        // be the old player, and its spin would be read instead.
        ASSERT_TRUE(run_until([this] { return game->player.get() != nullptr; }));
        const Vec3 given = game->player.get()->get_component<RigidBody>()->angular_velocity();
        EXPECT_NEAR(given.z, saved.z, 1e-4f);
        ASSERT_TRUE(run_until_playing());
        mover().is_dead = true;  // and every retry of it starts spinning too
        frame();
    }
}

TEST_F(PlayLoop, PausingFreezesTheAttemptAndItsEnd) {
    open(kFurthest);
    ASSERT_TRUE(run_until_playing());
    const double duration = game->level_duration;
    game->paused = true;
    // Set while paused and left standing, so the first frame after the pause has an exit waiting
    // to be handled.
    mover().did_finish = true;
    for (int i = 0; i < 25; ++i) frame();
    EXPECT_EQ(game->level_duration, duration);
    // The paused time goes to its own counter: 25 frames of 20 ms give 500 ms there and nothing in
    // level_duration.
    EXPECT_NEAR(game->level_paused_length, 25 * kDt * 1000.0, 1e-6);
    EXPECT_TRUE(game->inGame) << "no end of attempt while paused";
    EXPECT_EQ(game->current_level, kFurthest);
    game->paused = false;
    frame();
    EXPECT_EQ(game->current_level, kFurthest + 1);
}

TEST_F(PlayLoop, TheTextsAndControlsShowTheAttempt) {
    settings.set_int(stored_key::current_level, kFurthest);
    settings.set_int(stored_key::level_try(kFurthest), 2);
    open(kFurthest);
    ASSERT_TRUE(run_until_playing());
    // These values are set once play has begun, so that the texts can be worked out by hand. The
    // number before the dash is the stored try count, 2, in the level text and this iteration
    // count, 5, in the total.
    game->current_iteration = 5;
    game->total_iteration_time = 60000.0;
    game->total_game_time = 120000.0;
    game->level_duration = 1480.0;
    frame();  // + 20 ms
    // The frame brings the attempt to 1480 + 20 = 1500 ms, shown as 1.500. The other two add it to
    // their totals: 60000 + 1500 gives one minute and 1.500 s, written 1.1.500, and 120000 + 1500
    // gives 2.1.500.
    EXPECT_EQ(text_of("LevelTimeText"), "Level = 2-1.500");
    EXPECT_EQ(text_of("IterationTimeText"), "Iteration = 1.1.500");
    EXPECT_EQ(text_of("TotalTimeText"), "Total = 5-2.1.500");
    EXPECT_EQ(text_of("MenuText"), "< Main Menu $");
    EXPECT_EQ(text_of("RetryText"), "$ Retry >");
    for (const char* name : {"MenuText", "RetryText", "LevelTimeText", "TotalTimeText",
                             "IterationTimeText", "LevelText", "ChapterText"})
        EXPECT_TRUE(text_shown(name)) << name;
    for (const char* name : {"MenuButton", "RetryButton", "LevelTimeTextBg", "TotalTimeTextBg",
                             "IterationTimeTextBg", "LevelTextBg", "ChapterTextBg"})
        EXPECT_TRUE(image_shown(name)) << name;
    // The controls are clickable buttons.
    EXPECT_NE(scene->find("MenuButton")->get_component<UiButton>(), nullptr);
    EXPECT_NE(scene->find("RetryButton")->get_component<UiButton>(), nullptr);
}

TEST_F(PlayLoop, ReplayingAnEarlierLevelKeepsTheTotalsTexts) {
    settings.set_int(stored_key::current_level, kFurthest);
    open(kEarlier);
    ASSERT_TRUE(run_until_playing());
    // A marker the loop would never write itself: if it refreshed the totals on a replay, the word
    // would be gone after the next frame.
    scene->find("TotalTimeText")->get_component<Text>()->set_text("kept");
    frame();
    EXPECT_EQ(text_of("TotalTimeText"), "kept");
    // The level's own time is still refreshed on a replay. It shows 0 tries because none were
    // stored.
    EXPECT_NE(text_of("LevelTimeText").find("Level = 0-"), std::string::npos);
}

TEST_F(PlayLoop, LevelZeroHidesControlsAndTimesForItsFirstSeventySeconds) {
    open(0);
    ASSERT_TRUE(run_until([this] { return game->inGame; }));
    frame();
    for (const char* name : {"MenuText", "RetryText", "LevelTimeText", "TotalTimeText",
                             "IterationTimeText", "LevelText", "ChapterText"})
        EXPECT_FALSE(text_shown(name)) << name;
    for (const char* name : {"MenuButton", "RetryButton", "LevelTimeTextBg", "TotalTimeTextBg"})
        EXPECT_FALSE(image_shown(name)) << name;
    // Moves the clock to just below the limit, so one 20 ms frame crosses 70000 ms without
    // stepping through 3500 of them.
    game->level_duration = 69990.0;
    frame();  // 70010 ms
    for (const char* name :
         {"LevelTimeText", "TotalTimeText", "IterationTimeText", "LevelText", "ChapterText"})
        EXPECT_TRUE(text_shown(name)) << name;
    EXPECT_FALSE(text_shown("MenuText")) << "never a menu on the first level";
    EXPECT_FALSE(image_shown("RetryButton"));
}

TEST_F(PlayLoop, TheLastLevelsFreezeTheTimerAndHideTextsByTheirRules) {
    struct Case {
        int from_end;  // cl - N
        // Covers LevelText, ChapterText and LevelTimeText together with their backgrounds.
        bool level_texts;
        // Covers the total and iteration times together with their backgrounds.
        bool time_texts;
        // Covers the menu and retry controls, checked through one text and one button image.
        bool controls;
        bool timer_runs;
    };
    // Six before the end is the last row where everything shows and the clock runs. From -5 on the
    // clock is frozen, and the texts come and go per level: -2 shows them all again, while 0 hides
    // even the controls.
    const Case cases[] = {
        {-6, true, true, true, true},    {-5, false, true, true, false},
        {-4, false, true, true, false},  {-3, false, false, true, false},
        {-2, true, true, true, false},   {-1, false, false, true, false},
        {0, false, false, false, false},
    };
    // This first opening serves only to learn the number of regular levels; each case below opens
    // its own level.
    open();
    frame();
    const int N = game->regular_level_count();
    // Keeps the lowest level tested, N - 6, above level 0, which hides its texts by a rule of its
    // own.
    ASSERT_GT(N, 6);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "N" << c.from_end);
        settings.delete_all();
        const int n = N + c.from_end;
        open(n);
        ASSERT_TRUE(run_until([this] { return game->inGame; }));
        ASSERT_EQ(game->current_level, n);
        for (int i = 0; i < 5; ++i) frame();
        // A running clock reaches 5 * 20 = 100 ms. A frozen one still counts a single frame, so it
        // stands at 20 ms and not at zero.
        if (c.timer_runs)
            EXPECT_NEAR(game->level_duration, 5 * kDt * 1000.0, 1e-6);
        else
            EXPECT_DOUBLE_EQ(game->level_duration, kDt * 1000.0) << "one frame at most";
        for (const char* name : {"LevelText", "ChapterText", "LevelTimeText"})
            EXPECT_EQ(text_shown(name), c.level_texts) << name;
        for (const char* name : {"LevelTextBg", "ChapterTextBg", "LevelTimeTextBg"})
            EXPECT_EQ(image_shown(name), c.level_texts) << name;
        for (const char* name : {"TotalTimeText", "IterationTimeText"})
            EXPECT_EQ(text_shown(name), c.time_texts) << name;
        for (const char* name : {"TotalTimeTextBg", "IterationTimeTextBg"})
            EXPECT_EQ(image_shown(name), c.time_texts) << name;
        EXPECT_EQ(text_shown("MenuText"), c.controls);
        EXPECT_EQ(image_shown("RetryButton"), c.controls);
    }
}

TEST_F(PlayLoop, DisabledIndicatorsHideControlsAndTimes) {
    open(kFurthest);
    // Level 20 would otherwise show these texts and this button, so the flag alone accounts for
    // their being hidden.
    game->disable_indicators = true;
    ASSERT_TRUE(run_until_playing());
    frame();
    for (const char* name : {"MenuText", "RetryText", "LevelTimeText", "TotalTimeText"})
        EXPECT_FALSE(text_shown(name)) << name;
    EXPECT_FALSE(image_shown("MenuButton"));
}

TEST_F(PlayLoop, TheCodeLineStartsOnTheLabelsEdgeNearestThePlayer) {
    open(kFurthest);
    ASSERT_TRUE(run_until_playing());
    GameObject* anchor = scene->find(kTouchCodeEmpty);
    Text* label = scene->find(kTouchCodeText)->get_component<Text>();
    auto* line = scene->find("LinePlayerCode")->get_component<LineRenderer>();
    // The line is drawn only while the label has text, and the edge positions depend on the size
    // that this text gives the background.
    label->set_text("<j(45deg, 2);>");
    frame();  // the label's background takes the text's size
    struct Case {
        const char* where;
        Vec2 offset;  // anchor minus player, world units
        int edge;     // 0 left edge, 1 right edge, 2 top, 3 bottom
    };
    // The label extends to the right from its anchor. At -9 its right edge therefore still lies
    // left of the player, given the width limit asserted below: 8 units wide would end at -1. An x
    // offset of -0.3 instead puts the player within the label's width, so the top or bottom edge
    // is nearest.
    for (const Case c : {Case{"right of the player", {3.0f, 0.5f}, 0},
                         Case{"left of the player", {-9.0f, -0.5f}, 1},
                         Case{"below the player", {-0.3f, -2.0f}, 2},
                         Case{"above the player", {-0.3f, 2.0f}, 3}}) {
        SCOPED_TRACE(c.where);
        // Read afresh for each case, because the player is a moving body and the offset must hold
        // from where it is now.
        const Vec3 before = game->player.get()->transform().local_position();
        anchor->transform().set_local_position(Vec3(before.x + c.offset.x, before.y + c.offset.y,
                                                    anchor->transform().local_position().z));
        frame();
        // Read again after the frame, since the line is compared with the player's position as it
        // stands now, not with the one used to place the anchor.
        const Vec3 p = game->player.get()->transform().local_position();
        const Vec3 e = anchor->transform().local_position();
        const UiRect* bg = scene->find("TouchCodeTextBg")->get_component<UiRect>();
        // The canvas scale turns the background's interface units into world units, so k.x * width
        // is the label's width in the world.
        const Vec3 k = scene->find("TouchCodeTextCanvas")->transform().local_scale();
        ASSERT_GT(bg->width(), 0.0f);
        ASSERT_LT(k.x * bg->width(), 8.0f) << "the left case needs a label shorter than its offset";
        // Indexed by Case::edge. The anchor is the middle of the label's left side, so the right
        // edge is a full width away and the top and bottom are half a height away. Above and below
        // the player, the line starts at the player's own x and runs vertically.
        const Vec3 expected[] = {Vec3(e.x, e.y, -2.0f), Vec3(e.x + k.x * bg->width(), e.y, -2.0f),
                                 Vec3(p.x, e.y + k.y * bg->height() * 0.5f, -2.0f),
                                 Vec3(p.x, e.y - k.y * bg->height() * 0.5f, -2.0f)};
        const Vec3 a = line->points[0];
        EXPECT_NEAR(a.x, expected[c.edge].x, 1e-4f);
        EXPECT_NEAR(a.y, expected[c.edge].y, 1e-4f);
        EXPECT_EQ(a.z, -2.0f);
        EXPECT_NEAR(line->points[1].x, p.x, 1e-4f);
        EXPECT_NEAR(line->points[1].y, p.y, 1e-4f);
        EXPECT_EQ(line->points[1].z, -2.0f);
        EXPECT_TRUE(line->enabled());
    }
    label->set_text("");
    frame();
    EXPECT_FALSE(line->enabled()) << "no label, no line";
}

TEST_F(PlayLoop, TheExitLineStartsBesideTheIndicatorOnTheMirroredSideToo) {
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored);
        open(kFurthest);
        // Set before the level is built, since the builder decides on mirroring at the level
        // start; the assertion below confirms that it took the value.
        game->i_direction = mirrored ? 1 : 0;
        ASSERT_TRUE(run_until_playing());
        ASSERT_EQ(builder()->current_level_mirror, mirrored);
        GameObject* exit = builder()->currentExit.get();
        ASSERT_NE(exit, nullptr);
        frame();
        auto* line = scene->find("LinePlayerExit")->get_component<LineRenderer>();
        EXPECT_TRUE(line->enabled());
        const Vec3 q = exit->transform().local_position();
        const float mx = exit->transform().local_scale().x;
        EXPECT_EQ(mx < 0.0f, mirrored);
        const Vec3 i = exit->find_child("Indicator")->transform().local_position();
        // The x scale is negative on a mirrored exit and flips the whole offset, the 0.15
        // included. With an indicator at x = 1 and a scale of -1, the line starts at q.x - 1.15
        // instead of q.x + 1.15. The y offset is not scaled.
        EXPECT_NEAR(line->points[0].x, q.x + mx * (i.x + 0.15f), 1e-4f);
        EXPECT_NEAR(line->points[0].y, q.y + i.y + 0.15f, 1e-4f);
        const Vec3 p = game->player.get()->transform().local_position();
        EXPECT_NEAR(line->points[1].x, p.x, 1e-4f);
        EXPECT_EQ(line->points[1].z, -2.0f);
    }
}

// The whole cycle with the room's own exit: the player put into the exit
// lift's trigger finishes by itself, and the loop moves on to the next level.
TEST_F(PlayLoop, ThePlayerInTheExitLiftEndsTheAttemptAndTheNextLevelPlays) {
    settings.set_int(stored_key::current_level, kFurthest);
    open(kFurthest);
    ASSERT_TRUE(run_until_playing());
    GameObject* exit = builder()->currentExit.get();
    ASSERT_NE(exit, nullptr);
    const Vec3 q = exit->transform().position();
    // Only the sign of the scale is used, so the player lands half a unit inside the lift on
    // whichever side a mirrored exit extends to.
    const float side = exit->transform().local_scale().x < 0.0f ? -1.0f : 1.0f;
    GameObject* body = game->player.get();
    body->transform().set_local_position(Vec3(q.x + 0.5f * side, q.y + 1.0f, 0.0f));
    // Stops the motion the player had before the move, so it does not carry the body out of the
    // trigger.
    body->get_component<RigidBody>()->set_velocity(Vec3(0.0f));
    // No mover flag is set by hand in this test; the level number can change only if the trigger
    // itself finishes the attempt.
    ASSERT_TRUE(run_until([this] { return game->current_level == kFurthest + 1; }, 100))
        << "the exit trigger finished the attempt";
    EXPECT_TRUE(settings.has_key(stored_key::level_best_time(kFurthest)));
    ASSERT_TRUE(run_until_playing());
    EXPECT_EQ(builder()->current_level(), game->levels[kFurthest + 1].get());
    EXPECT_EQ(settings.get_int(stored_key::current_level, 0), kFurthest + 1);
}

// The headless program with --level: the loop's first start is that level,
// whatever the stored progress, and the progress itself never goes back.
TEST(HeadlessLevelOption, StartsThePresetLevelAndKeepsTheFurthestStored) {
    struct Case {
        const char* option;
        int stored_before;  // -1: a first launch
        // The ampersands on both sides make the match exact: level=1 could not pass for level=16.
        const char* reported;
        int stored_after;
    };
    // The stored result is the higher of the level started and the earlier progress: 16 on a first
    // launch stores 16, while 16 against a stored 30 leaves 30.
    for (const Case c :
         {Case{"", -1, "&level=0&", 0}, Case{"--level 16", -1, "&level=16&", 16},
          Case{"--level 16", 30, "&level=16&", 30}, Case{"", 30, "&level=30&", 30}}) {
        SCOPED_TRACE(testing::Message() << "'" << c.option << "', stored " << c.stored_before);
        test::TempDir data;
        // The block closes this store before the program opens the same directory, and the flush
        // puts the progress on disk where the other process can read it.
        if (c.stored_before >= 0) {
            SettingsStore before(data.path());
            before.set_int(stored_key::current_level, c.stored_before);
            ASSERT_TRUE(before.flush());
        }
        const test::NalRun run = test::run_nal_process(
            "--headless --frames 30 --data-dir '" + data.path().string() + "' " + c.option,
            /*merge_stderr=*/true);
        ASSERT_EQ(run.exit_code, 0) << run.out;
        EXPECT_NE(run.out.find(c.reported), std::string::npos) << run.out;
        // Opened only after the process has ended, so it reads what the program left on disk.
        SettingsStore after(data.path());
        EXPECT_EQ(after.get_int(stored_key::current_level, -1), c.stored_after);
    }
}

// The scene's play objects: every name the loop and the subtitles look up,
// backgrounds that fit their texts (none for an empty one), and controls
// that keep to the screen's sides when its shape changes.
TEST_F(PlayLoop, TheHudHasItsNamedObjectsSizedToTheirTexts) {
    display.resize({1024, 768});  // 4:3: a narrower canvas than the 16:9 default
    open(kFurthest);
    ASSERT_TRUE(run_until_playing());
    frame();
    for (const char* name : {"LevelTimeText", "IterationTimeText", "TotalTimeText", "MenuText",
                             "RetryText", "SubtitlesText"})
        EXPECT_NE(scene->find(name)->get_component<Text>(), nullptr) << name;
    for (const char* name : {"LevelTextBg", "ChapterTextBg", "LevelTimeTextBg",
                             "IterationTimeTextBg", "TotalTimeTextBg", "MenuButton", "RetryButton"})
        EXPECT_NE(scene->find(name)->get_component<Image>(), nullptr) << name;
    for (const char* name : {"LinePlayerCode", "LinePlayerExit"})
        EXPECT_NE(scene->find(name)->get_component<LineRenderer>(), nullptr) << name;

    const Text* level_time = scene->find("LevelTimeText")->get_component<Text>();
    const UiRect* level_time_bg = scene->find("LevelTimeTextBg")->get_component<UiRect>();
    ASSERT_FALSE(level_time->text.empty());
    // Strictly greater, since the background must leave a margin around the text and not merely
    // match its size.
    EXPECT_GT(level_time_bg->width(), level_time->preferred_width());
    EXPECT_GT(level_time_bg->height(), level_time->preferred_height());
    const UiRect* subtitle_panel = scene->find("SubtitlesPanel")->get_component<UiRect>();
    scene->find("SubtitlesText")->get_component<Text>()->set_text("");
    // The panel takes its new size during a frame, not at the moment the text is set.
    frame();
    EXPECT_EQ(subtitle_panel->width(), 0.0f) << "no line, no panel";

    // The controls sit inside the canvas, at its left and right edges.
    const Canvas* canvas = scene->find("PlayHudCanvas")->get_component<Canvas>();
    // The canvas is centred on x = 0, so its side edges lie at plus and minus this half width.
    const float half = canvas->size.x * 0.5f;
    EXPECT_NE(half, 640.0f) << "the canvas follows the 4:3 shape, not the 16:9 it was made with";
    const float menu_x = scene->find("MenuButton")->transform().local_position().x;
    const float retry_x = scene->find("RetryButton")->transform().local_position().x;
    // Each control sits 18 canvas units in from its edge, measured from the current width, so it
    // moves with the edge when the shape changes.
    EXPECT_NEAR(menu_x, -half + 18.0f, 1e-3f);
    EXPECT_NEAR(retry_x, half - 18.0f, 1e-3f);
}

}  // namespace
}  // namespace nal
