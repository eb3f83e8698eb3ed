// Starting a level: the labels, the language, refusing bad circuits, and
// every level of the catalogue built in one pass.
#include <gtest/gtest.h>

#include "construction/builder_room.h"
#include "content/hud_objects.h"
#include "engine/ui/ui_components.h"
#include "game/game.h"
#include "game/level_registry.h"
#include "presentation/locale.h"

namespace nal {
namespace {

using test::BuilderRoom;

// The label has to exist already, so call add_hud_texts first: the result of the search is used
// without a null check.
std::string text_of(Scene& scene, const char* name) {
    return scene.find(name)->get_component<Text>()->text;
}

TEST(LevelStart, TheLabelsShowLoadingAndTheLevelInTheControllersLanguage) {
    BuilderRoom room;
    GameObject& level = room.scene.create_object("Level");
    // The controller's table is taken as it is; its start-up is not needed here.
    auto& game = level.add_component<Game>();
    // Set before the level starts, because the labels are checked right after start() with no
    // frame in between.
    game.language = make_locale("fr");
    add_hud_texts(level);
    room.level.part_no = 4;
    room.level.level_no = 60;
    room.start("x", "");
    // The builder points at the controller's own table instead of a copy, so the controller has to
    // outlive its use.
    EXPECT_EQ(room.builder->language, game.language.get());
    EXPECT_EQ(text_of(room.scene, "LevelText"), game.language->GetText("loading_predecessors"));
    EXPECT_EQ(text_of(room.scene, "ChapterText"), game.language->GetText("level") + " = 4.60");
    // Without a translation GetText could hand back the key, and the label check above would pass
    // without any French in it.
    EXPECT_NE(game.language->GetText("level"), "level");
}

TEST(LevelStart, ALevelStartedWithoutANumberFetchesNothing) {
    BuilderRoom room;
    GameObject& level = room.scene.create_object("Level");
    add_hud_texts(level);
    room.start("x", "");
    // start() passes -1 as the level number, so no download coroutine may be waiting.
    EXPECT_EQ(room.scene.coroutine_count(), 0u);
    EXPECT_EQ(text_of(room.scene, "LevelText"), "loading_predecessors")
        << "no table: the key itself";
}

TEST(LevelStart, TheStatisticsDownloadStartsForLevelNumbersFromZero) {
    for (const int level_id : {-1, 0, 12}) {
        BuilderRoom room;
        room.level.level = "x";
        // -2 is none of the numbers tried, so "never called" can be told from "called with -1".
        int started_with = -2;
        // Builds the ordinary root, then swaps its download for one that only records the number.
        // The swap is complete before InitLevel runs, so no real download is started.
        room.scene.templates().add({"CircuitManager_with_client", [&](GameObject& root) {
                                        room.scene.templates().find("CircuitManager")->build(root);
                                        root.get_component<GenerateLevel>()->statistics_download =
                                            [&](GenerateLevel&, std::int32_t id,
                                                ComponentHandle<Text>, const Locale*) -> Task {
                                            started_with = id;
                                            co_return;
                                        };
                                    }});
        GameObject& root = room.scene.instantiate("CircuitManager_with_client");
        root.get_component<GenerateLevel>()->InitLevel(room.level, false, 0.0f, level_id);
        // Checked without running a frame: the download has to begin inside InitLevel itself.
        EXPECT_EQ(started_with, level_id >= 0 ? level_id : -2) << level_id;
    }
}

TEST(LevelStart, DevicesWithUnsuitableCircuitsAreRefusedNamingLevelAndCell) {
    struct Case {
        const char* legend;
        const char* cell;
    };
    // Circuits run from 0 to 19, so 20 and -1 are just outside. The device is in column 2 of a
    // three-character row, and cells count from the middle column: 2 - 1 = 1, hence cell (1, 0).
    const Case cases[] = {
        {"a:door:20", "cell (1, 0), door"},  // no such circuit
        {"a:and:0,1", "cell (1, 0), and"},   // an AND gate needs two inputs and an output
        {"a:button:-1", "cell (1, 0), button"},
    };
    for (const Case& c : cases) {
        BuilderRoom room;
        room.level.name = "Room A";
        try {
            room.start("x a", c.legend);
            ADD_FAILURE() << c.legend << " was accepted";
        } catch (const LevelBuildError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("Room A"), std::string::npos) << what;
            EXPECT_NE(what.find(c.cell), std::string::npos) << what;
        }
        // A builder that was still alive would build its walls in this frame, so the two searches
        // below would find them.
        room.scene.run_frame(0.02);
        // start() threw before it could set room.builder, so room.root() is unusable here and the
        // scene is searched by name.
        EXPECT_EQ(room.scene.find("CircuitManager"), nullptr) << "the refused root is gone";
        EXPECT_EQ(room.scene.find("wall"), nullptr) << "nothing was built";
    }
}

TEST(LevelStart, MalformedOptionValuesNameTheCell) {
    BuilderRoom room;
    room.level.name = "Room B";
    // Unlike bad circuits, a bad option value passes start() and is reported only when the first
    // frame builds the cell. In this two-character row, column 1 is the middle one, hence cell (0,
    // 0).
    room.start(" a", "a:wall:0:creation_time=soon");
    try {
        room.frame();
        ADD_FAILURE() << "accepted";
    } catch (const LevelBuildError& e) {
        EXPECT_NE(
            std::string(e.what()).find("Room B\", cell (0, 0), wall: option creation_time=soon"),
            std::string::npos)
            << e.what();
    }
}

TEST(LevelStart, AMissingTemplateIsAContentError) {
    BuilderRoom room;
    room.start("x", "");
    // Cleared after the start and before the first frame, since the walls are built in that frame.
    room.builder->templates["wall"] = nullptr;
    EXPECT_THROW(room.frame(), LevelBuildError);
}

// Every level of the catalogue passes the circuit check and is built
// completely in the first pass of a retry, mirrored or not.
TEST(LevelStart, EveryCatalogueLevelBuildsInOnePassAtTheRetryClock) {
    const LevelList levels = numbered_catalogue();
    ASSERT_EQ(levels.size(), 116u);
    for (const bool mirror : {false, true}) {
        for (const auto& level : levels) {
            BuilderRoom room;
            // Building empties the element list, so each round works on its own copy and the
            // catalogue stays whole for the mirrored pass.
            room.level = *level;
            GenerateLevel& g =
                start_level(room.scene, room.level, mirror, 1000.0f, level->level_no);
            room.frame();
            // An element left in the list would be one that this single frame did not build.
            EXPECT_TRUE(room.level.elements.empty()) << level->label();
            EXPECT_GT(g.game_object().children().size(), 1u) << level->label();
        }
    }
}

}  // namespace
}  // namespace nal
