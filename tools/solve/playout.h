#pragma once
// Playing a level in this process: the game from its start with a prefix of
// presses, then one move tried from a decision moment, played on to the
// next moment a press could be taken (or to a death, the exit, or a cap).
// Moves are tried in forked copies of the process, so every move starts
// from the same game state without replaying the prefix again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/headless_session.h"
#include "app/replay_script.h"
#include "solve/game_probe.h"
#include "solve/room_grid.h"

namespace nal::solve {

inline constexpr double kFrameTime = 1.0 / 60.0;  // the replay files' frame time (nal's default)
inline constexpr std::uint64_t kSeed = 0;         // and seed

// A press relative to the player: the pressed point is the player's centre
// plus (dx, dy) world units; the push goes the other way. wait: no press.
struct Move {
    bool wait = false;
    float dx = 0.0f;
    float dy = 0.0f;
    int wait_frames = 0;  // a wait lasts at least this long
};

// Presses at 0.5, 1 and 2 units of offset per axis (2 is the mover's clamp)
// in every combination, then a short and a long wait (a door that opens
// later, a lift on its way): 50 moves.
const std::vector<Move>& move_set();

// A press as a replay line writes it, and the press that line reads back as:
// the solver only ever plays points that survive the round trip exactly.
std::string press_line(std::int64_t frame, float x, float y);
ReplayPress parse_press_line(const std::string& line);

// A designer's hint for a room that needs more than the way to the exit:
// an area the player must pass through, or, with a circuit, a circuit that
// must be switched on (by a button near the cell, say) before going on.
struct Waypoint {
    Cell cell;
    int radius = 0;     // cells, on each axis
    int circuit = -1;   // >= 0: reached when this circuit's drive count is positive
    bool held = false;  // with circuit: and the player is over a cell away from the cell
                        // (something else holds the button down)
    bool body = false;  // reached when a cube or sphere (not the player) is in the area
};

// Whether the player in cell c has reached w in the game's current state.
bool waypoint_reached(const Waypoint& w, Cell c, Scene& scene);

struct Outcome {
    enum class Kind { decision, died, finished, rejected, stalled };
    Kind kind = Kind::stalled;
    std::int64_t frame =
        0;  // decision/stalled: the next frame to run; finished: the frame that finished
    PlayerProbe player;
    std::uint64_t circuits = 0;  // a hash of the circuits' states and the loose bodies' cells
    int stage = 0;               // waypoints passed so far
    std::string press;           // the press line played ("" for a wait)
};

const char* kind_name(Outcome::Kind kind);

struct FlightRules {
    int min_frames_after_press = 4;  // a push needs a few frames to leave the contact
    int cap_frames = 240;            // after a push, give up waiting for a decision after 4 s
};

class Playout {
  public:
    // data_folder empty: settings in memory (the solver); a fresh folder
    // reproduces `nal --headless --data-dir` exactly as the replay test does.
    Playout(std::int32_t level, const std::vector<ReplayPress>& prefix,
            const std::filesystem::path& data_folder = {});

    // Adds a press to the script (at or after its last press), for a
    // state rebuilt by playing a node's presses.
    void add_press(const ReplayPress& press) { session_->replay()->add_press(press); }
    // Runs frames until frame() == frame.
    void run_to(std::int64_t frame);
    std::int64_t frame() const { return session_->frame(); }
    Scene& scene() { return session_->scene(); }

    // Plays move (from the current frame, a decision moment) and on to the
    // next decision. stage: waypoints passed before the move.
    Outcome play(const Move& move, const std::vector<Waypoint>& waypoints, int stage,
                 const FlightRules& rules);

    // From the level's start: waits for the first moment a press is taken.
    Outcome first_decision(std::int64_t cap_frames);

  private:
    Outcome fly(Outcome out, std::int64_t min_frame, std::int64_t cap_frame,
                const std::vector<Waypoint>& waypoints);

    std::int32_t level_;
    std::unique_ptr<HeadlessSession> session_;
};

}  // namespace nal::solve
