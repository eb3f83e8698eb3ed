/*
 * Turns the text of a room file into a level and writes a level back as such text. load_room_file
 * reads a bounded number of bytes and hands them to parse_room_text, which runs a fresh RoomReader
 * over them. The reader checks size and UTF-8 first, then walks the lines through header, map and
 * legend in that order, and finally has the level's own parser check the result. The line numbers
 * gathered on the way let that parser's errors point into the file. Problems with the input leave
 * as RoomFileError, while format_room_file throws std::invalid_argument for values the line format
 * cannot hold.
 */
#include "levels/room_file.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <set>
#include <string_view>
#include <vector>

#include "levels/level_abstract.h"
#include "levels/utf8_text.h"

namespace nal {

namespace {

constexpr const char* kMapLine = "map:";
constexpr const char* kLegendLine = "legend:";
constexpr char kRowMark = '|';

// header_line checks keys against this list and then assigns each by its own test, so a key added
// here alone would be accepted and ignored. The error text there spells the names out again.
constexpr std::array<const char*, 6> kHeaderKeys = {
    "name", "voice", "music", "reset_counter_on_retry", "reset_direction", "cancel_mirror"};

// Characters (code points) in valid UTF-8 bytes: the columns errors count.
std::int32_t characters(std::string_view utf8) {
    // Continuation bytes have the form 10xxxxxx and are skipped, so "é" (0xC3 0xA9) counts as one.
    // This relies on valid input, which read() establishes before it looks at the lines.
    std::int32_t n = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// Strips spaces and tabs only. The result is a view into the same bytes, so it lives no longer
// than they do.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// An empty name passes, which lets a header leave voice or music blank.
bool clip_name(std::string_view name) {
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == ' ' || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// The text is a view into the file's contents, which must outlive the line.
struct Line {
    std::string_view text;
    std::int32_t number = 0;  // 1-based
};

// Splits at "\n"; a "\r" before it (a file saved with Windows line ends)
// is not part of the line. The empty piece after a final line break is no line.
std::vector<Line> file_lines(std::string_view text) {
    std::vector<Line> lines;
    std::size_t start = 0;
    std::int32_t number = 1;
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        // Reached when the text is empty or ends in a line break: "a\n" gives one line, and
        // "a\n\n" gives two, the second empty.
        if (end == std::string_view::npos && start == text.size()) break;
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        std::string_view line = text.substr(start, stop - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back({line, number++});
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

// Reads one text once: the row lines, legend lines and seen keys pile up in the object, so a
// second read() would find its header keys already taken. It keeps a reference to the text, which
// must outlive it.
class RoomReader {
  public:
    RoomReader(const std::string& text, std::string file) : text_(text), file_(std::move(file)) {}

    std::shared_ptr<LevelAbstract> read() {
        if (text_.size() > kMaxLevelTextBytes)
            fail(1, 1,
                 "the file is " + std::to_string(text_.size()) + " bytes long, more than the " +
                     std::to_string(kMaxLevelTextBytes) + " a room may have");
        // Only the check counts here, and the decoded text is dropped. It has to come before the
        // line loop, because the columns in later errors are counted on valid UTF-8.
        std::u32string decoded;
        if (const auto problem = decode_utf8(text_, decoded))
            fail(problem->line, problem->column, problem->what);

        auto level = std::make_shared<LevelAbstract>(false);
        enum class Section { header, map, legend } section = Section::header;
        std::int32_t map_line = 0;
        std::string map, legend;
        for (const Line& line : file_lines(text_)) {
            if (section == Section::header) {
                const std::string_view t = trim(line.text);
                if (t.empty() || t.front() == '#') continue;
                if (t == kMapLine) {
                    section = Section::map;
                    map_line = line.number;
                    continue;
                }
                header_line(line, *level);
            } else if (section == Section::map) {
                // Tested before the row mark, since this line carries no "|" and would otherwise
                // be refused as a bad row.
                if (trim(line.text) == kLegendLine) {
                    section = Section::legend;
                    continue;
                }
                if (trim(line.text).empty()) continue;  // an empty row is written "|"
                if (line.text.front() != kRowMark)
                    fail(line.number, 1,
                         "a map row starts with \"|\" (the map ends at a line \"legend:\")");
                // Asks for earlier rows, not for earlier map text: if the first row is a bare "|",
                // the map is still empty at the second row but needs the separator.
                if (!row_lines_.empty()) map += '\n';
                map += line.text.substr(1);
                row_lines_.push_back(line.number);
            } else {
                // Every line after "legend:" is kept, blank ones too, so the nth legend line
                // matches the nth entry of legend_lines_.
                legend += line.text;
                legend += '\n';
                legend_lines_.push_back(line.number);
            }
        }
        // A missing "map:" is reported one line past the end, where it was still awaited. A
        // missing "legend:" is no error at this point and leaves the legend empty.
        if (section == Section::header)
            fail(static_cast<std::int32_t>(file_lines(text_).size()) + 1, 1,
                 "the file has no line \"map:\" (the header ends there)");
        if (row_lines_.empty())
            fail(map_line, 1, "the map has no rows (each row starts with \"|\")");

        level->level = std::move(map);
        level->specials_types = std::move(legend);
        check_parses(*level);
        return level;
    }

  private:
    // Being noreturn lets callers go on without a return, as the flag lambda in header_line does
    // after its last test.
    [[noreturn]] void fail(std::int32_t line, std::int32_t column, std::string problem) const {
        throw RoomFileError(file_, line, column, std::move(problem));
    }

    void header_line(const Line& line, LevelAbstract& level) {
        const std::size_t colon = line.text.find(':');
        const std::int32_t indent =
            characters(line.text.substr(0, line.text.size() - trim(line.text).size())) + 1;
        if (colon == std::string_view::npos)
            fail(line.number, indent, "expected \"key: value\", \"map:\" or a \"#\" comment");
        const std::string key(trim(line.text.substr(0, colon)));
        const std::string_view raw_value = line.text.substr(colon + 1);
        const std::string value(trim(raw_value));
        const std::size_t lead = raw_value.find_first_not_of(" \t");
        // The column of the value's first character: for "voice: a/b" the part up to the colon has
        // 6 characters and the blank 1, so the value starts at column 8. With nothing but blanks,
        // it lies just past them.
        const std::int32_t value_column =
            characters(line.text.substr(0, colon + 1)) +
            characters(
                raw_value.substr(0, lead == std::string_view::npos ? raw_value.size() : lead)) +
            1;
        bool known = false;
        for (const char* k : kHeaderKeys) known = known || key == k;
        if (!known)
            fail(line.number, indent,
                 "unknown header key \"" + key +
                     "\" (the keys are name, voice, music, reset_counter_on_retry, "
                     "reset_direction and cancel_mirror)");
        // insert() reports false in second when the key is already there, so a repeated key is an
        // error and does not override the first.
        if (!seen_keys_.insert(key).second)
            fail(line.number, indent, "the header gives \"" + key + "\" twice");
        const auto flag = [&]() -> bool {
            if (value == "yes" || value == "true") return true;
            if (value == "no" || value == "false") return false;
            fail(line.number, value_column, "\"" + key + "\" is yes or no, not \"" + value + "\"");
        };
        // Voices and music name sound clips in the game's assets: plain names
        // only, so a shared room cannot point the loader anywhere else.
        if ((key == "voice" || key == "music") && !clip_name(value))
            fail(line.number, value_column,
                 "\"" + key +
                     "\" names a sound clip: letters, digits, spaces, \"_\" and \"-\" "
                     "only, not \"" +
                     value + "\"");
        if (key == "name") level.name = value;
        if (key == "voice") level.voice = value;
        if (key == "music") level.music = value;
        if (key == "reset_counter_on_retry") level.reset_counter_on_retry = flag();
        if (key == "reset_direction") level.reset_direction = flag();
        if (key == "cancel_mirror") level.cancel_mirror = flag();
    }

    // The parser's own check, its map and legend lines put back where they
    // stand in the file (a map row's column is one further, after the "|").
    void check_parses(const LevelAbstract& level) const {
        // parseLevel runs on a copy, not on the level that read() returns.
        LevelAbstract copy = level;
        try {
            copy.parseLevel();
        } catch (const LevelFormatError& e) {
            const bool in_map = e.part() == LevelTextPart::map;
            const std::vector<std::int32_t>& lines = in_map ? row_lines_ : legend_lines_;
            const std::size_t index = static_cast<std::size_t>(std::max(1, e.line()) - 1);
            const std::int32_t line = lines.empty() ? 1 : lines[std::min(index, lines.size() - 1)];
            fail(line, e.column() + (in_map ? 1 : 0), e.problem());
        }
    }

    const std::string& text_;
    std::string file_;
    std::vector<std::int32_t> row_lines_;     // the file line of each map row
    std::vector<std::int32_t> legend_lines_;  // the file line of each legend line
    std::set<std::string> seen_keys_;
};

}  // namespace

// The base class is built before the members, so the message copies the problem before it is moved
// into problem_. The message reads "file:line:column: problem".
RoomFileError::RoomFileError(std::string file, std::int32_t line, std::int32_t column,
                             std::string problem)
    : std::runtime_error(file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " +
                         problem),
      line_(line),
      column_(column),
      problem_(std::move(problem)) {}

std::shared_ptr<LevelAbstract> parse_room_text(const std::string& text, const std::string& file) {
    return RoomReader(text, file).read();
}

std::shared_ptr<LevelAbstract> load_room_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw RoomFileError(file.string(), 1, 1, "cannot read the file");
    // One byte past the limit is enough to know the file is too long.
    std::string text;
    text.resize(kMaxLevelTextBytes + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Cuts the buffer to what was read. A short file sets the stream's end and fail flags as a
    // matter of course, so only bad() is taken as an error below.
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) throw RoomFileError(file.string(), 1, 1, "cannot read the file");
    return parse_room_text(text, file.string());
}

std::string format_room_file(const LevelAbstract& level) {
    const auto header = [](const char* key, const std::string& value) {
        // The reader trims values and ends them at the line break, so a value with outer blanks or
        // a break would come back changed. It is refused instead.
        if (value.find_first_of("\r\n") != std::string::npos || trim(value) != value)
            throw std::invalid_argument(std::string("the ") + key + " \"" + value +
                                        "\" cannot be written on one header line");
        return std::string(key) + ":" + (value.empty() ? "" : " " + value) + "\n";
    };
    const auto flag = [](bool on) { return std::string(on ? "yes" : "no"); };
    std::string out = "# " + level.label() + ", written by nal --export-room\n";
    out += header("name", level.name);
    out += header("voice", level.voice);
    out += header("music", level.music);
    out += header("reset_counter_on_retry", flag(level.reset_counter_on_retry));
    out += header("reset_direction", flag(level.reset_direction));
    out += header("cancel_mirror", flag(level.cancel_mirror));
    out += std::string(kMapLine) + "\n";
    std::size_t start = 0;
    // Runs at least once, and a final line break counts as a further row: an empty map gives one
    // "|", and "ab\n" gives "|ab" and "|".
    for (;;) {
        const std::size_t end = level.level.find('\n', start);
        const std::string row =
            level.level.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // file_lines would take this character for part of a Windows line end and drop it on
        // reading.
        if (!row.empty() && row.back() == '\r')
            throw std::invalid_argument("a map row of " + level.label() +
                                        " ends in a carriage return");
        out += kRowMark + row + "\n";
        if (end == std::string::npos) break;
        start = end + 1;
    }
    out += std::string(kLegendLine) + "\n";
    start = 0;
    // Unlike the map, a final line break adds no further line here, because the loop stops once
    // start reaches the end. An empty legend writes nothing after "legend:".
    while (start < level.specials_types.size()) {
        const std::size_t end = level.specials_types.find('\n', start);
        const std::size_t stop = end == std::string::npos ? level.specials_types.size() : end;
        std::string line = level.specials_types.substr(start, stop - start);
        if (!line.empty() && line.back() == '\r')
            throw std::invalid_argument("a legend line of " + level.label() +
                                        " ends in a carriage return");
        out += line + "\n";
        start = stop + 1;
    }
    return out;
}

}  // namespace nal
