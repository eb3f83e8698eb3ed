// Starting an attempt with Game::InitLevel on the real game scene: stored
// progress, the retry start of the timeline, mirroring and its shift, the
// first-attempt extras (voice, subtitles, report), a level past the end, and
// one level root at a time.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "construction/generate_level.h"
#include "engine/core/log.h"
#include "game/progress_store.h"
#include "game_scene_run.h"
#include "levels/level_abstract.h"
#include "presentation/sound.h"
#include "presentation/subtitles.h"

namespace nal {
namespace {

// The tests call InitLevel directly, and most run no frame afterwards, so what they read is the
// work of that call and not of the play loop.
class LevelStart : public test::GameSceneRun {
  protected:
    // Start-up and the loop's own first level start, then the test's calls.
    void SetUp() override {
        // Level 5 is started by the loop itself, so the levels the tests alter, such as 8 and 9,
        // have not been built yet.
        open(5);
        frame();
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use builder() without checking it again.
        ASSERT_NE(builder(), nullptr);
    }
    // Gives the live entry of the list, so a changed flag counts from the next InitLevel. A number
    // out of range throws through at().
    LevelAbstract& level(int n) { return *game->levels.at(static_cast<std::size_t>(n)); }
};

TEST_F(LevelStart, StoredProgressOnlyGrowsAndIsFlushed) {
    // Written after start-up, so it stands for progress made beyond the level being started: 3
    // leaves the 10 alone, and 12 raises it.
    settings.set_int(stored_key::current_level, 10);
    game->InitLevel(3);
    EXPECT_EQ(settings.get_int(stored_key::current_level, 0), 10);
    EXPECT_EQ(game->current_level, 3);
    game->InitLevel(12);
    EXPECT_EQ(settings.get_int(stored_key::current_level, 0), 12);
    // Written to disk at once: a fresh store on the folder reads it.
    SettingsStore reread(dir.path());
    EXPECT_EQ(reread.get_int(stored_key::current_level, 0), 12);
}

TEST_F(LevelStart, ResetsTheAttemptCountersAndReadsTheStoredTries) {
    // The stored 4 has to replace the 9 set below. The other fields also begin with values that
    // differ from the expected ones, so a reset that didn't happen would show.
    settings.set_int(stored_key::level_try(7), 4);
    game->level_duration = 1234.0;
    game->level_paused_length = 99.0;
    game->level_iteration = 9;
    game->paused = true;
    game->InitLevel(7);
    EXPECT_EQ(game->level_duration, 0.0);
    EXPECT_EQ(game->level_paused_length, 0.0);
    EXPECT_EQ(game->level_iteration, 4);
    EXPECT_FALSE(game->paused);
    EXPECT_EQ(builder()->current_level(), &level(7));
}

TEST_F(LevelStart, ATimelineStartsAt1000OnlyOnARetryThatKeepsItsClock) {
    struct Case {
        bool first_time;
        bool reset_counter_on_retry;
        float start;
    };
    for (const Case c : {Case{true, false, 0.0f}, Case{true, true, 0.0f},
                         Case{false, false, 1000.0f}, Case{false, true, 0.0f}}) {
        SCOPED_TRACE(testing::Message()
                     << "first " << c.first_time << ", reset " << c.reset_counter_on_retry);
        // Both flags are set before the call, since InitLevel picks the start of the timeline from
        // them. One combination gives 1000: a retry with reset_counter_on_retry off.
        level(8).reset_counter_on_retry = c.reset_counter_on_retry;
        game->play_level_first_time = c.first_time;
        game->InitLevel(8);
        EXPECT_EQ(builder()->loadtime, c.start);
        EXPECT_EQ(game->play_level_first_time, c.first_time) << "the loop's flag, not InitLevel's";
    }
}

// The room is mirrored when level plus i_direction is odd: 9 + 0 and 8 + 1 are, 9 + 1 = 10 is not,
// and 9 + 2 = 11 is again.
TEST_F(LevelStart, MirroringFollowsTheParityOfLevelPlusDirection) {
    struct Case {
        int level;
        int direction;
        bool mirrored;
    };
    for (const Case c : {Case{8, 0, false}, Case{9, 0, true}, Case{8, 1, true}, Case{9, 1, false},
                         Case{9, 2, true}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", i_direction " << c.direction);
        // Both flags are cleared so that the level's own settings can't override or shift the
        // parity under test.
        level(c.level).cancel_mirror = false;
        level(c.level).reset_direction = false;
        game->i_direction = c.direction;
        game->InitLevel(c.level);
        EXPECT_EQ(builder()->current_level_mirror, c.mirrored);
    }
}

// The first attempt raises i_direction from 0 to 1, which turns the even 8 into an odd 9. The
// retry must not add again: 8 + 2 is even, and the room would flip between two attempts at the
// same level.
TEST_F(LevelStart, AResetDirectionLevelShiftsTheParityOnceOnItsFirstAttempt) {
    level(8).reset_direction = true;
    level(8).cancel_mirror = false;
    game->i_direction = 0;
    game->play_level_first_time = true;
    game->InitLevel(8);
    EXPECT_EQ(game->i_direction, 1);
    EXPECT_TRUE(builder()->current_level_mirror) << "8 + 1 is odd";
    game->play_level_first_time = false;  // a retry of it
    game->InitLevel(8);
    EXPECT_EQ(game->i_direction, 1);
    EXPECT_TRUE(builder()->current_level_mirror);
}

// Collects the statistics reports written to the log while it lives.
struct ReportCapture {
    std::vector<std::string> reports;
    LogSink previous;
    ReportCapture() {
        // The reports are written at info level, so the threshold has to come down for them to
        // reach the sink.
        set_log_threshold(LogLevel::info);
        // The sink keeps a pointer to this object, so it must be taken out before the object dies.
        previous = set_log_sink([this](LogLevel, std::string_view line) {
            if (line.find("statistics report: ") != std::string_view::npos)
                reports.emplace_back(line);
        });
    }
    ~ReportCapture() {
        set_log_sink(previous);
        set_log_threshold(LogLevel::warning);
    }
    // A copy would put the sink and the threshold back a second time, and the sink would still
    // fill the first object's list.
    ReportCapture(const ReportCapture&) = delete;
    ReportCapture& operator=(const ReportCapture&) = delete;
};

TEST_F(LevelStart, VoiceSubtitlesAndReportComeOnlyWithAFirstAttempt) {
    // Installed after SetUp, so a report from the loop's own start of level 5 is not counted.
    ReportCapture capture;
    const std::vector<std::string>& reports = capture.reports;
    level(8).voice = "P2L3";
    level(8).music = "test_music";
    auto* subtitles = scene->find("Level")->get_component<Subtitles>();
    Sound* sound = Sound::find(*scene);
    ASSERT_NE(subtitles, nullptr);
    ASSERT_NE(sound, nullptr);

    game->play_level_first_time = true;
    game->InitLevel(8);
    EXPECT_EQ(sound->currentMusic, "test_music");
    EXPECT_FALSE(subtitles->subtitles.empty()) << "the voice's lines are scheduled";
    EXPECT_EQ(subtitles->language, game->language.get());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("&level=8&"), std::string::npos) << reports[0];

