/*
 * Drives one headless game from decision to decision, a decision being a frame before which
 * push_possible says a press would be taken. The constructor queues the presses of an earlier run,
 * run_to or first_decision brings the game to a starting point, and play tries one move from
 * there. After a wait or an accepted press, fly steps the game until an exit, a death, the next
 * decision or the frame cap. The session only moves forward, so each call continues from where the
 * last one stopped.
 */
#include "solve/playout.h"

#include <cstdio>
#include <stdexcept>

#include "solve/game_setup.h"

namespace nal::solve {

// Built once, in a fixed order: 7 by 7 offsets without (0, 0) give 48 presses, and the two waits
// make 50 moves.
const std::vector<Move>& move_set() {
    static const std::vector<Move> moves = [] {
        std::vector<Move> m;
        const float offsets[] = {-2.0f, -1.0f, -0.5f, 0.0f, 0.5f, 1.0f, 2.0f};
        // Upward pushes (presses below the player) first: they are what
        // moves a body resting on a floor, so good children come early.
        for (float dy : offsets)
            for (float dx : offsets)
                if (dx != 0.0f || dy != 0.0f) m.push_back({false, dx, dy, 0});
        m.push_back({true, 0.0f, 0.0f, 20});  // a third of a second
        m.push_back({true, 0.0f, 0.0f, 90});  // a second and a half
        return m;
    }();
    return moves;
}

std::string press_line(std::int64_t frame, float x, float y) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%lld press %.3f %.3f", static_cast<long long>(frame),
                  static_cast<double>(x), static_cast<double>(y));
    return buf;
}

ReplayPress parse_press_line(const std::string& line) {
    ReplayScript s = parse_replay_script(line, "solver");
    if (s.presses.size() != 1) throw std::logic_error("not a press line: " + line);
    return s.presses.front();
}

bool waypoint_reached(const Waypoint& w, Cell c, Scene& scene) {
    auto inside = [&w](Cell at) {
        // The reach is a square, not a circle: radius 1 accepts the 3 by 3 cells around w.cell.
        return std::abs(at.x - w.cell.x) <= w.radius && std::abs(at.y - w.cell.y) <= w.radius;
    };
    // A circuit waypoint is decided here alone; its body flag and radius play no part.
    if (w.circuit >= 0) {
        const std::vector<std::int32_t>& circuits = circuit_states(scene);
        const bool on = static_cast<std::size_t>(w.circuit) < circuits.size() &&
                        circuits[static_cast<std::size_t>(w.circuit)] > 0;
        if (!w.held) return on;
        // A held circuit must be on while the player is more than one cell away on some axis. With
        // w.cell at (5, 5), a player at (6, 6) does not count and one at (7, 5) does.
        return on && (std::abs(c.x - w.cell.x) > 1 || std::abs(c.y - w.cell.y) > 1);
    }
    if (w.body) {
        for (Cell b : body_cells(scene))
            if (inside(b)) return true;
        return false;
    }
    return inside(c);
}

