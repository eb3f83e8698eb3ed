#pragma once
// The stored winning runs: replays/level_NNN.replay, one per level with an
// exit, and optional replays/level_NNN.waypoints with a designer's hints.
//
// A stored replay is an ordinary replay file (nal --replay) whose header
// says how long the run lasts:
//
//   # length: 812 frames
//
// Played with `nal --headless --level N --frames 812 --replay FILE` from a
// fresh data folder (seed 0, the default frame time), the player reaches the
// exit in the last of those frames at the latest, on the first attempt.
//
// A waypoints file lists, in the order the player must reach them, one a
// line ("#" starts a comment), cells in the level's own coordinates (as
// `nal --dump-level` prints them, before any mirroring):
//
//   X Y             pass through the cell
//   X Y R           pass within R cells of it
//   X Y circuit C   get circuit C switched on, by whatever is near the cell
//   X Y held C      the same, with the player over a cell away from the cell:
//                   a cube or sphere holds the button there
//   X Y body R      get a cube or sphere within R cells of the cell
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "solve/playout.h"

namespace nal::solve {

std::filesystem::path replay_path(const std::filesystem::path& folder, std::int32_t level);
std::filesystem::path waypoints_path(const std::filesystem::path& folder, std::int32_t level);

struct StoredReplay {
    std::int64_t length_frames = -1;
    std::vector<std::string> presses;  // the press lines
    std::string search;                // "# search: ..." of the header: the effort that found it
};

// search: the effort that found the run ("" leaves the header line out),
// as search_effort() writes it.
std::string format_replay(std::int32_t level, const std::string& level_name,
                          const std::vector<std::string>& presses, std::int64_t length_frames,
                          const std::string& search = "");
std::string search_effort(std::int64_t states, std::int64_t moves, double seconds, int jobs);
// The same for the run of a room file (its header names the file to play).
std::string format_room_replay(const std::filesystem::path& room,
                               const std::vector<std::string>& presses, std::int64_t length_frames);
// nullopt when the file is missing or has no length line.
std::optional<StoredReplay> read_replay(const std::filesystem::path& file);

// Throws std::runtime_error naming the line of a malformed entry; a missing
// file is no waypoints.
std::vector<Waypoint> read_waypoints(const std::filesystem::path& file);

// Every level of the catalogue whose map has an exit, in order.
std::vector<std::int32_t> levels_with_exit();

}  // namespace nal::solve