    // Emptied by hand, so lines found after the retry could have come from the retry alone.
    subtitles->subtitles = SubtitleSchedule();
    game->play_level_first_time = false;
    game->InitLevel(8);
    EXPECT_TRUE(subtitles->subtitles.empty()) << "a retry does not replay the voice";
    EXPECT_EQ(reports.size(), 1u) << "a retry sends nothing";
    EXPECT_EQ(sound->currentMusic, "test_music");
}

TEST_F(LevelStart, ANumberOutsideTheListBuildsNothing) {
    // One number just past each end of the list: its size, 116, and -1.
    for (const int past : {static_cast<int>(game->levels.size()), -1}) {
        SCOPED_TRACE(past);
        // A valid level gives each round a root to lose and a current_level of 8 that must
        // survive.
        game->InitLevel(8);
        GameObject* old_root = game->circuit_manager_instance.get();
        ASSERT_NE(old_root, nullptr);
        game->level_duration = 500.0;
        game->InitLevel(past);
        EXPECT_EQ(game->current_level, 8) << "left unchanged";
        EXPECT_EQ(game->level_duration, 0.0);
        EXPECT_EQ(game->circuit_manager_instance.get(), nullptr);
        // The old root is only marked at this point and still exists, so the pointer may be read.
        // The frame below removes it.
        EXPECT_TRUE(old_root->destroy_requested());
        frame();
        EXPECT_EQ(scene->find("CircuitManager"), nullptr);
    }
    // The 116 was recorded as progress although no such level exists, and neither 8 nor -1 lowered
    // it afterwards. Start-up brings such a number back to the last level, 115.
    EXPECT_EQ(settings.get_int(stored_key::current_level, 0),
              static_cast<int>(game->levels.size()));
}

// No frame runs between the two starts, so the first root is still waiting to be removed when the
// second is made. The search by name must already skip it, and the frame that removes it must
// leave the new root in place.
TEST_F(LevelStart, TheNewRootIsTheOneFoundByNameInTheSameFrame) {
    game->InitLevel(8);
    GameObject* first = game->circuit_manager_instance.get();
    game->InitLevel(9);
    GameObject* second = game->circuit_manager_instance.get();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(scene->find("CircuitManager"), second);
    EXPECT_EQ(second->parent(), scene->find("Level"));
    frame();
    EXPECT_EQ(scene->find("CircuitManager"), second);
    EXPECT_EQ(game->circuit_manager_instance.get(), second);
}

}  // namespace
}  // namespace nal
