// Music, voice and effects on their channels, and the timed subtitles, on a
// silent audio system with real clip files.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/resource_loader.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_components.h"
#include "presentation/locale.h"
#include "presentation/sound.h"
#include "presentation/subtitles.h"
#include "support/temp_dir.h"

namespace nal {
namespace {

// A scene with "Level" carrying Sound and Subtitles, a "SubtitlesText", and
// an assets folder holding a few (empty, never decoded) clip files.
struct SoundRoom {
    // Members are built in this order and destroyed in reverse. The loader is built from assets
    // and audio, and the scene, which is given pointers to loader, audio and wall, goes away
    // before any of them.
    test::TempDir assets;
    Audio audio{false};
    ResourceLoader loader{assets.path(), audio};
    ManualWallClock wall;
    std::unique_ptr<Scene> scene;
    // These three do not own what they point to. The constructor fills them once the scene exists.
    Sound* sound = nullptr;
    Subtitles* subtitles = nullptr;
    Text* line = nullptr;

    SoundRoom() {
        for (const char* f :
             {"Sounds/Music/Valse.ogg", "Sounds/Music/Learn.ogg", "Sounds/Voice/P2L3.ogg",
              "Sounds/Effects/button_on.ogg", "Sounds/Effects/level_passed.ogg",
              "Sounds/Effects/circuit_1.ogg", "Sounds/Effects/gunshot.ogg"}) {
            // An ofstream does not create missing folders, so each parent folder has to exist
            // before the clip file is opened.
            std::filesystem::create_directories((assets.path() / f).parent_path());
            std::ofstream(assets.path() / f) << "";
        }
        Services services;
        services.resources = &loader;
        services.audio = &audio;
        scene = std::make_unique<Scene>("test", services, 0, &wall);
        GameObject& level = scene->create_object("Level");
        sound = &install_sound(level);
        subtitles = &level.add_component<Subtitles>();
        line = &scene->create_object("SubtitlesText").add_component<Text>();
    }
    // Runs a frame of dt seconds of game time and wall time.
    void frame(double dt) {
        // The wall clock moves before the scene runs, so code that reads it during the frame sees
        // the time at the frame's end.
        wall.advance(dt);
        scene->run_frame(dt);
    }
    static std::string clip_name(const AudioSource* s) {
        // A null source and a source without a clip both read as "(none)", so a failed check
        // prints a name instead of dereferencing null.
        return s && s->clip ? s->clip->name() : "(none)";
    }
};

TEST(Sound, MusicRunsOnWhileTheSameNameIsAskedAgain) {
    SoundRoom room;
    room.sound->PlayMusic("Valse");
    const auto first = room.sound->music->clip;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name(), "Sounds/Music/Valse");
    room.sound->music->set_clip(nullptr);  // mark: a restart would set it again
    // Valse is still the current music, so this call must return without touching the source; the
    // null clip set above stays null.
    room.sound->PlayMusic("Valse");
    EXPECT_EQ(room.sound->music->clip, nullptr);
    room.sound->PlayMusic("Learn");
    EXPECT_EQ(SoundRoom::clip_name(room.sound->music.get()), "Sounds/Music/Learn");
    EXPECT_EQ(room.sound->currentMusic, "Learn");
    EXPECT_TRUE(room.sound->music->loop);
}

TEST(Sound, EffectsGoToTheirChannels) {
    SoundRoom room;
    struct Case {
        std::string effect;
        AudioSource* channel;
    };
    Sound& s = *room.sound;
    // circuit_7 and circuit_8 sit on either side of a border: the first plays with the circuits,
    // the second falls to level_effect, as does a name that matches nothing. Only the channel is
    // asked for here, so names without a clip file in the room will do.
    const Case cases[] = {
        {"button_on", s.circuits_effect.get()}, {"button_off", s.circuits_effect.get()},
        {"circuit_0", s.circuits_effect.get()}, {"circuit_7", s.circuits_effect.get()},
        {"circuit_8", s.level_effect.get()},    {"chip", s.chip_effect.get()},
        {"gunshot", s.guns_effect.get()},       {"level_passed", s.level_effect.get()},
        {"level_retry", s.level_effect.get()},  {"anything else", s.level_effect.get()},
    };
    for (const Case& c : cases) EXPECT_EQ(s.channel_for_effect(c.effect), c.channel) << c.effect;

    s.PlayEffect("circuit_1", false);
    EXPECT_EQ(SoundRoom::clip_name(s.circuits_effect.get()), "Sounds/Effects/circuit_1");
    s.PlayEffect("level_passed", false);
    EXPECT_EQ(SoundRoom::clip_name(s.level_effect.get()), "Sounds/Effects/level_passed");
    EXPECT_EQ(SoundRoom::clip_name(s.circuits_effect.get()),
              "Sounds/Effects/circuit_1");  // untouched
    // The name falls back to level_effect, which still holds level_passed from above. The null
    // clip shows that a missing file replaces the old clip rather than leaving it in place.
    s.PlayEffect("no_such_effect", false);  // missing clip: silence, no error
    EXPECT_EQ(s.level_effect->clip, nullptr);
    s.PlayVoice("P2L3");
    EXPECT_EQ(SoundRoom::clip_name(s.vurora.get()), "Sounds/Voice/P2L3");
}

TEST(Subtitles, LinesAppearAtTheirTimesBetweenMarkersAndClear) {
    SoundRoom room;
    en table;
    room.sound->SetLanguage(&table);
    room.subtitles->RunSubtitles("P2L3");
    std::vector<std::pair<double, std::string>> changes;
    // No line has this text, so whatever the first frame shows is recorded as a change.
    std::string last = "unset";
    for (int i = 0; i < 500; ++i) {  // 10 s of 0.02 s frames
        room.frame(0.02);
        if (room.line->text != last) {
            last = room.line->text;
            // Frame i ends at (i + 1) * 0.02 s, so the line due at 4.5 s is expected around i =
            // 224, since 225 * 0.02 = 4.5.
            changes.emplace_back((i + 1) * 0.02, last);
        }
    }
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].second, "<< Oh ! This is lava !\nDo you remember my incinerator ? >>");
    // The margin is one 0.02 s frame plus a little for rounding, as a line can only appear on a
    // frame.
    EXPECT_NEAR(changes[1].first, 4.5, 0.021);
    EXPECT_EQ(changes[1].second, "<< Try not to fall into it. >>");
    EXPECT_NEAR(changes[2].first, 7.0, 0.021);
    // The clearing line has no text and gets no << >> markers either.
    EXPECT_EQ(changes[2].second, "");
}

