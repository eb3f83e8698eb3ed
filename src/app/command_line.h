#pragma once
// The command line of nal.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace nal {

struct CommandLine {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::optional<bool> fullscreen;  // --fullscreen / --windowed
    std::string data_dir;            // empty: the default data folder
    std::string assets_dir;          // --assets-dir: the game's data (Sounds/); empty: searched
    std::optional<std::string> stats_url;
    std::optional<std::int32_t> level;
    bool mute = false;
    std::string volume;              // --volume P or music=P,voice=P,effects=P; stored
    std::int64_t frames = -1;        // frames to run; -1: until closed (window only)
    double frame_time = 1.0 / 60.0;  // seconds per frame, headless and window replays
    std::uint64_t seed = 0;
    std::string screenshot;
    std::int64_t screenshot_frame = -1;  // -1: the last frame
    // --screen WxH: the headless screen's size in pixels (the HUD and the
    // camera follow it as on a device of that size).
    std::optional<std::pair<int, int>> screen;
    std::string replay;
    std::string trace;  // one JSON line per frame
    // Tools that print and exit.
    std::optional<std::int32_t> dump_level;  // --dump-level N
    std::string export_texts;                // --export-texts CODE
    // Room authoring.
    std::string room;                           // --room FILE: play a room file
    bool watch = false;                         // --watch: rebuild the room when FILE changes
    bool mirror = false;                        // --mirror: every level the other way round
    std::optional<std::int32_t> export_room;    // --export-room N
    std::string dump_room;                      // --dump-room FILE
    std::string room_picture;                   // --room-picture FILE.png (headless)
    std::optional<double> picture_at;           // --at SECONDS on the level clock
    std::optional<std::int32_t> chapter_sheet;  // --chapter-sheet C FILE.png (headless)
    std::string chapter_sheet_file;
};

struct CommandLineResult {
    CommandLine options;
    std::string error;  // non-empty: the arguments were wrong
};

CommandLineResult parse_command_line(const std::vector<std::string>& args);
std::string usage_text();

}  // namespace nal
