#pragma once
// The search for a winning run of one level.
//
// A node is a decision moment reached by a run of presses from the level's
// start. Expanding a node means: a copy of a process holding that moment's
// game state tries every move of move_set(), each played on to its next
// decision moment, putting its memory back after each (MemorySnapshot);
// then a process holding the node's state stays to rebuild its children,
// each by playing its one move. A node whose parent's holder was let go is
// rebuilt from the first decision's state with its presses. Nodes are taken
// best first: waypoints passed, then steps left to the next waypoint or the
// exit over the room's free cells, with a penalty for cells (with the same
// circuit states) already visited often; a node too much like one already
// found (same cell, circuit states, speed and moment within 1.5 s) is
// dropped, so the search does not circle. Workers run on every core until a
// move reaches the exit or the time budget runs out.
#include <cstdint>
#include <string>
#include <vector>

#include "solve/playout.h"

namespace nal::solve {

struct SearchOptions {
    std::int32_t level = 0;
    std::vector<Waypoint> waypoints;  // in the level's own coordinates (unmirrored)
    double budget_seconds = 120.0;    // wall time
    int jobs = 0;                     // worker processes; 0: one per core
    FlightRules rules;
    std::int64_t first_decision_cap = 150 * 60;  // frames to wait for the first possible press
    bool verbose = false;                        // progress lines on stderr
    // States kept alive in their own processes for expanding later (each a
    // few MB of private memory); a node without one is rebuilt from the
    // first decision's state. 0: every expansion replays the level from its
    // start. The search is the same either way, only its speed differs.
    int held_states = 256;
    // Moves tried one after another in one process that puts its memory
    // back after each (where the system can: MemorySnapshot); false: a fork
    // per move. The search is the same either way.
    bool memory_snapshots = true;
    // Prefer a run that also wins mirrored in the room built the other way
    // round (the game builds every other level mirrored, and which way
    // depends on the player's history): a win that is lost mirrored is set
    // aside and the search goes on, up to mirror_tries such wins; then the
    // first of them is taken (SearchReport::one_way).
    bool both_ways = true;
    int mirror_tries = 12;
};

struct SearchReport {
    bool solved = false;
    bool verified = false;  // the run replayed in a fresh game from a fresh data folder wins too
    std::vector<std::string> presses;  // replay lines, in order
    std::int64_t finish_frame = -1;    // the frame in which the player reached the exit
    double search_seconds = 0.0;
    std::int64_t nodes_expanded = 0;
    std::int64_t moves_tried = 0;
    std::int64_t outcomes[5] = {};  // by Outcome::Kind
    std::int64_t dropped_as_seen = 0;
    std::int64_t lost_mirrored = 0;  // wins set aside because the mirrored run lost
    bool one_way = false;            // no run that wins both ways was found: this one wins one way
    bool mirrored = false;
    // The most advanced node when unsolved.
    int best_stage = 0;
    int best_distance = RoomGrid::kUnreachable;
    Cell best_cell;
    std::int64_t best_frame = 0;
    std::vector<std::string> best_presses;
    std::string failure;  // why it stopped without a win
};

SearchReport solve_level(const SearchOptions& options);

// Plays presses from the level's start in a fresh game with a fresh data
// folder for frames frames; true when the player reaches the exit in frame
// finish_frame at the latest without dying first. Runs in a child process.
bool replay_wins(std::int32_t level, const std::vector<std::string>& presses, std::int64_t frames);

}  // namespace nal::solve