namespace {

// The circuits and where the loose bodies are: what a room's state is
// beyond the player, for telling new states from seen ones.
std::uint64_t room_state_hash(Scene& scene) {
    std::uint64_t h = circuit_hash(scene);
    for (Cell b : body_cells(scene)) {
        // Packs x into the upper 32 bits and y into the lower. Going through unsigned 32 bits
        // keeps a negative y from overwriting the x half.
        h ^= static_cast<std::uint64_t>(static_cast<std::uint32_t>(b.x)) << 32 |
             static_cast<std::uint32_t>(b.y);
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace

const char* kind_name(Outcome::Kind kind) {
    switch (kind) {
        case Outcome::Kind::decision:
            return "decision";
        case Outcome::Kind::died:
            return "died";
        case Outcome::Kind::finished:
            return "finished";
        case Outcome::Kind::rejected:
            return "rejected";
        case Outcome::Kind::stalled:
            return "stalled";
    }
    return "?";
}

Playout::Playout(std::int32_t level, const std::vector<ReplayPress>& prefix,
                 const std::filesystem::path& data_folder)
    : level_(level) {
    const HeadlessSessionOptions options = solver_session_options(level, data_folder);
    ReplayScript script;
    script.presses = prefix;
    session_ =
        std::make_unique<HeadlessSession>(options, ReplayFeeder(std::move(script), "solver"));
}

void Playout::run_to(std::int64_t frame) {
    while (session_->frame() < frame) session_->step();
}

Outcome Playout::fly(Outcome out, std::int64_t min_frame, std::int64_t cap_frame,
                     const std::vector<Waypoint>& waypoints) {
    const float dt = static_cast<float>(kFrameTime);
    while (true) {
        // Taken before the step, so an exit or death reports the frame that ran, while a decision
        // or stall reports the next one to run. If the step goes from 100 to 101, an exit gives
        // 100 and a decision 101.
        const std::int64_t ran = session_->frame();
        session_->step();
        out.player = probe_player(session_->scene());
        // Waypoints count strictly in order and at most one per frame. This comes before the exit
        // and death tests, so one reached in the last frame still counts.
        if (out.stage < static_cast<int>(waypoints.size()) &&
            waypoint_reached(waypoints[static_cast<std::size_t>(out.stage)],
                             cell_at(out.player.x, out.player.y), session_->scene()))
            ++out.stage;
        // Both flags in one frame count as an exit, as in the play loop.
        if (out.player.finished) {
            out.kind = Outcome::Kind::finished;
            out.frame = ran;
            break;
        }
        // A death, or the level restarting or moving on without the exit.
        if (out.player.dead || !out.player.present || playing_level(session_->scene()) != level_) {
            out.kind = Outcome::Kind::died;
            out.frame = ran;
            break;
        }
        // Tested before the cap, so a push that becomes possible on the cap frame itself is a
        // decision, not a stall.
        if (session_->frame() >= min_frame && push_possible(out.player, dt)) {
            out.kind = Outcome::Kind::decision;
            out.frame = session_->frame();
            break;
        }
        if (session_->frame() >= cap_frame) {
            out.kind = Outcome::Kind::stalled;
            out.frame = session_->frame();
            break;
        }
    }
    out.circuits = room_state_hash(session_->scene());
    return out;
}

Outcome Playout::play(const Move& move, const std::vector<Waypoint>& waypoints, int stage,
                      const FlightRules& rules) {
    Outcome out;
    out.stage = stage;
    const std::int64_t start = session_->frame();
    // The cap counts from the end of the wait: starting at frame 100, a wait of 20 with cap_frames
    // 300 allows decisions from 120 and stalls at 420.
    if (move.wait)
        return fly(out, start + move.wait_frames, start + move.wait_frames + rules.cap_frames,
                   waypoints);

    const PlayerProbe before = probe_player(session_->scene());
    out.press = press_line(start, before.x + move.dx, before.y + move.dy);
    // The press is played from its own text, so rounding to three decimals affects this try and a
    // later replay alike. It must be added before the step, because it is meant for the frame
    // about to run.
    session_->replay()->add_press(parse_press_line(out.press));
    session_->step();
    out.player = probe_player(session_->scene());
    // A rejected press has still used up a frame, and this return leaves out.circuits unset.
    if (!push_taken(out.player)) {
        out.kind = Outcome::Kind::rejected;
        out.frame = session_->frame();
        return out;
    }
    return fly(out, start + rules.min_frames_after_press, start + rules.cap_frames, waypoints);
}

Outcome Playout::first_decision(std::int64_t cap_frames) {
    // The player appears only once the level is built; until then "not
    // present" is no death.
    Outcome out;
    const float dt = static_cast<float>(kFrameTime);
    // Here the cap is an absolute frame number, not a span from the current frame as in play.
    while (session_->frame() < cap_frames) {
        session_->step();
        out.player = probe_player(session_->scene());
        if (out.player.present && push_possible(out.player, dt)) {
            out.kind = Outcome::Kind::decision;
            out.frame = session_->frame();
            out.circuits = room_state_hash(session_->scene());
            return out;
        }
    }
    out.kind = Outcome::Kind::stalled;
    out.frame = session_->frame();
    return out;
}

}  // namespace nal::solve
