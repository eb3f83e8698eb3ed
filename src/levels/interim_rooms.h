#pragma once
// Rooms that are still waiting for their design. Until a level designer
// writes a level's real map and legend, its method gives it a plain room of
// its own: the start lift with the player on it, a floor to an exit lift,
// extended walls around, and a few one-cell steps. Every such room is
// completable by jumping along the floor, so the game runs end to end.
//
// This table is the one list of those levels: when a room gets its real map,
// its number leaves the table (a test holds the catalogue to it).
#include <array>
#include <cstdint>
#include <string>

namespace nal {

class LevelAbstract;

// clang-format off
inline constexpr auto kInterimLevels = std::to_array<std::int32_t>({
    // chapter 0: levels 0-13
    // chapter 1: levels 14-26
    // chapter 2: levels 27-41
    // chapter 3: levels 42-54
    // chapter 4: levels 55-70
    // chapter 5: levels 71-81
    // chapter 6: levels 82-101
    // chapter 7: levels 102-108
    // chapter 8: levels 109-115
});
// clang-format on

bool is_interim_level(std::int32_t level_number);

// The interim map for a level number: the floor length, the height and the
// number of steps follow from the number, so no two numbers share a room.
std::string interim_room_map(std::int32_t room_number);

// Gives the level the interim room made for room_number (its map; the room
// needs no legend, it uses only built-in characters).
void use_interim_room(LevelAbstract& level, std::int32_t room_number);

}  // namespace nal
