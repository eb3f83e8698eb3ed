/*
 * Turns a level's two texts, the legend and the character map, into a list of positioned elements.
 * parseLevel decodes each text from UTF-8, splits it into lines and fields that remember their
 * columns, and reads the legend first, because map characters are looked up there before the
 * built-in table. Problems are thrown as LevelFormatError with label, text, line and column, and
 * size limits bound the work. The level's results are replaced only after both texts have passed.
 */
#include "levels/level_abstract.h"

#include <algorithm>
#include <string_view>

#include "levels/utf8_text.h"

namespace nal {

namespace {

std::string part_name(LevelTextPart part) {
    return part == LevelTextPart::map ? "map" : "legend";
}

// A piece of a split line and the 0-based column it starts at.
struct Piece {
    // A view into the decoded text, which must outlive the piece.
    std::u32string_view text;
    std::int32_t column = 0;
};

// Splits at every separator; empty pieces count, so n separators give n + 1 pieces.
std::vector<Piece> split(std::u32string_view text, char32_t separator,
                         std::int32_t first_column = 0) {
    std::vector<Piece> pieces;
    std::size_t start = 0;
    // "a::b" split at ":" gives "a" at column 0, an empty piece at 2 and "b" at 3. The piece is
    // stored before the end test, so an empty text still gives one empty piece.
    for (;;) {
        const std::size_t end = text.find(separator, start);
        const std::size_t stop = end == std::u32string_view::npos ? text.size() : end;
        pieces.push_back(
            {text.substr(start, stop - start), first_column + static_cast<std::int32_t>(start)});
        if (end == std::u32string_view::npos) break;
        start = end + 1;
    }
    return pieces;
}

std::string quoted(std::u32string_view text) {
    return "\"" + encode_utf8(text) + "\"";
}

// Ties the level's label and the text being read to each error, so the parsing helpers need to
// supply only the place and the problem.
class Reader {
  public:
    Reader(std::string label, LevelTextPart part) : label_(std::move(label)), part_(part) {}

    [[noreturn]] void fail(std::int32_t line, std::int32_t column, std::string problem) const {
        throw LevelFormatError(label_, part_, line, column, std::move(problem));
    }

    // The size is checked on the raw bytes, before any decoding work is spent on an oversized
    // text.
    std::u32string decode(const std::string& bytes) const {
        if (bytes.size() > kMaxLevelTextBytes)
            fail(1, 1,
                 "the text is " + std::to_string(bytes.size()) + " bytes long, more than the " +
                     std::to_string(kMaxLevelTextBytes) + " a level may have");
        std::u32string text;
        if (const auto problem = decode_utf8(bytes, text))
            fail(problem->line, problem->column, problem->what);
        return text;
    }

  private:
    std::string label_;
    LevelTextPart part_;
};

// A decimal 32-bit integer: an optional sign and at least one ASCII digit.
bool parse_int32(std::u32string_view text, std::int32_t& out) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == U'-' || text[i] == U'+')) negative = text[i++] == U'-';
    // Rejects an empty text and a lone sign.
    if (i == text.size()) return false;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < U'0' || text[i] > U'9') return false;
        value = value * 10 + (text[i] - U'0');
        // Tested after each digit, so the 64-bit value cannot overflow however long the text is.
        // The extra 1 lets the magnitude 2147483648 through for INT32_MIN; without a minus sign
        // the range test below refuses it.
        if (value > std::int64_t{INT32_MAX} + 1) return false;
    }
    if (negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) return false;
    out = static_cast<std::int32_t>(value);
    return true;
}

