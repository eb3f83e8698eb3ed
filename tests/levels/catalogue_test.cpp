// The catalogue: nine chapters in play order, every level's attributes, the
// rooms given in full, and every room a room of its own.
#include "levels/chapters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "levels/shared_rooms.h"

namespace nal {
namespace {

// The levels of every chapter in order, with the chapter index of each.
struct Listed {
    // Shared ownership keeps a level alive after all_levels() has returned and its local chapter
    // objects are gone.
    std::shared_ptr<LevelAbstract> level;
    int chapter;
};
// Flattens the chapters into one list, so that a level's index is its number in the whole
// catalogue. With chapter sizes 14, 13, 15 and so on, chapter 1 starts at 14 and chapter 2 at 27,
// and the last index is 115. Each call builds a catalogue of its own, so a test may parse or
// change these levels without disturbing another test.
std::vector<Listed> all_levels() {
    std::vector<Listed> out;
    auto chapters = make_chapters();
    for (std::size_t i = 0; i < chapters.size(); ++i)
        for (auto& level : chapters[i]->getLevels()) out.push_back({level, static_cast<int>(i)});
    return out;
}

// Counts the elements whose type equals the given text exactly. The cast turns the signed
// difference type of std::count_if into the int that the callers compare with literals.
int count_type(const std::vector<Element>& elements, const std::string& type) {
    return static_cast<int>(std::count_if(elements.begin(), elements.end(),
                                          [&](const Element& e) { return e.type == type; }));
}

// The sizes are compared as one vector, so a chapter added, dropped or moved shows up as well as a
// wrong count. They add up to 116, the number of rows in the attribute table of the next test.
// Adding a level to a chapter shifts the catalogue number of every level after it, and the numbers
// written in this file must follow.
TEST(Catalogue, ChaptersHoldTheirLevelsInOrder) {
    auto chapters = make_chapters();
    std::vector<std::size_t> sizes;
    for (auto& chapter : chapters) sizes.push_back(chapter->getLevels().size());
    // The extra parentheses keep the commas inside the braces from being read as separators of
    // macro arguments.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{14, 13, 15, 13, 16, 11, 20, 7, 7}));
    EXPECT_TRUE(PartAbstract().getLevels().empty());
    // The chapter objects are of the classes named, in that order.
    EXPECT_NE(dynamic_cast<Part0*>(chapters[0].get()), nullptr);
    // A dynamic_cast on a pointer gives null when the object is of another class, so a non-null
    // result proves the class at that place.
    EXPECT_NE(dynamic_cast<Part4*>(chapters[4].get()), nullptr);
    EXPECT_NE(dynamic_cast<Part7*>(chapters[7].get()), nullptr);
    EXPECT_NE(dynamic_cast<PartTrailer*>(chapters[8].get()), nullptr);
}

// Compares each level with one row of the table below. Many levels share the name "Level 1", so
// the failure messages carry the catalogue number instead of the name.
TEST(Catalogue, EveryLevelHasItsNameVoiceMusicAndFlags) {
    struct Attributes {
        // The number is the index in all_levels(), counted across chapters; the chapter is an
        // index too, from 0 to 8.
        int number, chapter;
        const char* name;
        const char* voice;
        const char* music;  // as the level writes it, before start-up fills gaps
        // These three flags are false in nearly all rows. The exceptions are
        // reset_counter_on_retry in 81, reset_direction in 109, and cancel_mirror in 60, 61, 62
        // and 82.
        bool reset_counter_on_retry, reset_direction, cancel_mirror;
    };
    // The first level of a chapter names a piece of music here, and most others leave it empty.
    // The later levels that name one are 104 and 111. An empty voice or music is an expected value
    // and is compared like any other.
    const std::vector<Attributes> expected = {
        {0, 0, "Level 0", "Level0", "Learn", false, false, false},
        {1, 0, "Level 1", "Level1", "", false, false, false},
        {2, 0, "Level 1", "", "", false, false, false},
        {3, 0, "Level 1", "", "", false, false, false},
        {4, 0, "Level 1", "Level4", "", false, false, false},
        {5, 0, "Level 1", "", "", false, false, false},
        {6, 0, "Level 1", "Level6", "", false, false, false},
        {7, 0, "Level 1", "", "", false, false, false},
        {8, 0, "Level 1", "", "", false, false, false},
        {9, 0, "Level 1", "", "", false, false, false},
        {10, 0, "Level 1", "Level10", "", false, false, false},
        {11, 0, "Level 1", "", "", false, false, false},
        {12, 0, "Level 1", "Level11", "", false, false, false},
        {13, 0, "Level 1", "", "", false, false, false},
        {14, 1, "Level 1", "", "Valse", false, false, false},
        {15, 1, "Level 1", "P1L0", "", false, false, false},
        {16, 1, "Level 1", "", "", false, false, false},
        {17, 1, "Level 2", "P1L3", "", false, false, false},
        {18, 1, "Level 1", "", "", false, false, false},
        {19, 1, "Level 1", "", "", false, false, false},
        {20, 1, "Level 2", "", "", false, false, false},
        {21, 1, "Level 6", "P1L9", "", false, false, false},
        {22, 1, "Level 3", "", "", false, false, false},
        {23, 1, "Level 3", "P1L6", "", false, false, false},
        {24, 1, "Level 3", "", "", false, false, false},
        {25, 1, "Level 6", "P1L11", "", false, false, false},
        {26, 1, "Level 6", "P1L12", "", false, false, false},
        {27, 2, "Level 0", "P2L0", "Original", false, false, false},
        {28, 2, "Level 1", "", "", false, false, false},
        {29, 2, "Level 1", "", "", false, false, false},
        {30, 2, "Level 1", "P2L3", "", false, false, false},
        {31, 2, "Level 1", "P2L4", "", false, false, false},
        {32, 2, "Level 1", "", "", false, false, false},
        {33, 2, "Level 1", "P2L6", "", false, false, false},
        {34, 2, "Level 1", "", "", false, false, false},
        {35, 2, "Level 1", "", "", false, false, false},
        {36, 2, "Level 1", "", "", false, false, false},
        {37, 2, "Level 1", "P2L10", "", false, false, false},
        {38, 2, "Level 1", "", "", false, false, false},
        {39, 2, "Level 1", "", "", false, false, false},
        {40, 2, "Level 1", "", "", false, false, false},
        {41, 2, "Level 1", "", "", false, false, false},
        {42, 3, "Level 0", "P3L1", "Suspens", false, false, false},
        {43, 3, "Level 1", "", "", false, false, false},
        {44, 3, "Level 6", "P3L2", "", false, false, false},
        {45, 3, "Level 6", "", "", false, false, false},
        {46, 3, "Level 1", "P3L4", "", false, false, false},
        {47, 3, "Level 1", "", "", false, false, false},
        {48, 3, "Level 1", "", "", false, false, false},
        {49, 3, "Level 1", "P3L7", "", false, false, false},
        {50, 3, "Level 6", "", "", false, false, false},
        {51, 3, "Level 1", "", "", false, false, false},
        {52, 3, "Level 1", "P3L10", "", false, false, false},
        {53, 3, "Level 1", "", "", false, false, false},
        {54, 3, "Level 1", "P3L12", "", false, false, false},
        {55, 4, "Level 0", "P4L0", "Practice", false, false, false},
        {56, 4, "Level 1", "", "", false, false, false},
        {57, 4, "Level 1", "P4L2", "", false, false, false},
        {58, 4, "Level 1", "", "", false, false, false},
        {59, 4, "Level 1", "", "", false, false, false},
        {60, 4, "Level 1", "DeathDefinition", "", false, false, true},
        {61, 4, "Level 1", "DeathDefinition2", "", false, false, true},
        {62, 4, "Level 1", "DeathDefinition3", "", false, false, true},
        {63, 4, "Level 1", "", "", false, false, false},
        {64, 4, "Level 1", "", "", false, false, false},
        {65, 4, "Level 1", "P4L8", "", false, false, false},
        {66, 4, "Level 1", "", "", false, false, false},
        {67, 4, "Level 1", "", "", false, false, false},
        {68, 4, "Level 1", "P4L11", "", false, false, false},
        {69, 4, "Level 0", "P4L12", "", false, false, false},
        {70, 4, "Level 0", "", "", false, false, false},
        {71, 5, "Level 1", "P5L0", "Reflexion", false, false, false},
        {72, 5, "Level 1", "P5L1", "", false, false, false},
        {73, 5, "Level 1", "P5L2", "", false, false, false},
        {74, 5, "Level 1", "", "", false, false, false},
        {75, 5, "Level 1", "P5L4", "", false, false, false},
        {76, 5, "Level 1", "P5L5", "", false, false, false},
        {77, 5, "Level 1", "", "", false, false, false},
        {78, 5, "Level 1", "", "", false, false, false},
        {79, 5, "Level 1", "", "", false, false, false},
        {80, 5, "Level 1", "", "", false, false, false},
        {81, 5, "Level 1", "P5L10", "", true, false, false},
        {82, 6, "Level 0", "P6L0", "New Cycle", false, false, true},
        {83, 6, "Level 1", "P6L1", "", false, false, false},
        {84, 6, "Level 1", "", "", false, false, false},
        {85, 6, "Level 1", "P6L3", "", false, false, false},
        {86, 6, "Level 1", "P6L4", "", false, false, false},
        {87, 6, "Level 1", "", "", false, false, false},
        {88, 6, "Level 1", "", "", false, false, false},
        {89, 6, "Level 1", "P6L7", "", false, false, false},
        {90, 6, "Level 1", "P6L8", "", false, false, false},
        {91, 6, "Level 1", "", "", false, false, false},
        {92, 6, "Level 1", "", "", false, false, false},
        {93, 6, "Level 1", "P6L11", "", false, false, false},
        {94, 6, "Level 1", "P6L12", "", false, false, false},
        {95, 6, "Level 1", "", "", false, false, false},
        {96, 6, "Level 1", "P6L14", "", false, false, false},
        {97, 6, "Level 1", "", "", false, false, false},
        {98, 6, "Level 6", "P6L16", "", false, false, false},
        {99, 6, "Level 1", "", "", false, false, false},
        {100, 6, "Level 1", "", "", false, false, false},
        {101, 6, "Level 1", "P6L19", "", false, false, false},
        {102, 7, "Level 1", "P7L0", "Run", false, false, false},
        {103, 7, "Level 0", "P7L1", "", false, false, false},
        {104, 7, "Level 0", "P7L2", "NAL", false, false, false},
        {105, 7, "Level 0", "P7L3", "", false, false, false},
        {106, 7, "Level 0", "", "", false, false, false},
        {107, 7, "Level 0", "", "", false, false, false},
        {108, 7, "Level 0", "", "", false, false, false},
        {109, 8, "Level 1", "trailer", "Learn", false, true, false},
        {110, 8, "Level 0", "P7L1", "", false, false, false},
        {111, 8, "Level 0", "P7L2", "Learn", false, false, false},
        {112, 8, "Level 0", "P7L3", "", false, false, false},
        {113, 8, "Level 0", "", "", false, false, false},
        {114, 8, "Level 0", "", "", false, false, false},
        {115, 8, "Level 0", "", "", false, false, false},
    };
    const std::vector<Listed> levels = all_levels();
    // This has to stop the test on a mismatch, because the loop below uses the table's numbers, up
    // to 115, as indices into the list.
    ASSERT_EQ(levels.size(), expected.size());
    for (const Attributes& a : expected) {
        // The level is looked up by the row's own number and not by the position of the row, so
        // each row stands on its own.
        const LevelAbstract& l = *levels[static_cast<std::size_t>(a.number)].level;
        EXPECT_EQ(levels[static_cast<std::size_t>(a.number)].chapter, a.chapter) << a.number;
        EXPECT_EQ(l.name, a.name) << a.number;
        EXPECT_EQ(l.voice, a.voice) << a.number;
        EXPECT_EQ(l.music, a.music) << a.number;
        EXPECT_EQ(l.reset_counter_on_retry, a.reset_counter_on_retry) << a.number;
        EXPECT_EQ(l.reset_direction, a.reset_direction) << a.number;
        EXPECT_EQ(l.cancel_mirror, a.cancel_mirror) << a.number;
        // The catalogue never numbers its levels; start-up does.
        EXPECT_EQ(l.level_no, -1) << a.number;
        EXPECT_EQ(l.part_no, -1) << a.number;
    }
}

// Calls single level methods of a chapter and compares their results with the list. Each call
// makes new objects, so texts are compared and not pointers.
TEST(Catalogue, MethodsMatchTheirPlaceInTheList) {
    // The named methods make the same rooms as their chapter lists.
    Part4 part4;
    // Indices into this list count from the start of the chapter. Chapter 4 starts at catalogue
    // number 55, so listed[5] is level 60 and listed[15] is level 70.
    const LevelList listed = part4.getLevels();
    EXPECT_EQ(part4.getLevel5_a()->level, listed[5]->level);
    // The second and third variants are told apart by their voices, which the attribute table
    // gives to levels 61 and 62.
    EXPECT_EQ(part4.getLevel5_b()->voice, "DeathDefinition2");
    EXPECT_EQ(part4.getLevel5_c()->voice, "DeathDefinition3");
    // The three variants of level 5 take places 5, 6 and 7, which pushes the later levels back by
    // two: level 13 sits at index 15.
    EXPECT_EQ(part4.getLevel13()->level, listed[15]->level);
    EXPECT_EQ(Part0().getLevel0()->specials_types, all_levels()[0].level->specials_types);
    // The trailer starts at catalogue number 109, so its level 6 is number 115.
    EXPECT_EQ(PartTrailer().getLevel6()->level, all_levels()[115].level->level);
}

// Guards the independence of two lists from the same chapter object. Parsing writes its results
// into the level, so a cached or shared level would carry them from one user to the next.
TEST(Catalogue, EachCallMakesFreshLevels) {
    Part1 part;
    const LevelList first = part.getLevels();
    const LevelList second = part.getLevels();
    // The loop indexes both lists with one counter, so the sizes must agree before it runs.
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_NE(first[i].get(), second[i].get());
    // Parsing fills the elements of this level alone. If both lists held the same object, the
    // check below would find elements in the second one.
    first[2]->parseLevel();
    EXPECT_TRUE(second[2]->elements.empty());
}

// Runs the parser over the whole catalogue, so a malformed map or legend in one of the levels
// fails here with that level's label.
TEST(Catalogue, EveryLevelParses) {
    for (const Listed& listed : all_levels()) {
        // A const Listed makes the pointer const but not the level it points to, so the level can
        // still be parsed.
        LevelAbstract& level = *listed.level;
        EXPECT_NO_THROW(level.parseLevel()) << level.label();
        // Not throwing is not enough: an empty map parses without an error and yields no elements,
        // so the result is checked as well.
        EXPECT_FALSE(level.elements.empty()) << level.label();
    }
}

// Pins the measurements of selected rooms, so that a row, a column or a legend line lost from the
// text is noticed even when the room still parses.
TEST(Catalogue, RoomsGivenInFullHaveTheirSizesAndLegends) {
    struct Full {
        int number;
        // Rows are compared with the level's y and width with its x. The width is that of the
        // longest row in characters, and a line break at the end of the map adds one empty row.
        int rows, width;
        std::size_t legend_lines;  // lines written, each ending in a line break
    };
    const std::vector<Full> cases = {
        {0, 15, 77, 28},  {16, 7, 21, 15}, {47, 9, 19, 14}, {49, 9, 17, 6},
        {51, 14, 18, 20}, {60, 16, 29, 2}, {81, 9, 18, 13}, {108, 1, 1, 2},
    };
    const std::vector<Listed> levels = all_levels();
    for (const Full& c : cases) {
        LevelAbstract& level = *levels[static_cast<std::size_t>(c.number)].level;
        // The sizes x and y are 0 until a level has been parsed.
        level.parseLevel();
        EXPECT_EQ(level.y, c.rows) << c.number;
        EXPECT_EQ(level.x, c.width) << c.number;
        EXPECT_EQ(static_cast<std::size_t>(
                      std::count(level.specials_types.begin(), level.specials_types.end(), '\n')),
                  c.legend_lines)
            << c.number;
        // The count above is one of line breaks. It equals the number of lines only if the last
        // line ends in a break too, which this checks.
        EXPECT_EQ(level.specials_types.back(), '\n') << c.number;
    }
}

// Compares the opening level's legend byte for byte. The order of the lines is part of the check,
// because several lines for one character make their elements in line order.
TEST(Catalogue, OpeningLevelLegendIsAssembledToItsText) {
    // The character "p" has six lines here, a player and five texts, so a single "p" in the map
    // yields six elements in one cell. The text has 28 lines in all, as the size test above
    // expects for level 0.
    const std::string expected =
        "B:wall_bottom:0:creation_time=53:creation_randomized=5\n"
        "L:wall_left:0:creation_time=59:creation_randomized=10\n"
        "R:wall_right:0:creation_time=59:creation_randomized=10\n"
        "T:wall_top:0:creation_time=59:creation_randomized=10\n"
        "x:wall:0:creation_time=59:creation_randomized=10\n"
        "i:indicator:0:creation_time=59:creation_randomized=10\n"
        "d:door:0:creation_time=59:creation_randomized=10\n"
        "j:indicator:1:creation_time=59:creation_randomized=10\n"
        "b:door:1:creation_time=59:creation_randomized=10\n"
        "e:exit:0:creation_time=60\n"
        "?:wall_lb:0:creation_time=60.8\n"
        "(:wall_lt:0:creation_time=62.2\n"
        "):wall_rt:0:creation_time=63\n"
        "/:wall_rb:0:creation_time=63.8\n"
        "p:player:0:creation_time=72\n"
        "P:button:0,1:creation_time=35:delay_before=28:delay_after=100000\n"
        "c:cube:0:creation_time=72\n"
        "t:text:0:creation_time=72:text=welcome_nal\n"
        "w:text:0:creation_time=1:destroy_time=53:animated=1:text=report_1_a\n"
        "z:text:0:creation_time=14:destroy_time=53:animated=1:text=report_1_b\n"
        "r:text:0:creation_time=22:destroy_time=53:animated=1:text=report_1_c\n"
        "y:text:0:creation_time=40:destroy_time=53:animated=1:text=report_1_d\n"
        "m:text:0:creation_time=45:destroy_time=53:animated=1:text=report_1_e\n"
        "p:text:0:creation_time=2:destroy_time=10:animated=1:text=use_headphones\n"
        "p:text:0:creation_time=12:destroy_time=20:animated=1:text=game_by_ferol\n"
        "p:text:0:creation_time=22:destroy_time=30:animated=1:text=music_by_ulmet\n"
        "p:text:0:creation_time=32:destroy_time=40:animated=1:text=with_keltra\n"
        "p:text:0:creation_time=42:destroy_time=72:animated=1:text=$ N.A.L. >\n";
    const std::vector<Listed> levels = all_levels();
    LevelAbstract& level = *levels[0].level;
    // The legend is compared as the level holds it before parsing.
    EXPECT_EQ(level.specials_types, expected);
    level.parseLevel();
    // Half sizes 38 and 7 put the player in the middle of the map.
    std::vector<std::pair<int, int>> player;
    // Collects the position of every player, so that the comparison below fails on a second player
    // as well as on a misplaced one.
    for (const Element& e : level.elements)
        if (e.type == "player") player.emplace_back(e.x, e.y);
    EXPECT_EQ(player, (std::vector<std::pair<int, int>>{{0, 0}}));
    // The player's cell also holds the five timed credits.
    int texts_in_middle = 0;
    // Texts that belong to other characters, such as "t" or "w", stand in other cells and are left
    // out by the position test.
    for (const Element& e : level.elements)
        if (e.type == "text" && e.x == 0 && e.y == 0) ++texts_in_middle;
    EXPECT_EQ(texts_in_middle, 5);
}

// Spot checks of single cells. They catch a map that has kept its size but whose contents have
// shifted, and a legend whose character has gained or lost a meaning.
TEST(Catalogue, CellsOfTheRoomsGivenInFull) {
    const std::vector<Listed> levels = all_levels();
    // Returns the types found in one cell, in the order the parser made them; the result is empty
    // when nothing stands there.
    const auto types_at = [&](int number, int x, int y) {
        LevelAbstract& level = *levels[static_cast<std::size_t>(number)].level;
        // Several cells of one level may be asked for, as with 16 and 51. Parsing again is
        // harmless because each parse rebuilds the elements from the start.
        level.parseLevel();
        std::vector<std::string> types;
        for (const Element& e : level.elements)
            if (e.x == x && e.y == y) types.push_back(e.type);
        return types;
    };
    struct Cell {
        // Positions count from the middle of the map: x is the column minus half the width, y is
        // half the height minus the row, with halves rounded down. Level 16 has 7 rows and width
        // 21, so the halves are 3 and 10, and the cell at -9, -1 is column 1 of row 4, both
        // counted from 0.
        int number, x, y;
        // The order matters: it is the order of the legend lines for the character in that cell.
        std::vector<std::string> types;
    };
    const std::vector<Cell> cells = {
        {16, -2, -1, {"indicator"}},  // "R" of circuit 1, not the extended wall
        {16, -9, -1, {"start"}},
        {47, 1, 0, {"text", "text", "text", "text"}},  // four log texts follow one another
        {49, -1, -2, {"button", "wall"}},              // cell "1": a wall until 8 s, then a button
        {51, -1, 5, {"door", "antigravity"}},          // "o": door and field in one cell
        {51, 4, 2, {"antigravity", "cube"}},           // "=": a field holding a cube
        {60, 0, -1, {"lava"}},
        {81, -9, -1, {"wall_complete_left"}},
        {108, 0, 0, {"text", "text"}},
    };
    for (const Cell& c : cells)
        EXPECT_EQ(types_at(c.number, c.x, c.y), c.types)
            << "level " << c.number << " at " << c.x << "," << c.y;
}

// Number 108 closes chapter 7; the seven levels after it belong to the trailer.
TEST(Catalogue, LastLevelIsTwoTextsInOneCell) {
    const std::vector<Listed> levels = all_levels();
    LevelAbstract& level = *levels[108].level;
    level.parseLevel();
    // The two checks below index the elements, so a wrong count must end the test here.
    ASSERT_EQ(level.elements.size(), 2u);
    EXPECT_EQ(*level.elements[0].option("text"), "the_end");
    EXPECT_EQ(*level.elements[1].option("text"), "thanks_for_playing");
    // With no player and no exit this level is exempt from the start lift rule checked at the end
    // of the file.
    EXPECT_EQ(count_type(level.elements, "player"), 0);
    EXPECT_EQ(count_type(level.elements, "exit"), 0);
}

// Only the map and the legend have to match. Other attributes may differ: 104 and 111 share a
// room, but their music is "NAL" and "Learn".
TEST(Catalogue, TrailerRepeatsRoomsOfTheLastChapter) {
    const std::vector<Listed> levels = all_levels();
    // Together with the next line this ties both 115 and 108 to the same shared map constant.
    EXPECT_EQ(levels[115].level->level, kTheEndMap);
    EXPECT_EQ(levels[115].level->level, levels[108].level->level);
    EXPECT_EQ(levels[115].level->specials_types, levels[108].level->specials_types);
    EXPECT_EQ(levels[111].level->level, levels[104].level->level);
    EXPECT_EQ(levels[111].level->specials_types, levels[104].level->specials_types);
}

// Every room is a room of its own, except where the catalogue repeats one
// (the trailer's 111 is 104, its 115 is 108); every room with an exit starts
// the player on a start lift.
TEST(Catalogue, EveryRoomIsItsOwnAndStartsThePlayerOnALift) {
    const std::vector<Listed> levels = all_levels();
    // Each pair holds the lower number first, because the loop below walks upwards and meets the
    // original before its repeat.
    const std::set<std::pair<std::int32_t, std::int32_t>> repeats = {{104, 111}, {108, 115}};
    // Maps a room, taken as its map text and legend together, to the first level that uses it. Two
    // levels may share a map if their legends differ.
    std::map<std::pair<std::string, std::string>, std::int32_t> seen;
    for (std::int32_t n = 0; n < static_cast<std::int32_t>(levels.size()); ++n) {
        LevelAbstract& level = *levels[static_cast<std::size_t>(n)].level;
        // When the key is already present, emplace leaves the stored entry alone, so it->second is
        // still the number of the first level with this room. For n = 111 it is 104, and the pair
        // {104, 111} is found among the permitted repeats.
        const auto [it, fresh] = seen.emplace(std::make_pair(level.level, level.specials_types), n);
        if (!fresh) {
            EXPECT_TRUE(repeats.count({it->second, n}))
                << "level " << n << " repeats level " << it->second;
        }
        level.parseLevel();
        // Rooms without an exit, such as the closing texts of 108, need neither a player nor a
        // start.
        if (count_type(level.elements, "exit") == 0) continue;
        EXPECT_EQ(count_type(level.elements, "player"), 1) << "level " << n;
        // One start is the minimum; a room may have more.
        EXPECT_GE(count_type(level.elements, "start"), 1) << "level " << n;
    }
}

}  // namespace
}  // namespace nal
