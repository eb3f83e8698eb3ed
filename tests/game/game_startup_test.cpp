// Start-up of the game controller on real stored settings: the launch
// counter, restoring the counters (a preset level too), a stored level
// outside the catalogue, the language choice, the
// numbered level list, the camera, and the switch of language.
#include "game/game.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "content/game_scene.h"
#include "engine/camera/camera.h"
#include "engine/core/scene.h"
#include "engine/device/device_services.h"
#include "engine/device/display.h"
#include "engine/runtime/engine.h"
#include "engine/settings/settings_store.h"
#include "game/progress_store.h"
#include "support/temp_dir.h"

namespace nal {
namespace {

// Builds a lookup that answers LANG with the given value and reports other names as unset, so the
// language a test sees doesn't depend on the machine it runs on.
EnvLookup env_with_lang(std::optional<std::string> lang) {
    // The string is captured by value because the lookup is kept and called after this function
    // has returned.
    return [lang](const char* name) -> std::optional<std::string> {
        // Wrapping the name in std::string compares the characters; comparing the two char
        // pointers directly would compare addresses.
        if (std::string(name) == "LANG") return lang;
        return std::nullopt;
    };
}

// A scene with the two objects start-up relies on: "Level" with the
// controller and its child "MainCamera".
class GameStartup : public ::testing::Test {
  protected:
    test::TempDir dir;
    SettingsStore settings{dir.path()};
    HeadlessDisplay display;

    // Builds a fresh device and scene, then runs one frame so that start-up happens before the
    // caller looks. A preset_level of -1 means no preset, and the stored level decides. A second
    // call replaces the scene, so a Game reference from an earlier call must no longer be used,
    // while the settings carry over until the test clears them.
    Game& start_game(const std::string& system_lang, std::int32_t preset_level = -1) {
        device_ =
            std::make_unique<DeviceServices>(dir.path(), &display, env_with_lang(system_lang));
        Services services;
        services.settings = &settings;
        services.device = device_.get();
        services.display = &display;
        scene_ = std::make_unique<Scene>("Game", services);
        GameObject& level = scene_->create_object("Level");
        Game& game = level.add_component<Game>();
        // The level and the pause must be set before the first frame, because start-up reads the
        // preset there and the play loop would follow in the same frame.
        game.current_level = preset_level;
        game.paused = true;  // start-up only: the play loop would start a level
        scene_->create_object("MainCamera", &level);
        scene_->run_frame(0.02);
        return game;
    }
    Scene& scene() { return *scene_; }

