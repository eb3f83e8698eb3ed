#pragma once
// nal --export-room N and nal --dump-room FILE: a level of the game as a room
// file, and a room file as --dump-level prints a level.
#include <cstdint>
#include <filesystem>

namespace nal {

// Return the process exit code (2 for a level that does not exist; a bad
// room file throws RoomFileError, which main reports with code 2).
int run_export_room(std::int32_t level);
int run_dump_room(const std::filesystem::path& file);

}  // namespace nal
