#pragma once
// Level definitions: one level is two texts, a character map and a legend.
//
// The map is a grid of characters, row 0 at the top; each character is one
// cell. The legend is one entry per line, "c:type[:circuits[:key=value...]]",
// giving map characters an element type, circuit numbers and options; a
// character named on several lines makes several elements in each of its
// cells, in line order. Characters the legend does not name fall back to the
// built-in table (p player, x wall, s start, e exit, ...); anything else is an
// empty cell. parseLevel turns the two texts into a flat, ordered list of
// Element records with positions relative to the middle of the map.
//
// Both texts are UTF-8 in our sources and are read as Unicode code points, so
// "•" is one cell and column numbers count characters, not bytes. Text the
// format cannot mean (a circuit that is not a 32-bit integer, an option
// without "=", a key given twice on one line, a line without a character,
// invalid UTF-8, absurd sizes) is a content bug: parseLevel throws
// LevelFormatError naming the level, the line and the column.
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "levels/element.h"

namespace nal {

// Which of the two texts of a level an error points into.
enum class LevelTextPart { map, legend };

class LevelFormatError : public std::runtime_error {
  public:
    // line and column are 1-based; column counts characters.
    LevelFormatError(std::string level_label, LevelTextPart part, std::int32_t line,
                     std::int32_t column, std::string problem);

    const std::string& level_label() const { return level_label_; }
    LevelTextPart part() const { return part_; }
    std::int32_t line() const { return line_; }
    std::int32_t column() const { return column_; }
    const std::string& problem() const { return problem_; }

  private:
    std::string level_label_;
    LevelTextPart part_;
    std::int32_t line_;
    std::int32_t column_;
    std::string problem_;
};

// Limits far above any room that fits a screen; they keep a broken or hostile
// text from making the builder allocate without end.
inline constexpr std::size_t kMaxLevelTextBytes = 1 << 20;
inline constexpr std::int32_t kMaxMapRows = 1024;
inline constexpr std::int32_t kMaxMapColumns = 1024;
inline constexpr std::int32_t kMaxLegendLines = 4096;
inline constexpr std::size_t kMaxLevelElements = 1 << 18;

// The built-in character table, an ordered dictionary from character to type.
using CharacterTable = std::vector<std::pair<char32_t, std::string>>;

// The 19 built-in characters, in the order every level fills its table.
const CharacterTable& built_in_character_table();

class LevelAbstract {
  public:
    // Sets the defaults and fills `types`; with init true it then calls
    // initLevel(). A constructor cannot reach a subclass's override in C++, so
    // a subclass holding its level in code calls init() at the end of its own
    // constructor instead. The catalogue constructs with init false and sets
    // the fields itself.
    explicit LevelAbstract(bool init);
    virtual ~LevelAbstract() = default;
    LevelAbstract(const LevelAbstract&) = default;
    LevelAbstract& operator=(const LevelAbstract&) = default;

    std::string name;            // label of the definition; nothing displays it
    std::string level;           // the map
    std::string voice;           // voiced line started with the level; "" none
    std::int32_t level_no = -1;  // index in the game's full level list, set at start-up
    std::int32_t part_no = -1;   // chapter index, set at start-up
    std::string music;           // "" takes over the music of the level before, at start-up
    bool reset_counter_on_retry = false;  // a retry replays the timeline from 0
    bool reset_direction = false;         // first play shifts the mirroring parity
    bool cancel_mirror = false;           // never built mirrored
    std::string specials_types;           // the legend
    std::int32_t y = 0;                   // map height in rows, set by parseLevel
    std::int32_t x = 0;                   // map width in characters, set by parseLevel
    std::vector<Element> elements;        // result of the last parseLevel
    CharacterTable types;                 // the built-in character table
    std::map<char32_t, std::vector<Element>> specials_types_as_dict;  // legend index

    void init() { initLevel(); }
    // Fills the definition in code; nothing in the base.
    virtual void initLevel() {}
    const std::string& getName() const { return name; }

    // Rebuilds specials_types_as_dict, x, y and elements from the two texts,
    // from scratch each time. Throws LevelFormatError on malformed text; the
    // previous results are then left as they were.
    void parseLevel();
    // parseLevel(), then the elements.
    std::vector<Element>& getLevel();

    // The type the built-in table gives a character, or nullptr.
    const std::string* built_in_type(char32_t ch) const;
    // "level 16 \"Level 1\"" once numbered, "level \"Level 1\"" before.
    std::string label() const;
};

}  // namespace nal