// Appends the numbers in their written order and keeps duplicates. Columns are 0-based inside and
// 1-based in messages: for a field "3,x" starting at column 7, the bad "x" is reported at column
// 10.
void parse_circuits(const Reader& reader, std::int32_t line, const Piece& field, CircuitList& out) {
    if (field.text.empty()) reader.fail(line, field.column + 1, "the circuits field is empty");
    for (const Piece& piece : split(field.text, U',', field.column)) {
        std::int32_t value = 0;
        if (piece.text.empty())
            reader.fail(line, piece.column + 1, "empty circuit number in " + quoted(field.text));
        if (!parse_int32(piece.text, value))
            reader.fail(
                line, piece.column + 1,
                "circuit number " + quoted(piece.text) + " is not a 32-bit decimal integer");
        out.push_back(value);
    }
}

// An empty key or value is accepted: "k=" stores an empty text. Keys must be unique only within
// their own legend line, as each line fills its own dictionary.
void parse_option(const Reader& reader, std::int32_t line, const Piece& field, OptionMap& out) {
    const std::vector<Piece> parts = split(field.text, U'=');
    if (parts.size() < 2)
        reader.fail(line, field.column + 1, "option " + quoted(field.text) + " has no \"=\"");
    // A second "=" ends the value; what follows it is dropped.
    std::string key = encode_utf8(parts[0].text);
    if (out.count(key) != 0)
        reader.fail(line, field.column + 1,
                    "option key " + quoted(parts[0].text) + " is given twice on one line");
    out.emplace(std::move(key), encode_utf8(parts[1].text));
}

}  // namespace

LevelFormatError::LevelFormatError(std::string level_label, LevelTextPart part, std::int32_t line,
                                   std::int32_t column, std::string problem)
    : std::runtime_error(level_label + ", " + part_name(part) + " line " + std::to_string(line) +
                         ", column " + std::to_string(column) + ": " + problem),
      level_label_(std::move(level_label)),
      part_(part),
      line_(line),
      column_(column),
      problem_(std::move(problem)) {}

