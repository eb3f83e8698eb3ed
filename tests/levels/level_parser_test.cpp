// Reading level text: the legend, the map, positions from the middle of the
// map, shared legend lists, and the built-in characters.
#include "levels/level_abstract.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace nal {
namespace {

// Builds a level from text without parsing it, so the caller still has to call parseLevel() or
// getLevel(). With no legend given, only the built-in characters have a meaning.
LevelAbstract make(const std::string& map, const std::string& legend = "") {
    LevelAbstract level(false);
    level.name = "test";
    level.level = map;
    level.specials_types = legend;
    return level;
}

// type, x, y of every element, in order.
using Placed = std::tuple<std::string, int, int>;
// Reduces elements to what the map decides, leaving out circuits and options. The order is kept,
// so comparing two lists also compares the order in which the elements were made.
std::vector<Placed> placed(const std::vector<Element>& elements) {
    std::vector<Placed> out;
    for (const Element& e : elements) out.emplace_back(e.type, e.x, e.y);
    return out;
}

// The catalogue and the error messages build on these values: a level_no of -1 marks a level that
// has not been numbered yet, and the sizes and lists stay empty until a parse.
TEST(LevelDefaults, ConstructorSetsTheDocumentedDefaults) {
    const LevelAbstract level(false);
    EXPECT_EQ(level.name, "");
    EXPECT_EQ(level.level, "");
    EXPECT_EQ(level.voice, "");
    EXPECT_EQ(level.level_no, -1);
    EXPECT_EQ(level.part_no, -1);
    EXPECT_EQ(level.music, "");
    EXPECT_FALSE(level.reset_counter_on_retry);
    EXPECT_FALSE(level.reset_direction);
    EXPECT_FALSE(level.cancel_mirror);
    EXPECT_EQ(level.specials_types, "");
    EXPECT_EQ(level.x, 0);
    EXPECT_EQ(level.y, 0);
    EXPECT_TRUE(level.elements.empty());
    EXPECT_TRUE(level.specials_types_as_dict.empty());
}

// These meanings apply where a legend does not define the character itself. The colon is special:
// it separates the fields of a legend line, and a line starting with one is refused for having no
// character, so a legend cannot redefine it.
TEST(LevelDefaults, BuiltInTableHasItsNineteenCharactersInOrder) {
    const CharacterTable expected = {
        {U'p', "player"},
        {U'\u2022', "sphere"},
        {U'+', "cube"},
        {U'*', "redsphere"},
        {U'-', "redcube"},
        {U'x', "wall"},
        {U'B', "wall_bottom"},
        {U'T', "wall_top"},
        {U'L', "wall_complete_left"},
        {U'R', "wall_complete_right"},
        {U'(', "wall_lt"},
        {U')', "wall_rt"},
        {U'/', "wall_rb"},
        {U':', "wall_lb"},
        {U's', "start"},
        {U'e', "exit"},
        {U'l', "lava"},
        {U'w', "water"},
        {U'j', "multijump"},
    };
    EXPECT_EQ(LevelAbstract(false).types, expected);
}

// A level held in code: init() runs its override.
class CodedLevel : public LevelAbstract {
  public:
    // init() is called from this constructor's body, where the object is already a CodedLevel. A
    // virtual call made from the base constructor would not reach the override.
    CodedLevel() : LevelAbstract(false) { init(); }
    // Sets only the texts; turning them into elements is left to the parse.
    void initLevel() override {
        name = "coded";
        level = "p";
    }
};

TEST(LevelDefaults, InitRunsTheSubclassDefinition) {
    CodedLevel level;
    EXPECT_EQ(level.getName(), "coded");
    // No parseLevel() comes before this, so getLevel() has to parse the text itself.
    EXPECT_EQ(placed(level.getLevel()), (std::vector<Placed>{{"player", 0, 0}}));
}

TEST(LevelMap, WorkedExamplePlacesCellsFromTheMiddle) {
    // Five rows are written and the final line break adds an empty sixth. The longest row has 17
    // characters, so the halves are 8 for x and 3 for y. The player is at column 1 of row 2, which
    // gives x = 1 - 8 = -7 and y = 3 - 2 = 1. Besides the 13 in row 0, "T" stands twice in row 3.
    LevelAbstract level = make(
        " TTTTTTTTTTTTT\n        t     \n p            \nTs xxxxxxxxxxxe T\nB  BBBBBBBBBBBBBB\n");
    level.parseLevel();
    EXPECT_EQ(level.y, 6);
    EXPECT_EQ(level.x, 17);
    const std::vector<Placed> all = placed(level.elements);
    auto has = [&](const Placed& p) { return std::find(all.begin(), all.end(), p) != all.end(); };
    EXPECT_TRUE(has({"player", -7, 1}));
    EXPECT_TRUE(has({"start", -7, 0}));
    EXPECT_TRUE(has({"exit", 6, 0}));
    EXPECT_TRUE(has({"wall_bottom", -8, -1}));
    // "t" is in neither table: an empty cell. Row 0 starts with 13 tops.
    EXPECT_EQ(std::count_if(all.begin(), all.end(),
                            [](const Placed& p) { return std::get<0>(p) == "wall_top"; }),
              13 + 2);
    // Row 0 begins with a space, so the first element comes from column 1: x is 1 - 8 = -7 and y
    // is 3 - 0 = 3.
    EXPECT_EQ(all.front(), (Placed{"wall_top", -7, 3}));
}

// Covers how rows are split and measured, where rounding of the halves shows, and in which order
// the elements come out.
TEST(LevelMap, SizesAndPositionsFollowTheRowsAsSplit) {
    struct Case {
        const char* what;
        std::string map;
        int width, height;
        std::vector<Placed> elements;
    };
    // Halves are rounded down, so widths 16 and 17 both give 8, and their last columns, 15 and 16,
    // land on 7 and 8. Short rows keep their left edge: in "x\n\nxxx" the lone wall of the first
    // row stands at -1, right above the first wall of the last row, and is not centred in its own
    // row.
    const std::vector<Case> cases = {
        {"a final line break adds an empty row", " p\n", 2, 2, {{"player", 0, 1}}},
        {"without it the map is one row", " p", 2, 1, {{"player", 0, 0}}},
        {"width 17 halves to 8", std::string(16, ' ') + "p", 17, 1, {{"player", 8, 0}}},
        {"width 16 also halves to 8", std::string(15, ' ') + "p", 16, 1, {{"player", 7, 0}}},
        {"height 15 halves to 7", "p" + std::string(14, '\n'), 1, 15, {{"player", 0, 7}}},
        {"the empty map is one empty row", "", 0, 1, {}},
        {"rows of different lengths are not padded",
         "x\n\nxxx",
         3,
         3,
         {{"wall", -1, 1}, {"wall", -1, -1}, {"wall", 0, -1}, {"wall", 1, -1}}},
        {"order is row by row, left to right",
         "ep\nsx",
         2,
         2,
         {{"exit", -1, 1}, {"player", 0, 1}, {"start", -1, 0}, {"wall", 0, 0}}},
        {"the bullet is one character",
         "\u2022\u2022+",
         3,
         1,
         {{"sphere", -1, 0}, {"sphere", 0, 0}, {"cube", 1, 0}}},
        {"unknown characters make nothing", "?a \u00b0", 4, 1, {}},
    };
    for (const Case& c : cases) {
        LevelAbstract level = make(c.map);
        level.parseLevel();
        EXPECT_EQ(level.x, c.width) << c.what;
        EXPECT_EQ(level.y, c.height) << c.what;
        // Compares the whole list, so an element too many fails as surely as a missing one.
        EXPECT_EQ(placed(level.elements), c.elements) << c.what;
    }
}

// A legend line is split at colons into character, type, circuits and options. These cases cover
// the forms that are accepted; the refused ones are in the format error tests.
TEST(LevelLegend, LinesGiveTypesCircuitsAndOptions) {
    struct Case {
        const char* what;
        std::string legend;
        std::vector<std::string> types;
        std::vector<std::int32_t> circuits;  // of the first element
        OptionMap options;                   // of the first element
    };
    // Leaving out the circuits field, as in "b:button", is allowed, while writing it empty is an
    // error. In "text=a=b=c" the value is the piece between the first two equals signs, "a". The
    // smallest circuit number is written as -2147483647 - 1 because 2147483648 does not fit in an
    // int.
    const std::vector<Case> cases = {
        {"full line",
         "b:button:0,1:delay_before=0.2:delay_after=100000\n",
         {"button"},
         {0, 1},
         {{"delay_before", "0.2"}, {"delay_after", "100000"}}},
        {"two fields: no circuits, no options", "b:button", {"button"}, {}, {}},
        {"one field is ignored", "b\nb:door:3", {"door"}, {3}, {}},
        {"field 0 counts only its first character", "bq:door:2", {"door"}, {2}, {}},
        {"a second = ends the value", "b:text:0:text=a=b=c", {"text"}, {0}, {{"text", "a"}}},
        {"an empty value is a value", "b:text:0:logger=", {"text"}, {0}, {{"logger", ""}}},
        {"type is taken as written", "b: door :7", {" door "}, {7}, {}},
        {"negative and signed circuits",
         "b:and:-1,+2,2147483647,-2147483648",
         {"and"},
         {-1, 2, 2147483647, -2147483647 - 1},
         {}},
        {"blank lines fall out", "\n\nb:door:1\n\n", {"door"}, {1}, {}},
        {"two lines for one character stay in line order",
         "b:antigravity:2:rotation=2\nb:cube:0",
         {"antigravity", "cube"},
         {2},
         {{"rotation", "2"}}},
        {"the space may be defined", " :invisible_exit:0", {"invisible_exit"}, {0}, {}},
        {"a character outside ASCII", "\u00b0:door:4", {"door"}, {4}, {}},
    };
    for (const Case& c : cases) {
        // The map holds every character a legend above names.
        LevelAbstract level = make("b \u00b0", c.legend);
        level.parseLevel();
        std::vector<std::string> types;
        for (const Element& e : level.elements) types.push_back(e.type);
        EXPECT_EQ(types, c.types) << c.what;
        // The checks below look at the first element, so there has to be one.
        ASSERT_FALSE(level.elements.empty()) << c.what;
        // Circuits and options are held through pointers; dereferencing compares the contents.
        EXPECT_EQ(*level.elements[0].circuits, c.circuits) << c.what;
        EXPECT_EQ(*level.elements[0].options, c.options) << c.what;
    }
}

// Elements from one legend line point to the same circuit and option lists, which saves a copy per
// cell. Code that changes an element must first give it lists of its own, or the change would
// reach the other cells and the legend entry.
TEST(LevelLegend, CellsOfOneEntryShareItsListsAndBuiltInsOwnTheirs) {
    LevelAbstract with_legend = make("xxx", "x:wall:0");
    with_legend.parseLevel();
    ASSERT_EQ(with_legend.elements.size(), 3u);
    for (const Element& e : with_legend.elements) {
        EXPECT_EQ(*e.circuits, CircuitList{0});
        // Without the dereference this compares the pointers, so it proves that the object is
        // shared and not merely equal.
        EXPECT_EQ(e.circuits, with_legend.elements[0].circuits);
        EXPECT_EQ(e.options, with_legend.elements[0].options);
    }
    // The cells share the legend entry's own objects.
    EXPECT_EQ(with_legend.elements[0].circuits,
              with_legend.specials_types_as_dict.at(U'x')[0].circuits);

    // Giving one cell its own options leaves the others alone.
    with_legend.elements[1].own_options()["creation_time"] = "61";
    EXPECT_FALSE(with_legend.elements[0].has_option("creation_time"));
    EXPECT_EQ(*with_legend.elements[1].option("creation_time"), "61");

    // With no legend entry to share, a built-in character gives each cell lists of its own. They
    // are empty but never null here, so they can be read without a check.
    LevelAbstract built_in = make("xx");
    built_in.parseLevel();
    ASSERT_EQ(built_in.elements.size(), 2u);
    EXPECT_TRUE(built_in.elements[0].circuits->empty());
    EXPECT_TRUE(built_in.elements[0].options->empty());
    EXPECT_NE(built_in.elements[0].circuits, built_in.elements[1].circuits);
    EXPECT_NE(built_in.elements[0].options, built_in.elements[1].options);
}

// A legend entry replaces the built-in meaning and does not add to it. The player here comes from
// the line "p:player:0"; with only the two text lines, "p" would no longer make a player.
TEST(LevelLegend, EntriesOverrideBuiltInCharacters) {
    // "R" becomes an indicator, "p" three things; "T" keeps its meaning.
    LevelAbstract level =
        make("RpT", "R:indicator:1\np:player:0\np:text:0:text=a\np:text:0:text=b");
    level.parseLevel();
    EXPECT_EQ(placed(level.elements), (std::vector<Placed>{{"indicator", -1, 0},
                                                           {"player", 0, 0},
                                                           {"text", 0, 0},
                                                           {"text", 0, 0},
                                                           {"wall_top", 1, 0}}));
    // Index 3 is the second text, after the indicator, the player and the first text, so the lines
    // of "p" were applied in order.
    EXPECT_EQ(*level.elements[3].option("text"), "b");
}

// The map is 4 wide, but its second row holds one character. The three cells missing there get no
// invisible_exit, because short rows are not filled up with spaces.
TEST(LevelLegend, DefinedSpacesOnlyCountWhereWritten) {
    LevelAbstract level = make("x  x\nx", " :invisible_exit:0:creation_time=20");
    level.parseLevel();
    EXPECT_EQ(placed(level.elements), (std::vector<Placed>{{"wall", -2, 1},
                                                           {"invisible_exit", -1, 1},
                                                           {"invisible_exit", 0, 1},
                                                           {"wall", 1, 1},
                                                           {"wall", -2, 0}}));
}

// Legend entries that no cell uses are no error. They stay in the dictionary, which has two
// entries here although the map made only the player.
TEST(LevelLegend, EntriesWhoseCharacterIsNotInTheMapMakeNothing) {
    LevelAbstract level = make("p", "L:wall_left:0\nR:wall_right:0");
    level.parseLevel();
    EXPECT_EQ(placed(level.elements), (std::vector<Placed>{{"player", 0, 0}}));
    EXPECT_EQ(level.specials_types_as_dict.size(), 2u);
}

// Each parse must clear the earlier results first. If it only appended, a second parse would
// double the elements and the legend entries.
TEST(LevelParse, ParsingAgainStartsFromScratch) {
    LevelAbstract level = make("b b\n p", "b:button:0,1:delay_before=0.2\nb:wall:0");
    level.parseLevel();
    const std::vector<Placed> first = placed(level.elements);
    // The character "b" has two legend lines, so this is 2; a parse that kept the old dictionary
    // entries would make it 4.
    const std::size_t legend_entries = level.specials_types_as_dict.at(U'b').size();
    // The builder consumes the list; a new parse rebuilds it whole.
    level.elements.erase(level.elements.begin());
    // The returned reference is to the level's own element list, filled by a new parse that also
    // brings back the erased element.
    std::vector<Element>& again = level.getLevel();
    EXPECT_EQ(placed(again), first);
    EXPECT_EQ(level.specials_types_as_dict.at(U'b').size(), legend_entries);
    // Two cells of "b" with two elements each and one player make five.
    EXPECT_EQ(first.size(), 5u);

    // A changed text replaces the previous results.
    level.level = "p";
    // With the legend emptied, the dictionary must become empty as well, and the size must shrink
    // from 3 by 2 to 1 by 1.
    level.specials_types = "";
    level.parseLevel();
    EXPECT_EQ(placed(level.elements), (std::vector<Placed>{{"player", 0, 0}}));
    EXPECT_TRUE(level.specials_types_as_dict.empty());
    EXPECT_EQ(level.x, 1);
    EXPECT_EQ(level.y, 1);
}

}  // namespace
}  // namespace nal