TEST(Subtitles, AStallLetsOverdueLinesOutOneAFrameAndEmptyVoicesKeepTheSchedule) {
    SoundRoom room;
    en table;
    room.subtitles->SetLanguage(&table);
    room.subtitles->RunSubtitles("P2L3");
    room.wall.advance(10.0);  // the game stalls; the wall clock does not
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        // Neither clock moves in this loop. The lines for 0, 4.5 and 7 s are all overdue from the
        // first frame, yet each frame shows just one; the fourth finds nothing left and the text
        // stays empty.
        room.scene->run_frame(0.0);
        shown.push_back(room.line->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "<< Oh ! This is lava !\nDo you remember my incinerator ? >>",
                         "<< Try not to fall into it. >>", "", ""}));

    room.subtitles->RunSubtitles("P2L4");
    // No frame has run since P2L4 was started, so its lines are all still waiting and the empty
    // voice must not drop them.
    room.subtitles->RunSubtitles("");  // no voice: the running lines go on
    EXPECT_FALSE(room.subtitles->subtitles.empty());
    en_no_sub silent;
    room.subtitles->SetLanguage(&silent);
    // This table has no lines for the voice, so the new schedule is empty and replaces the P2L4
    // lines still waiting.
    room.subtitles->RunSubtitles("P2L4");
    EXPECT_TRUE(room.subtitles->subtitles.empty());
}

}  // namespace
}  // namespace nal