// Built on the first call and shared by later ones.
const CharacterTable& built_in_character_table() {
    static const CharacterTable table = {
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
    return table;
}

LevelAbstract::LevelAbstract(bool init) : types(built_in_character_table()) {
    if (init) initLevel();
}

// Returns the first match, or null for a character with no built-in meaning, such as a space;
// parseLevel then leaves that cell empty.
const std::string* LevelAbstract::built_in_type(char32_t ch) const {
    for (const auto& [character, type] : types)
        if (character == ch) return &type;
    return nullptr;
}

// A negative level_no means no number is known, and the label is then just: level "Jump".
std::string LevelAbstract::label() const {
    return (level_no >= 0 ? "level " + std::to_string(level_no) + " " : std::string("level ")) +
           "\"" + name + "\"";
}

// Works in two passes: the legend becomes dict, then each map character makes the elements its
// entries describe, or one built-in element.
void LevelAbstract::parseLevel() {
    // Everything is built aside and swapped in at the end, so a malformed
    // text leaves the previous results whole.
    std::map<char32_t, std::vector<Element>> dict;
    {
        // The decoded legend and the pieces viewing it end with this block; dict keeps its own
        // strings.
        const Reader reader(label(), LevelTextPart::legend);
        const std::u32string legend = reader.decode(specials_types);
        const std::vector<Piece> lines = split(legend, U'\n');
        if (lines.size() > static_cast<std::size_t>(kMaxLegendLines))
            reader.fail(kMaxLegendLines + 1, 1,
                        "the legend has more than " + std::to_string(kMaxLegendLines) + " lines");
        for (std::size_t li = 0; li < lines.size(); ++li) {
            const auto line_no = static_cast<std::int32_t>(li + 1);
            // Fields are character, type, circuits, then options, as in "a:door:1,2:k=v".
            const std::vector<Piece> fields = split(lines[li].text, U':');
            if (fields.size() < 2) continue;  // blank lines, and the piece after a final line break
            // This also means ":" cannot be redefined by a legend, since it is the separator; in
            // the map it keeps its built-in type.
            if (fields[0].text.empty())
                reader.fail(line_no, 1, "the line has no legend character before its first \":\"");
            Element entry(encode_utf8(fields[1].text));
            // The circuits field may be left out only at the end of a line: "a:door" is fine, but
            // "a:door::k=v" fails on the empty field.
            if (fields.size() >= 3) parse_circuits(reader, line_no, fields[2], *entry.circuits);
            for (std::size_t f = 3; f < fields.size(); ++f)
                parse_option(reader, line_no, fields[f], *entry.options);
            // Only the first character of field 0 names the entry.
            dict[fields[0].text[0]].push_back(std::move(entry));
        }
    }

    const Reader reader(label(), LevelTextPart::map);
    const std::u32string map = reader.decode(level);
    const std::vector<Piece> rows = split(map, U'\n');
    if (rows.size() > static_cast<std::size_t>(kMaxMapRows))
        reader.fail(kMaxMapRows + 1, 1,
                    "the map has more than " + std::to_string(kMaxMapRows) + " rows");
    // The longest row sets the width. Shorter rows are not padded; their missing cells simply make
    // nothing.
    std::size_t width = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].text.size() > static_cast<std::size_t>(kMaxMapColumns))
            reader.fail(static_cast<std::int32_t>(r + 1), kMaxMapColumns + 1,
                        "the row is longer than " + std::to_string(kMaxMapColumns) + " characters");
        width = std::max(width, rows[r].text.size());
    }
    const auto new_x = static_cast<std::int32_t>(width);
    // A final line break adds an empty row that counts in the height: "xx\nx\n" has 3 rows, so
    // half_y is 1 and the first row lies at y 1.
    const auto new_y = static_cast<std::int32_t>(rows.size());
    // The half sizes are taken in 32-bit float and truncated toward zero; for
    // these sizes that is integer division by two.
    const auto half_x = static_cast<std::int32_t>(static_cast<float>(new_x) * 0.5f);
    const auto half_y = static_cast<std::int32_t>(static_cast<float>(new_y) * 0.5f);

    std::vector<Element> made;
    // The element arrives as a copy, so each cell has its own position while the circuit and
    // option pointers still lead to the shared objects.
    const auto add = [&](Element element, std::size_t r, std::size_t c) {
        if (made.size() == kMaxLevelElements)
            reader.fail(
                static_cast<std::int32_t>(r + 1), static_cast<std::int32_t>(c + 1),
                "the map makes more than " + std::to_string(kMaxLevelElements) + " elements");
        // For a width of 5, columns 0 to 4 become -2 to 2; for a width of 4 they become -2 to 1.
        // Rows count downward in the text but y grows upward, hence the reversed subtraction.
        element.x = static_cast<std::int32_t>(c) - half_x;
        element.y = half_y - static_cast<std::int32_t>(r);
        made.push_back(std::move(element));
    };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::u32string_view row = rows[r].text;
        for (std::size_t c = 0; c < row.size(); ++c) {
            const char32_t ch = row[c];
            // A character given on several legend lines makes one element per line, in legend
            // order, all in the same cell.
            if (const auto it = dict.find(ch); it != dict.end()) {
                // A legend entry overrides the built-in meaning; its cells
                // share the entry's circuit list and option dictionary.
                for (const Element& entry : it->second) add(entry, r, c);
            } else if (const std::string* type = built_in_type(ch)) {
                // Unlike legend cells, each built-in cell gets its own empty circuits and options.
                add(Element(*type), r, c);
            }
        }
    }

    // Moved only now, because the map loop above still reads dict.
    specials_types_as_dict = std::move(dict);
    x = new_x;
    y = new_y;
    elements = std::move(made);
}

// Parses again on each call, so changes made to the earlier elements are lost and pointers to them
// no longer hold. A LevelFormatError passes through to the caller.
std::vector<Element>& LevelAbstract::getLevel() {
    parseLevel();
    return elements;
}

}  // namespace nal
