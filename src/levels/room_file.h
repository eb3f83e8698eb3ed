#pragma once
// Room files: one level in a plain text file that a person can write by
// hand, so rooms can be made and tried without touching the catalogue.
//
//   # comments and blank lines are allowed in the header
//   name: The first room
//   voice: P1L3                  (optional; "" or absent: no voice)
//   music: Valse                 (optional; absent: no music of its own)
//   reset_counter_on_retry: no   (optional yes/no flags, default no)
//   reset_direction: no
//   cancel_mirror: no
//   map:
//   | TTTTTTTTTTTTT
//   |        t
//   | p
//   |Ts xxxxxxxxxxxe T
//   |B  BBBBBBBBBBBBBB
//   legend:
//   t:text:0:text=hello
//
// After "map:" every line is one map row behind a "|" (so leading spaces,
// empty rows and any character stay visible and exact); the map ends at
// "legend:". Everything after "legend:" is the legend, line by line, as
// written (no comments there: "#" may be a legend character). The map and
// the legend are then read by the level parser itself, and its errors are
// mapped back to the file's own lines and columns.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace nal {

class LevelAbstract;

class RoomFileError : public std::runtime_error {
  public:
    // line and column are 1-based; column counts characters.
    RoomFileError(std::string file, std::int32_t line, std::int32_t column, std::string problem);

    std::int32_t line() const { return line_; }
    std::int32_t column() const { return column_; }
    const std::string& problem() const { return problem_; }

  private:
    std::int32_t line_;
    std::int32_t column_;
    std::string problem_;
};

// Reads a room from its text; file names the text in errors. The level is
// parsed once to check it (so a returned room always parses). Throws
// RoomFileError ("FILE:LINE:COLUMN: what is wrong").
std::shared_ptr<LevelAbstract> parse_room_text(const std::string& text, const std::string& file);
// The same from a file; an unreadable file is an error at line 1, column 1.
std::shared_ptr<LevelAbstract> load_room_file(const std::filesystem::path& file);

// A level as a room file that parse_room_text reads back to the same level.
// Throws std::invalid_argument for a field the format cannot hold (a line
// break in a header value or in a legend line).
std::string format_room_file(const LevelAbstract& level);

}  // namespace nal
