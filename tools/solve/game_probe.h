#pragma once
// What the solver reads of a running game: the player's body and mover
// state, whether a press would be taken in the next frame, the circuits.
#include <cstdint>
#include <vector>

#include "solve/room_grid.h"

namespace nal {

class Scene;

namespace solve {

struct PlayerProbe {
    bool present = false;
    float x = 0, y = 0, vx = 0, vy = 0;  // world units, units per second
    bool dead = false;
    bool finished = false;
    bool started = false;
    bool can_move = false;
    int collisions = 0;
    float timeout = 0;   // the mover's pending release, seconds
    float didclick = 0;  // the mover's push cooldown, seconds
};

PlayerProbe probe_player(Scene& scene);

// The mover's own rule, one frame of dt seconds ahead: whether a press fed
// before that frame would push. Contacts may still change during the frame;
// the solver checks that a push it tried really happened.
bool push_possible(const PlayerProbe& p, float dt);

// True right after a frame in which the mover took a press.
bool push_taken(const PlayerProbe& p);

// The circuits' drive counts (empty before the level's circuits exist),
// and a hash of them (0 when empty).
const std::vector<std::int32_t>& circuit_states(Scene& scene);
std::uint64_t circuit_hash(Scene& scene);

// The cells of the room's loose bodies (cubes and spheres; not the player,
// not bullets), in tree order.
std::vector<Cell> body_cells(Scene& scene);

// The level being played, and whether it is built mirrored (-1 / false
// before a level has started).
std::int32_t playing_level(Scene& scene);
bool level_mirrored(Scene& scene);

}  // namespace solve
}  // namespace nal
