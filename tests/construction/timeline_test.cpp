// The level clock: when elements are built, when timed objects go, the
// random creation delays, retries and the player's release.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "construction/builder_room.h"
#include "construction/option_values.h"
#include "game/level_registry.h"
#include "levels/chapters.h"

namespace nal {
namespace {

using test::BuilderRoom;

TEST(Timeline, AnUntimedLevelIsBuiltInTheFirstFrameAndLoadedInTheSecond) {
    BuilderRoom room;
    // With an empty legend the characters keep their built-in meaning: x is a wall and + is a
    // moveable.
    room.start("x+x", "");
    EXPECT_EQ(room.built("wall").size(), 0u) << "InitLevel builds nothing";
    room.frame();
    EXPECT_EQ(room.built("wall").size(), 2u);
    EXPECT_EQ(room.built("moveable").size(), 1u);
    // The flag lags by one frame: the pass that builds the last elements leaves it false, and the
    // next one, with nothing left to build, sets it.
    EXPECT_FALSE(room.builder->level_loaded);
    room.frame();
    EXPECT_TRUE(room.builder->level_loaded);
}

TEST(Timeline, AnEmptyLevelIsLoadedInTheFirstFrame) {
    BuilderRoom room;
    // Blanks give no elements, so the first pass already has nothing to build.
    room.start("   ", "");
    room.frame();
    EXPECT_TRUE(room.builder->level_loaded);
}

TEST(Timeline, TheClockStartsAtTheStartTimeAndGrowsByEachFrame) {
    BuilderRoom room;
    room.start("x", "", false, 1000.0f);
    EXPECT_EQ(room.builder->loadtime, 1000.0f);
    room.frame(0.25);
    room.frame(0.125);
    // 0.25 and 0.125 are binary fractions, so 1000 + 0.375 is exact and can be compared without a
    // tolerance.
    EXPECT_EQ(room.builder->loadtime, 1000.375f);
}

// Frames of 0.25 s add up exactly, so the clock meets the times exactly.
TEST(Timeline, AnElementIsDueOnceTheClockReachesItsCreationTime) {
    struct Case {
        const char* creation_time;
        int frame_built;  // 1-based frame in which the clock first is >= the time
    };
    // After frame n the clock stands at n * 0.25. For 4.9, frame 19 gives 4.75, too early, and
    // frame 20 gives 5; 5.1 has to wait for frame 21 at 5.25. Zero and negative times are already
    // past in the first frame.
    const Case cases[] = {{"5", 20}, {"4.9", 20}, {"5.1", 21}, {"0", 1}, {"-3", 1}};
    for (const Case& c : cases) {
        BuilderRoom room;
        room.start("a", std::string("a:wall:0:creation_time=") + c.creation_time);
        int built_in = 0;
        // The search ends after 30 frames, or 7.5 s. If no wall has come by then, built_in stays 0
        // and matches no case.
        for (int f = 1; f <= 30 && built_in == 0; ++f) {
            room.frame(0.25);
            if (!room.built("wall").empty()) built_in = f;
        }
        EXPECT_EQ(built_in, c.frame_built) << "creation_time=" << c.creation_time;
    }
}

TEST(Timeline, PendingElementsKeepTheirOrder) {
    BuilderRoom room;
    room.start("abc", "a:wall:0:creation_time=1\nb:exit\nc:cube:0:creation_time=2");
    // At 0.25 s only the exit is due. Taking it out of the middle must leave the wall ahead of the
    // cube.
    room.frame(0.25);
    ASSERT_EQ(room.level.elements.size(), 2u);
    EXPECT_EQ(room.level.elements[0].type, "wall");
    EXPECT_EQ(room.level.elements[1].type, "cube");
}

TEST(Timeline, AnObjectGoesInTheFirstFrameThatThePassesItsRemovalTime) {
    // The clock steps ..., 9.75, 10 (exactly the removal time: still there), 10.25.
    BuilderRoom room;
    room.start("a", "a:wall:0:destroy_time=10");
    room.frame(0.25);
    ASSERT_EQ(room.built("wall").size(), 1u);
    // One frame has run already, so this brings the count to 40 and the clock to 40 * 0.25 = 10.
    for (int f = 2; f <= 40; ++f) room.frame(0.25);
    EXPECT_EQ(room.builder->loadtime, 10.0f);
    EXPECT_EQ(room.built("wall").size(), 1u)
        << "a removal time equal to the clock keeps the object";
    room.frame(0.25);
    EXPECT_TRUE(room.built("wall").empty());
    room.frame(0.25);
    EXPECT_TRUE(room.root().find_child("wall") == nullptr) << "destroyed at the end of that frame";
    EXPECT_TRUE(room.builder->to_destroy_after.empty());
    EXPECT_EQ(room.builder->to_destroy_after_time.size(), 1u) << "the times stay with the root";
}

TEST(Timeline, RemovalTimesOfZeroOrBelowRegisterNothing) {
    for (const char* t : {"0", "-1"}) {
        BuilderRoom room;
        room.start("a", std::string("a:wall:0:destroy_time=") + t);
        // The clock is past 0 and -1 from the first frame on, so an object registered with either
        // time would be gone by now.
        for (int f = 0; f < 5; ++f) room.frame(0.25);
        EXPECT_EQ(room.built("wall").size(), 1u) << t;
        EXPECT_TRUE(room.builder->to_destroy_after.empty()) << t;
    }
}

TEST(Timeline, AnObjectDueAfterItsRemovalTimeIsBuiltAndRemovedInOneFrame) {
    BuilderRoom room;
    // The clock starts at 1000, past both times. The element is still built first and then
    // removed, rather than skipped, and it leaves the pending list.
    room.start("a", "a:wall:0:creation_time=3:destroy_time=2", false, 1000.0f);
    room.frame();
    EXPECT_TRUE(room.built("wall").empty());
    EXPECT_TRUE(room.level.elements.empty());
}

TEST(Timeline, RandomDelaysAreDrawnPerCellOnTheirOwnOptions) {
    // Twenty cells of one legend entry.
    BuilderRoom room(42);
    // With 59 s to wait, no cell is built in the frames run here, so all twenty stay in the
    // pending list with their options readable.
    room.start(std::string(20, 'a'), "a:wall:0:creation_time=59:creation_randomized=10");
    const auto& legend_entry = room.level.specials_types_as_dict.at(U'a').front();
    room.frame();
    // A cell's delay is fixed on the first pass that looks at it.
    std::vector<float> times;
    for (const Element& e : room.level.elements) {
        // Writing into the options shared through the legend would give the delay to all cells of
        // that letter at once.
        ASSERT_NE(e.options.get(), legend_entry.options.get()) << "each cell gets its own options";
        // The zero marks the draw as done. A later pass that still found 10 would add a second
        // delay.
        EXPECT_EQ(*e.option("creation_randomized"), "0");
        const float t = *parse_decimal(*e.option("creation_time"));
        EXPECT_GE(t, 59.0f);
        // The largest delay is 9.99 s, and 59 + 9.99 = 68.99. The extra 1e-3 allows for float
        // rounding.
        EXPECT_LE(t, 68.99f + 1e-3f);
        // A time of 63.47, for example, gives 4.47 * 100 = 447, a whole number but for rounding.
        const float hundredths = (t - 59.0f) * 100.0f;
        EXPECT_NEAR(hundredths, std::round(hundredths), 0.05f) << "steps of 0.01 s";
        times.push_back(t);
    }
    ASSERT_EQ(times.size(), 20u);
    // There are 1000 possible delays, from 0 to 9.99, so two cells may draw the same one. The test
    // asks for more than ten different times, not for twenty.
    EXPECT_GT(std::set<float>(times.begin(), times.end()).size(), 10u) << "independent draws";
    EXPECT_EQ(*legend_entry.option("creation_time"), "59");
    EXPECT_EQ(*legend_entry.option("creation_randomized"), "10");
    // Later passes keep each cell's time.
    const std::vector<Element> before = room.level.elements;
    room.frame();
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(*room.level.elements[i].option("creation_time"),
                  *before[i].option("creation_time"));
}

TEST(Timeline, RandomDelayZeroChangesNothing) {
    BuilderRoom room;
    room.start("aa", "a:wall:0:creation_time=59:creation_randomized=0");
    room.frame();
    const auto& entry = room.level.specials_types_as_dict.at(U'a').front();
    // Equal addresses show that no private copy was made: the cells still share the legend's
    // options.
    for (const Element& e : room.level.elements) EXPECT_EQ(e.options.get(), entry.options.get());
}

TEST(Timeline, TheSameSeedGivesTheSameDelays) {
    auto delays = [](std::uint64_t seed) {
        // Each call makes a new room, so the draws depend on the seed and not on what an earlier
        // room has used up.
        BuilderRoom room(seed);
        room.start("aaaa", "a:wall:0:creation_time=59:creation_randomized=10");
        room.frame();
        std::vector<std::string> out;
        for (const Element& e : room.level.elements) out.push_back(*e.option("creation_time"));
        return out;
    };
    EXPECT_EQ(delays(3), delays(3));
}

// The release rule: the builder releases a player whose start lift was not
// built in the same pass; with the lift in the pass, the lift releases it.
TEST(Timeline, ThePlayerIsReleasedUnlessItsStartLiftCameInTheSamePass) {
    struct Case {
        const char* map;
        const char* legend;
        bool did_start;
    };
    // In ps and sp both come in one pass, and their order on the map does not matter. In the last
    // two rows one of the pair waits for 1 s, which puts them in different passes, and the builder
    // releases the player whichever came first.
    const Case cases[] = {
        {"p", "", true},
        {"ps", "", false},
        {"sp", "", false},
        {"ps", "p:player:0:creation_time=1", true},  // the lift came first
        {"ps", "s:start:0:creation_time=1",
         true},  // only this pass counts: a later lift does not hold it
    };
    for (const Case& c : cases) {
        BuilderRoom room;
        room.start(c.map, c.legend);
        // These frames have to carry the clock past 1 s, or the late player of the fourth row
        // would not exist when it is looked up.
        for (int f = 0; f < 100; ++f) room.frame();
        GameObject* player = room.scene.find("Player");
        ASSERT_NE(player, nullptr) << c.map << " " << c.legend;
        EXPECT_EQ(player->get_component<PlayerMover>()->did_start, c.did_start)
            << c.map << " " << c.legend;
    }
}

TEST(Timeline, CancelMirrorBuildsAMirroredStartUnmirrored) {
    for (const bool cancel : {false, true}) {
        BuilderRoom room;
        room.level.cancel_mirror = cancel;
        // The e is the third of three cells centred on x = 0, so it stands at x = 1, and mirroring
        // turns that into -1. The mirror argument is true both times; only cancel_mirror differs.
        room.start("  e", "", true);
        room.frame();
        EXPECT_EQ(room.builder->current_level_mirror, !cancel);
        EXPECT_EQ(room.only("exit").transform().position().x, cancel ? 1.0f : -1.0f);
    }
}

TEST(Timeline, TheBackdropIsCopiedUnderTheRootAtTheStart) {
    BuilderRoom room;
    room.start("x", "");
    // No frame has run yet: unlike the map's elements, the backdrop does not wait for the first
    // pass.
    EXPECT_EQ(room.built("world").size(), 1u);
}

// Level 0 of the catalogue tells its story with timed texts, assembles its
// room and creates the player at 72 s.
class CatalogueLevel0 : public ::testing::Test {
  protected:
    void SetUp() override {
        levels = numbered_catalogue();
        level = levels.at(0);
    }
    LevelList levels;
    std::shared_ptr<LevelAbstract> level;
};

TEST_F(CatalogueLevel0, ARetryShowsTheFinalRoomInTheFirstPass) {
    BuilderRoom room;
    // The room works on its own copy of the level, and its pending list shrinks as elements are
    // built.
    room.level = *level;
    // Starting at 1000 s puts the clock past all the creation times of this level, so nothing is
    // left waiting.
    GenerateLevel& g = start_level(room.scene, room.level, false, 1000.0f, -1);
    room.builder = &g;
    room.frame();
    EXPECT_TRUE(room.level.elements.empty()) << "everything is built in the first pass";
    GameObject* player = room.scene.find("Player");
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(player->get_component<PlayerMover>()->did_start) << "the start lift releases it";
    EXPECT_EQ(room.built("start").size(), 1u);
    EXPECT_FALSE(g.to_destroy_after_time.empty()) << "the level has timed texts";
    EXPECT_TRUE(g.to_destroy_after.empty()) << "and they are all gone in the same frame";
    // All removal times lie before the start time, which is why no object is still waiting to be
    // removed.
    for (const auto& [serial, when] : g.to_destroy_after_time) EXPECT_LT(when, 1000.0f);
    room.frame();
    EXPECT_TRUE(g.level_loaded);
}

TEST_F(CatalogueLevel0, AFirstAttemptCreatesThePlayerAt72SecondsAndReleasesIt) {
    BuilderRoom room;
    room.level = *level;
    GenerateLevel& g = start_level(room.scene, room.level, false, 0.0f, -1);
    room.builder = &g;
    int frames = 0;
    // The loop stops in the frame that creates the player, so the clock read below is the creation
    // time: 72 s is met exactly in frame 288. The limit of 400 frames, or 100 s, keeps a missing
    // player from hanging the test.
    while (!room.scene.find("Player") && frames < 400) {
        room.frame(0.25);
        ++frames;
    }
    ASSERT_NE(room.scene.find("Player"), nullptr);
    EXPECT_EQ(g.loadtime, 72.0f);
    // The start lift was not built in the player's own pass, so the builder does the release.
    EXPECT_TRUE(room.scene.find("Player")->get_component<PlayerMover>()->did_start);
}

}  // namespace
}  // namespace nal

namespace nal {
namespace {

TEST(Timeline, AnAbsurdRandomDelayStaysAFiniteLaterTime) {
    test::BuilderRoom room;
    // Counted in steps of 0.01 s, this span is 200000000000, far beyond a 32-bit integer. The draw
    // must still give a time that is not before 59.
    room.start("a", "a:wall:0:creation_time=59:creation_randomized=2000000000");
    room.frame();
    ASSERT_EQ(room.level.elements.size(), 1u);
    const auto t = parse_decimal(*room.level.elements.front().option("creation_time"));
    // The time is stored as text, so it has to read back as a decimal before it can be compared.
    ASSERT_TRUE(t.has_value());
    EXPECT_GE(*t, 59.0f);
}

}  // namespace
}  // namespace nal