  private:
    // Declared before scene_ so that it is destroyed after it: the scene's services hold a plain
    // pointer to this object.
    std::unique_ptr<DeviceServices> device_;
    std::unique_ptr<Scene> scene_;
};

TEST_F(GameStartup, FirstLaunchStartsAtLevelZeroWithNothingStoredButTheLaunch) {
    Game& game = start_game("en_GB.UTF-8");
    // The counter was absent, which counts as 0, and start-up raised it to 1. That is the single
    // key the size check below allows.
    EXPECT_EQ(settings.get_int(stored_key::total_start, 0), 1);
    EXPECT_EQ(game.current_level, 0);
    EXPECT_EQ(game.total_iteration_time, 0.0);
    EXPECT_EQ(game.total_game_time, 0.0);
    EXPECT_EQ(game.current_iteration, 0);
    // Reading the defaults created no keys.
    EXPECT_EQ(settings.values().size(), 1u);
    EXPECT_EQ(display.vsync(), 0);
    EXPECT_TRUE(game.play_level_first_time);
    EXPECT_FALSE(game.inGame);
    EXPECT_FALSE(game.circuit_manager_instance);
    ASSERT_TRUE(game.camera);
    EXPECT_EQ(game.camera->name(), "MainCamera");
}

// The two times have exact float forms (81234.5 and 190000.25), so they can be compared for
// equality after widening to double. Each counter gets a different value, so a mix-up between two
// keys would show.
TEST_F(GameStartup, RestoresTheStoredCounters) {
    settings.set_int(stored_key::total_start, 4);
    settings.set_int(stored_key::current_level, 23);
    settings.set_float(stored_key::iteration_time, 81234.5f);
    settings.set_float(stored_key::total_time, 190000.25f);
    settings.set_int(stored_key::iterations, 17);
    Game& game = start_game("fr_FR.UTF-8");
    EXPECT_EQ(settings.get_int(stored_key::total_start, 0), 5);
    EXPECT_EQ(game.current_level, 23);
    EXPECT_EQ(game.total_iteration_time, 81234.5);
    EXPECT_EQ(game.total_game_time, 190000.25);
    EXPECT_EQ(game.current_iteration, 17);
}

TEST_F(GameStartup, APresetLevelOnlyChoosesWhereToStart) {
    // What --level gives: the stored totals are restored all the same, so
    // the next exit adds to them instead of replacing them.
    settings.set_int(stored_key::current_level, 23);
    settings.set_float(stored_key::iteration_time, 4000.0f);
    settings.set_float(stored_key::total_time, 5000.0f);
    settings.set_int(stored_key::iterations, 17);
    Game& game = start_game("en_US", 5);
    EXPECT_EQ(game.current_level, 5);
    EXPECT_EQ(game.total_iteration_time, 4000.0);
    EXPECT_EQ(game.total_game_time, 5000.0);
    EXPECT_EQ(game.current_iteration, 17);
    // Starting at 5 must not overwrite the stored 23, or a launch with a preset would cost the
    // player the levels already reached.
    EXPECT_EQ(settings.get_int(stored_key::current_level, 0), 23) << "the progress stays";
    EXPECT_EQ(settings.get_int(stored_key::total_start, 0), 1);
}

// The list holds levels 0 to 115, so 200 and 116 come down to 115 and -3 comes up to 0. The
// corrected number is also written back to the settings, even when a preset picks another starting
// level.
TEST_F(GameStartup, AStoredLevelOutsideTheCatalogueResumesAtTheNearestLevel) {
    struct Case {
        std::int32_t stored;
        std::int32_t preset;
        std::int32_t starts_at;
        std::int32_t stored_after;
    };
    const Case cases[] = {
        {200, -1, 115, 115}, {116, -1, 115, 115}, {-3, -1, 0, 0},
        {200, 4, 4, 115},  // a preset start, and the save repaired all the same
        {115, -1, 115, 115},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Clearing first keeps the number repaired by one case from reaching the next.
        settings.delete_all();
        settings.set_int(stored_key::current_level, c.stored);
        settings.set_float(stored_key::total_time, 5000.0f);
        Game& game = start_game("en_US", c.preset);
        EXPECT_EQ(game.current_level, c.starts_at);
        // The fallback -9 matches no expected value, so a missing key fails the check instead of
        // passing by chance.
        EXPECT_EQ(settings.get_int(stored_key::current_level, -9), c.stored_after);
        EXPECT_EQ(game.total_game_time, 5000.0);
    }
}

// A recognised stored code wins over the system: "en" on a French system stays "en". With nothing
// stored, an English system gives "en_no_sub", a French one "fr", and others such as German "en".
// An unknown stored code is not treated as absent: "klingon" gives "fr" even on an English system.
TEST_F(GameStartup, PicksTheLanguageFromTheStoreOrTheDevice) {
    struct Case {
        const char* system;
        const char* stored;  // nullptr: nothing stored
        const char* code;
    };
    const std::vector<Case> cases = {
        {"en_GB.UTF-8", nullptr, "en_no_sub"},
        {"de_DE.UTF-8", nullptr, "en"},
        {"fr_CA.UTF-8", nullptr, "fr"},
        {"C", nullptr, "en"},
        {"fr_FR", "en", "en"},
        {"de_DE", "en_no_sub", "en_no_sub"},
        {"en_US", "fr", "fr"},
        {"en_US", "klingon", "fr"},
        {"fr_FR", "", "fr"},
    };
    for (const Case& c : cases) {
        settings.delete_all();
        if (c.stored != nullptr) settings.set_string(stored_key::language, c.stored);
        Game& game = start_game(c.system);
        // A fatal check, because the next line dereferences the language.
        ASSERT_NE(game.language, nullptr);
        EXPECT_EQ(game.language->code, c.code)
            << c.system << " / " << (c.stored ? c.stored : "(none)");
    }
}

TEST_F(GameStartup, NumbersEveryLevelOfTheNineChapters) {
    Game& game = start_game("en_US");
    // Fatal, since the fixed indexes further down would read past the end of a shorter list.
    ASSERT_EQ(game.levels.size(), 116u);
    EXPECT_EQ(game.total_trailer_count, 7);
    // 116 levels less the 7 trailer levels leaves 109, which is also the number of the first
    // trailer level.
    EXPECT_EQ(game.regular_level_count(), 109);
    // Chapter starts: 0, 14, 27, 42, 55, 71, 82, 102 and the trailer at 109.
    const std::vector<std::size_t> chapter_starts = {0, 14, 27, 42, 55, 71, 82, 102, 109, 116};
    // The inner loop moves on while the next chapter's start is at or below k. For k = 14 it
    // passes 14 and stops at 27, giving chapter 1. The closing 116 in the table is above the
    // highest k, 115, so the search ends inside the table.
    for (std::size_t k = 0; k < game.levels.size(); ++k) {
        EXPECT_EQ(game.levels[k]->level_no, static_cast<int>(k));
        int chapter = 0;
        while (chapter_starts[static_cast<std::size_t>(chapter) + 1] <= k) ++chapter;
        EXPECT_EQ(game.levels[k]->part_no, chapter) << k;
    }
    // Levels 14 and 26 are the first and last of chapter 1, so the music must reach the whole
    // chapter. Levels 103 and 104 sit on either side of a change of music inside chapter 7.
    EXPECT_EQ(game.levels[14]->music, "Valse");
    EXPECT_EQ(game.levels[26]->music, "Valse");
    EXPECT_EQ(game.levels[103]->music, "Run");
    EXPECT_EQ(game.levels[104]->music, "NAL");
    // Start-up builds nothing.
    EXPECT_TRUE(game.levels[0]->elements.empty());
}

TEST_F(GameStartup, NextLanguageStoresTheCodeAndAsksForAReloadWithoutFlushing) {
    Game& game = start_game("de_DE");
    // Start-up's own changes go to disk first. A second store opened on the folder then shows what
    // was on disk before NextLanguage, and the missing language key proves that the call changed
    // memory alone.
    ASSERT_TRUE(settings.flush());
    game.NextLanguage("fr");
    EXPECT_EQ(settings.get_string(stored_key::language, ""), "fr");
    EXPECT_EQ(scene().requested_load(), "Game");
    EXPECT_FALSE(SettingsStore(dir.path()).has_key(stored_key::language));
}

TEST_F(GameStartup, SmallOperationsOfTheController) {
    Game& game = start_game("en_US");
    EXPECT_EQ(game.TextBugs("$ retry >", 3, true), "$ retry >");
    // 61005 ms is 1 minute, 1 second and 5 ms. Minutes and seconds are not padded, but
    // milliseconds are filled to three digits.
    EXPECT_EQ(game.GetTimeFormat(61005, false), "1.1.005");
    // The end takes x and y from the second argument and z from the last, so the 7 is replaced by
    // -2 and the first argument leaves no trace in the result.
    const Vec3 end =
        game.getLineEndPlayer(Vec3(9, 9, 9), Vec3(1.5f, -2, 7), Vec3(1), kIdentityRotation, -2);
    EXPECT_EQ(end, Vec3(1.5f, -2, -2));
    // Without a level root, removing the level does nothing.
    game.DestroyLevel();
    GameObject& root = scene().create_object("CircuitManager", &game.game_object());
    game.circuit_manager_instance = root.handle();
    game.DestroyLevel();
    // The root is checked after a frame because destroying an object takes effect there, not in
    // the call. Afterwards both the stored handle and the search by name come up empty.
    scene().run_frame(0.02);
    EXPECT_FALSE(game.circuit_manager_instance);
    EXPECT_EQ(scene().find("CircuitManager"), nullptr);
}

TEST(GameScene, TheEngineStartsTheControllerAndReloadsInTheNewLanguage) {
    test::TempDir dir;
    EngineConfig config;
    config.data_folder = dir.path();
    config.env = env_with_lang("en_US.UTF-8");
    Engine engine(config);
    register_game_scenes(engine);
    engine.load_scene(kGameSceneName);
    engine.run_frame(0.02);
    GameObject* level = engine.scene().find("Level");
    ASSERT_NE(level, nullptr);
    Game* game = level->get_component<Game>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->language->code, "en_no_sub");
    EXPECT_EQ(game->levels.size(), 116u);
    ASSERT_TRUE(game->camera);
    EXPECT_NE(game->camera->get_component<Camera>(), nullptr);

    game->NextLanguage("en");
    engine.run_frame(0.02);  // carries out the reload
    engine.run_frame(0.02);  // the fresh controller starts
    // The reload replaced the scene, so the controller is looked up again; the earlier game
    // pointer belongs to the scene that is gone.
    Game* fresh = engine.scene().find("Level")->get_component<Game>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->language->code, "en");
    // A reload counts as a start: one for the first controller and one for the fresh one, both on
    // the engine's same settings.
    EXPECT_EQ(engine.settings().get_int(stored_key::total_start, 0), 2);
}

}  // namespace
}  // namespace nal
