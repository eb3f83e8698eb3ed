#include "levels/interim_rooms.h"

#include <algorithm>

#include "levels/level_abstract.h"

namespace nal {

bool is_interim_level(std::int32_t level_number) {
    return std::find(kInterimLevels.begin(), kInterimLevels.end(), level_number) !=
           kInterimLevels.end();
}

std::string interim_room_map(std::int32_t room_number) {
    // room_number = 12 q + r: r sets the floor length (5 to 16 cells between
    // the lifts), q the air above the floor (2 or 3 rows) and the steps (0 to
    // 4), so each number has a room of its own.
    const std::int32_t r = room_number % 12;
    const std::int32_t q = room_number / 12;
    const std::int32_t floor_length = 5 + r;
    const std::int32_t air_rows = 2 + q % 2;
    const std::int32_t steps = q / 2;

    // Columns: 0 the left wall, 1-2 the start lift, 3 .. 3+L-1 the floor,
    // 3+L and 4+L the exit lift, 5+L the right wall.
    std::string step_row = " p" + std::string(static_cast<std::size_t>(floor_length + 1), ' ');
    for (std::int32_t i = 1; i <= steps; ++i)
        step_row[static_cast<std::size_t>(3 + i * floor_length / (steps + 1))] = 'x';
    while (!step_row.empty() && step_row.back() == ' ') step_row.pop_back();

    std::string map = " " + std::string(static_cast<std::size_t>(floor_length + 4), 'T') + "\n";
    for (std::int32_t i = 1; i < air_rows; ++i) map += "\n";
    map += step_row + "\n";
    map += "Ts " + std::string(static_cast<std::size_t>(floor_length), 'x') + "e T\n";
    map += "B  " + std::string(static_cast<std::size_t>(floor_length + 3), 'B') + "\n";
    return map;
}

void use_interim_room(LevelAbstract& level, std::int32_t room_number) {
    level.level = interim_room_map(room_number);
    level.specials_types.clear();
}

}  // namespace nal
