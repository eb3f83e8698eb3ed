#pragma once
// Which game the solver plays: a level of the campaign as the game builds
// it, or the same the other way round (to check that a stored run also wins
// mirrored), or a room file. One setup holds for the whole process and the
// workers it forks, so it is set once at start (set_game_setup) and read by
// every game the solver starts.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/headless_session.h"
#include "app/room_session.h"

namespace nal {

class LevelAbstract;

namespace solve {

struct GameSetup {
    bool mirror = false;             // every level the other way round
    std::optional<RoomSource> room;  // play this room (as level kRoomSlot)
};

void set_game_setup(GameSetup setup);
const GameSetup& game_setup();

// The session for a game of level `level` (kRoomSlot for a room) with the
// solver's seed and frame time; data_folder empty keeps settings in memory.
HeadlessSessionOptions solver_session_options(std::int32_t level,
                                              const std::filesystem::path& data_folder);

// The definition the game plays as level `level`: the room, or the level
// of the catalogue. Throws std::runtime_error for a level that does not exist.
std::shared_ptr<LevelAbstract> level_definition(std::int32_t level);

// The level number a search of the setup plays: the room's, or `level`.
std::int32_t played_level(std::int32_t level);

}  // namespace solve
}  // namespace nal
