#include "solve/search.h"

#include "solve/mirror_check.h"

#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <numeric>
#include <queue>
#include <set>
#include <sstream>
#include <thread>
#include <tuple>

#include "game/level_registry.h"
#include "levels/level_abstract.h"
#include "solve/game_setup.h"
#include "solve/memory_snapshot.h"
#include "solve/private_memory.h"
#include "solve/worker_channel.h"

namespace nal::solve {

namespace {

using Clock = std::chrono::steady_clock;

struct Node {
    int parent = -1;
    std::string press;  // the press that led here ("" for a wait or the root)
    Outcome at;         // the decision moment
    int depth = 0;
    int presses = 0;
    int distance = RoomGrid::kUnreachable;
    double score = 0.0;  // lower is taken first
    // The channel to a process holding this state, or -1: the first
    // decision's holder, or, once the node is expanded, the process that
    // rebuilds its children (each with its one move).
    int holder = -1;
    double holder_key = 0.0;  // the best score among its children not yet expanded
    bool expanded = false;
    std::vector<int> children;
};

struct Job {
    int fd = -1;    // the coordinator's end of the job's channel
    int node = -1;  // -1: the root job
    int seq = 0;    // the order jobs were started in
    // The node's moves are shared out in `pieces` jobs (piece p tries moves
    // p, p + pieces, ...) but taken as if in `chunks` jobs (the round's own
    // split): more pieces only keep more workers busy.
    int chunks = 1;
    int pieces = 1;
    struct Record {
        std::string line;
        int fd = -1;  // a result's holder of its state, or -1
    };
    std::vector<Record> records;
};

// A job of the round under way, not started yet: a piece of a node.
struct Queued {
    int node;
    int chunks;  // the node's share of the round's slots
    int piece;   // this job tries moves piece, piece + pieces, ...
    int pieces;  // the node's jobs: chunks or a multiple of it
};

// Records a worker sends on a job's channel: "M <mirrored>" (the root job),
// "R <move> <kind> <frame> <stage> <x> <y> <vx> <vy> <circuits>|<press
// line>" per move tried (the root's first decision comes with the channel
// of the process holding it), "H" with the channel of the process that
// holds the expanded node's state for rebuilding its children, and
// "E <what>" when something failed. The job is over when every process
// that had its channel has closed it.
std::string result_line(int move, const Outcome& o) {
    char buf[256];
    std::snprintf(buf, sizeof buf, "R %d %d %" PRId64 " %d %a %a %a %a %" PRIx64 "|", move,
                  static_cast<int>(o.kind), o.frame, o.stage, static_cast<double>(o.player.x),
                  static_cast<double>(o.player.y), static_cast<double>(o.player.vx),
                  static_cast<double>(o.player.vy), o.circuits);
    return std::string(buf) + o.press;
}

bool parse_result(const std::string& line, int& move, Outcome& o) {
    const std::size_t bar = line.find('|');
    if (bar == std::string::npos) return false;
    int kind = 0;
    double x, y, vx, vy;
    long long frame;
    unsigned long long circuits;
    if (std::sscanf(line.c_str(), "R %d %d %lld %d %la %la %la %la %llx", &move, &kind, &frame,
                    &o.stage, &x, &y, &vx, &vy, &circuits) != 9)
        return false;
    o.kind = static_cast<Outcome::Kind>(kind);
    o.frame = frame;
    o.player.x = static_cast<float>(x);
    o.player.y = static_cast<float>(y);
    o.player.vx = static_cast<float>(vx);
    o.player.vy = static_cast<float>(vy);
    o.circuits = circuits;
    o.press = line.substr(bar + 1);
    return true;
}

std::vector<ReplayPress> prefix_presses(const std::vector<std::string>& lines) {
    std::vector<ReplayPress> out;
    out.reserve(lines.size());
    for (const std::string& l : lines) out.push_back(parse_press_line(l));
    return out;
}

// The waypoints as the built room has them: mirrored with the level.
std::vector<Waypoint> room_waypoints(const std::vector<Waypoint>& own, bool mirrored) {
    std::vector<Waypoint> out = own;
    if (mirrored)
        for (Waypoint& w : out) w.cell.x = -w.cell.x;
    return out;
}

// An order to a process holding a state: fork a copy, play the presses up
// to frame (a node's own move from its parent's state, or all its presses
// from the first decision's) and try every step-th move of that node from
// move first, on the one channel that comes with the order. With hold, the
// process then holds the node's state for rebuilding its children.
struct Order {
    int stage = 0;
    std::int64_t frame = 0;
    bool hold = false;
    int first = 0;
    int step = 1;
    std::vector<std::string> presses;  // to play before frame
};

std::string format_order(const Order& o) {
    std::string s = "F " + std::to_string(o.stage) + " " + std::to_string(o.frame) + " " +
                    (o.hold ? "1" : "0") + " " + std::to_string(o.first) + " " +
                    std::to_string(o.step);
    for (const std::string& p : o.presses) s += "\n" + p;
    return s;
}

Order parse_order(const std::string& text) {
    Order o;
    std::istringstream in(text);
    std::string head;
    std::getline(in, head);
    long long frame = 0;
    int hold = 0;
    if (std::sscanf(head.c_str(), "F %d %lld %d %d %d", &o.stage, &frame, &hold, &o.first,
                    &o.step) != 5 ||
        o.first < 0 || o.step < 1)
        throw std::logic_error("a bad order: " + head);
    o.frame = frame;
    o.hold = hold != 0;
    for (std::string line; std::getline(in, line);) o.presses.push_back(line);
    return o;
}

bool can_become_node(Outcome::Kind kind) {
    return kind == Outcome::Kind::decision || kind == Outcome::Kind::stalled;
}

// Forks since this process's line last took fresh private memory.
int forks_since_renewal = 0;
// Renewing copies all the game's memory (milliseconds); a few generations
// of forks cost less than that.
constexpr int kForksPerRenewal = 4;

pid_t fork_copy() {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) ++forks_since_renewal;
    return pid;
}

void reap_children() {
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {
    }
}

[[noreturn]] void hold(Playout& playout, int channel, const SearchOptions& options);

// Tries every chunks-th move from first, from the current state, and
// reports each on the job. The moves are played in a forked copy of this
// process that puts its memory back after each move (MemorySnapshot), so a
// copy tries move after move from the same state; where that cannot be
// done, or a move changed what it cannot put back, the copy hands the rest
// to this process, which forks the next copy. This process never plays a
// move: with holds, it then holds the state for rebuilding the children.
// One copy plays at a time: a job takes one core.
[[noreturn]] void try_moves(Playout& playout, int job, int first, int chunks, int stage, bool holds,
                            const SearchOptions& options) {
    const std::vector<Waypoint> waypoints =
        room_waypoints(options.waypoints, level_mirrored(playout.scene()));
    const int count = static_cast<int>(move_set().size());
    for (int m = first; m < count && !peer_closed(job);) {
        int handover[2];
        if (::pipe(handover) != 0) break;
        const pid_t pid = fork_copy();
        if (pid == 0) {
            ::close(handover[0]);
            MemorySnapshot snapshot;
            const bool many = options.memory_snapshots && MemorySnapshot::supported() &&
                              snapshot.take(static_cast<int>(::getppid()));
            int next = m;
            while (next < count && !peer_closed(job)) {
                const int move = next;
                next += chunks;
                try {
                    const Outcome o = playout.play(move_set()[static_cast<std::size_t>(move)],
                                                   waypoints, stage, options.rules);
                    send_record(job, result_line(move, o));
                } catch (const std::exception& e) {
                    send_record(job, std::string("E ") + e.what());
                    break;
                }
                if (!many || !snapshot.restore()) break;
            }
            // Where this process's parent goes on from.
            while (::write(handover[1], &next, sizeof next) < 0 && errno == EINTR) {
            }
            ::_exit(0);
        }
        ::close(handover[1]);
        if (pid > 0) MemorySnapshot::allow_reading(pid);
        int next = count;
        ssize_t got;
        while (pid > 0 && (got = ::read(handover[0], &next, sizeof next)) < 0 && errno == EINTR) {
        }
        ::close(handover[0]);
        if (pid < 0) {
            send_record(job, "E fork failed");
            break;
        }
        if (got != static_cast<ssize_t>(sizeof next)) {
            send_record(job, "E a copy trying moves ended without saying where to go on");
            break;
        }
        reap_children();
        m = next;
    }
    if (holds && !peer_closed(job)) {
        try {
            const Channel holder = open_channel();
            send_record(job, "H", {holder.there});
            ::close(holder.there);
            ::close(job);
            hold(playout, holder.here, options);
        } catch (const std::exception&) {
        }
    }
    ::_exit(0);
}

// Plays the order's presses up to its frame, then tries its moves.
[[noreturn]] void expand(Playout& playout, const Order& order, const std::vector<int>& jobs,
                         const SearchOptions& options) {
    // About to fork for the node's jobs and later its children: a line of
    // its own keeps those forks cheap.
    if (forks_since_renewal >= kForksPerRenewal && renew_private_memory()) forks_since_renewal = 0;
    try {
        for (const std::string& p : order.presses) playout.add_press(parse_press_line(p));
        playout.run_to(order.frame);
    } catch (const std::exception& e) {
        for (int fd : jobs) send_record(fd, std::string("E ") + e.what());
        ::_exit(0);
    }
    if (jobs.empty()) ::_exit(0);
    for (std::size_t i = 1; i < jobs.size(); ++i) ::close(jobs[i]);  // one channel an order
    try_moves(playout, jobs[0], order.first, order.step, order.stage, order.hold, options);
}

// A process holding a node's state waits for its order; the coordinator
// closing the channel (the node was dropped, or the search is over) ends it.
[[noreturn]] void hold(Playout& playout, int channel, const SearchOptions& options) {
    while (true) {
        std::string text;
        std::vector<int> jobs;
        if (receive_record(channel, text, jobs) != Received::record) ::_exit(0);
        reap_children();
        Order order;
        try {
            order = parse_order(text);
        } catch (const std::exception& e) {
            for (int fd : jobs) send_record(fd, std::string("E ") + e.what());
            for (int fd : jobs) ::close(fd);
            continue;
        }
        const pid_t pid = fork_copy();
        if (pid != 0) {
            if (pid < 0)
                for (int fd : jobs) send_record(fd, "E fork failed");
            for (int fd : jobs) ::close(fd);
            continue;
        }
        ::close(channel);
        expand(playout, order, jobs, options);
    }
}

class Search {
  public:
    explicit Search(const SearchOptions& options) : options_(options), start_(Clock::now()) {
        jobs_ = options.jobs > 0
                    ? options.jobs
                    : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
        round_width_ = std::max(jobs_, kRoundWidth);
        level_ = level_definition(options.level);
        level_->parseLevel();
    }

    // The search runs in rounds: the best nodes fill a round's slots, the
    // workers take them in order, and only when the whole round is back are
    // its results taken, in the order the jobs were started and each job's
    // moves in move order. So the same level gives the same search and the
    // same run for any --jobs up to kRoundWidth, however fast each worker is.
    SearchReport run() {
        // Holders outlive the workers that forked them: their ends come
        // here to be reaped.
        ::prctl(PR_SET_CHILD_SUBREAPER, 1);
        start_root();
        while (!report_.solved) {
            if (running_.empty()) fill_slots();
            if (running_.empty()) {
                report_.failure =
                    "every move from every state reached was tried (the search space ran out)";
                break;
            }
            while ((!running_.empty() || !queued_.empty()) &&
                   elapsed() <= options_.budget_seconds) {
                pump(100);
                start_queued();
            }
            if (!running_.empty() || !queued_.empty()) {
                report_.failure = "the time budget of " +
                                  std::to_string(static_cast<int>(options_.budget_seconds)) +
                                  " s ran out";
                break;
            }
            take_round();
        }
        stop_every_process();
        // Out of budget or moves with only one-way wins: the first of them.
        if (!report_.solved && fallback_frame_ >= 0) take_fallback();
        report_.search_seconds = elapsed();
        if (!report_.solved) describe_best();
        return report_;
    }

  private:
    double elapsed() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

    void take_fallback() {
        report_.solved = true;
        report_.one_way = true;
        report_.failure.clear();
        report_.presses = std::move(fallback_presses_);
        report_.finish_frame = fallback_frame_;
    }

    std::vector<std::string> presses_of(int node) const {
        std::vector<std::string> out;
        for (int n = node; n >= 0; n = nodes_[static_cast<std::size_t>(n)].parent)
            if (!nodes_[static_cast<std::size_t>(n)].press.empty())
                out.push_back(nodes_[static_cast<std::size_t>(n)].press);
        std::reverse(out.begin(), out.end());
        return out;
    }

    // Forks a process straight from this one (no game state in it yet)
    // that keeps only the descriptors it is given.
    template <class Body>
    void fork_fresh(const std::vector<int>& keep, Body body) {
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid < 0) throw std::runtime_error("fork failed");
        if (pid == 0) {
            close_all_but(keep);
            try {
                body();
            } catch (const std::exception& e) {
                for (int fd : keep) send_record(fd, std::string("E ") + e.what());
            }
            ::_exit(0);
        }
    }

    // The root job plays the level to its first decision and then holds
    // that state for the whole search.
    void start_root() {
        const Channel job = open_channel();
        const SearchOptions& options = options_;
        fork_fresh({job.there}, [&options, fd = job.there] {
            Playout playout(options.level, {});
            const Outcome first = playout.first_decision(options.first_decision_cap);
            send_record(fd, "M " + std::to_string(level_mirrored(playout.scene()) ? 1 : 0));
            const bool keep = can_become_node(first.kind) && options.held_states > 0;
            const Channel holder = open_channel();
            send_record(fd, result_line(-1, first),
                        keep ? std::vector<int>{holder.there} : std::vector<int>{});
            ::close(holder.there);
            ::close(fd);
            if (keep) hold(playout, holder.here, options);
        });
        ::close(job.there);
        running_.push_back(Job{job.here, -1, next_seq_++, 1, 1, {}});
    }

    // Expands a node in chunks jobs: from the first decision's holder when
    // it is that node; else rebuilt from its parent's holder by playing its
    // one move, or from the first decision's holder with all its presses,
    // or replayed from the level's start in a fresh process. All reach the
    // same state.
    void start_expansion(const Queued& q) {
        const Channel channel = open_channel();
        const std::vector<int> theirs{channel.there};
        Node& n = nodes_[static_cast<std::size_t>(q.node)];
        // Its parent's holder must stay until the last piece is on its way.
        const bool last_piece = q.piece == q.pieces - 1;
        if (last_piece) n.expanded = true;
        Order order;
        order.stage = n.at.stage;
        order.frame = n.at.frame;
        order.first = q.piece;
        order.step = q.pieces;
        // The first decision's holder already holds the root's state.
        order.hold = options_.held_states > 0 && q.node != keeper_ && q.piece == 0;
        bool sent = false;
        if (n.holder >= 0) sent = send_record(n.holder, format_order(order), theirs);
        if (!sent && n.parent >= 0 && nodes_[static_cast<std::size_t>(n.parent)].holder >= 0) {
            if (!n.press.empty()) order.presses = {n.press};
            sent = send_record(nodes_[static_cast<std::size_t>(n.parent)].holder,
                               format_order(order), theirs);
        }
        if (n.parent >= 0 && last_piece) update_holder_key(n.parent);
        if (!sent && keeper_ >= 0 && nodes_[static_cast<std::size_t>(keeper_)].holder >= 0) {
            order.presses = presses_of(q.node);
            sent = send_record(nodes_[static_cast<std::size_t>(keeper_)].holder,
                               format_order(order), theirs);
        }
        if (!sent) {
            order.presses = presses_of(q.node);
            const SearchOptions& options = options_;
            fork_fresh(theirs, [&options, &order, &theirs] {
                Playout playout(options.level, {});
                expand(playout, order, theirs, options);
            });
        }
        ::close(channel.there);
        running_.push_back(Job{channel.here, q.node, next_seq_++, q.chunks, q.pieces, {}});
        if (q.piece == 0) report_.nodes_expanded += q.chunks;
    }

    // A round has round_width_ slots whatever the number of workers, so that
    // the search (and the run it finds) is the same for every --jobs up to
    // kRoundWidth; the round's expansions start as workers come free, in the
    // round's order.
    void fill_slots() {
        std::vector<std::pair<int, int>> round;  // node, chunks
        int taken = 0;
        while (taken < round_width_ && !frontier_.empty()) {
            const int node = frontier_.top().second;
            frontier_.pop();
            // With fewer nodes than free slots, one node's moves are shared out.
            const int free_slots = round_width_ - taken;
            const int chunks =
                std::clamp(free_slots / static_cast<int>(frontier_.size() + 1), 1, 7);
            round.push_back({node, chunks});
            taken += chunks;
        }
        const std::vector<int> pieces = pieces_for(round);
        for (std::size_t i = 0; i < round.size(); ++i)
            for (int p = 0; p < pieces[i]; ++p)
                queued_.push_back({round[i].first, round[i].second, p, pieces[i]});
        start_queued();
    }

    // How many jobs each of the round's nodes is tried in: its chunks, but
    // the workers take the jobs in turn, and with fewer left than workers
    // the rest would wait for the round's end. So the last wave's chunks
    // are cut into more pieces, enough to keep every worker busy (a piece
    // costs a fork and the replay of the node's move: a few only).
    std::vector<int> pieces_for(const std::vector<std::pair<int, int>>& round) const {
        std::vector<int> pieces;
        int slots = 0;
        for (const auto& [node, chunks] : round) {
            pieces.push_back(chunks);
            slots += chunks;
        }
        const int left = slots % jobs_;
        if (left == 0) return pieces;
        constexpr int kMostPiecesPerChunk = 4;
        const int cut = std::min(kMostPiecesPerChunk, jobs_ / std::gcd(left, jobs_));
        int to_cut = left;
        for (std::size_t i = round.size(); i-- > 0 && to_cut > 0;) {
            const int chunks = round[i].second;
            const int cut_here = std::min(to_cut, chunks);
            // Every chunk in the same number of pieces, to be taken back in order.
            const int wanted = chunks + cut_here * (cut - 1);
            pieces[i] = chunks * ((wanted + chunks - 1) / chunks);
            to_cut -= cut_here;
        }
        return pieces;
    }

    void start_queued() {
        while (!queued_.empty() && static_cast<int>(running_.size()) < jobs_) {
            const Queued q = queued_.front();
            queued_.pop_front();
            start_expansion(q);
        }
    }

    // Reads what the workers sent, for up to timeout_ms; a job whose
    // channel every process has closed is set aside with all it sent.
    void pump(int timeout_ms) {
        reap_children();
        std::vector<pollfd> fds;
        for (const Job& j : running_) fds.push_back({j.fd, POLLIN, 0});
        if (::poll(fds.data(), fds.size(), timeout_ms) <= 0) return;
        std::vector<bool> over(running_.size(), false);
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Job& job = running_[i];
            while (true) {
                std::string text;
                std::vector<int> passed;
                const Received got = receive_record(job.fd, text, passed, true);
                if (got == Received::record) {
                    job.records.push_back({std::move(text), passed.empty() ? -1 : passed[0]});
                    for (std::size_t k = 1; k < passed.size(); ++k) ::close(passed[k]);
                    continue;
                }
                if (got == Received::closed) over[i] = true;
                break;
            }
        }
        std::vector<Job> still;
        for (std::size_t i = 0; i < running_.size(); ++i) {
            if (over[i]) {
                ::close(running_[i].fd);
                finished_.push_back(std::move(running_[i]));
            } else {
                still.push_back(std::move(running_[i]));
            }
        }
        running_ = std::move(still);
    }

    // Closing every channel ends every process: holders read the end of
    // their channel, workers see their job's channel closed before their
    // next move. Then all of them are reaped (this process adopted those
    // whose parents ended first).
    void stop_every_process() {
        for (Job& j : running_) ::close(j.fd);
        for (std::vector<Job>* jobs : {&running_, &finished_})
            for (Job& j : *jobs)
                for (Job::Record& r : j.records)
                    if (r.fd >= 0) ::close(r.fd);
        running_.clear();
        finished_.clear();
        queued_.clear();
        for (std::size_t i = 0; i < nodes_.size(); ++i)
            if (nodes_[i].holder >= 0) {
                ::close(nodes_[i].holder);
                nodes_[i].holder = -1;
            }
        for (const auto& [node, fd] : new_holders_) ::close(fd);
        new_holders_.clear();
        held_.clear();
        while (::waitpid(-1, nullptr, 0) > 0 || errno == EINTR) {
        }
    }

    void release_holder(int node) {
        Node& n = nodes_[static_cast<std::size_t>(node)];
        if (n.holder < 0) return;
        ::close(n.holder);
        n.holder = -1;
        held_.erase({n.holder_key, node});
    }

    // The best score among a node's children still to expand, or false
    // when none is left.
    bool best_child_left(int node, double& best) const {
        bool any = false;
        for (int c : nodes_[static_cast<std::size_t>(node)].children) {
            const Node& child = nodes_[static_cast<std::size_t>(c)];
            if (child.expanded) continue;
            if (!any || child.score < best) best = child.score;
            any = true;
        }
        return any;
    }

    // A holder of an expanded node is kept while it has children to
    // rebuild, keyed by the best of them.
    void update_holder_key(int node) {
        Node& n = nodes_[static_cast<std::size_t>(node)];
        if (n.holder < 0 || node == keeper_) return;
        double best = 0.0;
        if (!best_child_left(node, best)) {
            release_holder(node);
            return;
        }
        held_.erase({n.holder_key, node});
        n.holder_key = best;
        held_.insert({n.holder_key, node});
    }

    // Keeps a holder within the cap: the states whose children the search
    // is least likely to take next are let go first (those children are
    // rebuilt from the first decision if the search ever comes to them).
    // The first decision's holder is kept for the whole search.
    void adopt_holder(int node, int fd) {
        if (fd < 0) return;
        Node& n = nodes_[static_cast<std::size_t>(node)];
        if (keeper_ < 0 && n.parent < 0) {
            keeper_ = node;
            n.holder = fd;
            return;
        }
        if (n.holder >= 0 || !best_child_left(node, n.holder_key)) {
            ::close(fd);
            return;
        }
        n.holder = fd;
        held_.insert({n.holder_key, node});
        while (static_cast<int>(held_.size()) > std::max(0, options_.held_states - 1))
            release_holder(std::prev(held_.end())->second);
    }

    // The records of a node's pieces as its chunks would have sent them:
    // chunk by chunk, each in move order; the rest ("H", "E") after them.
    static Job taken_as_chunks(std::vector<Job>::iterator first, std::vector<Job>::iterator last) {
        Job merged = *first;
        merged.records.clear();
        std::vector<std::pair<std::pair<int, int>, Job::Record>> keyed;
        for (auto j = first; j != last; ++j)
            for (Job::Record& r : j->records) {
                int move = 0;
                Outcome o;
                const std::pair<int, int> key =
                    parse_result(r.line, move, o)
                        ? std::make_pair(move % merged.chunks, move)
                        : std::make_pair(merged.chunks, static_cast<int>(keyed.size()));
                keyed.push_back({key, std::move(r)});
            }
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [key, r] : keyed) merged.records.push_back(std::move(r));
        return merged;
    }

    // Takes the results of a finished round, in the order its jobs started.
    void take_round() {
        std::sort(finished_.begin(), finished_.end(),
                  [](const Job& a, const Job& b) { return a.seq < b.seq; });
        std::vector<Job> in_order;
        for (auto j = finished_.begin(); j != finished_.end();) {
            auto end = std::next(j);
            if (j->pieces > j->chunks)
                while (end != finished_.end() && end->node == j->node) ++end;
            if (end - j > 1)
                in_order.push_back(taken_as_chunks(j, end));
            else
                in_order.push_back(std::move(*j));
            j = end;
        }
        finished_ = std::move(in_order);
        for (Job& job : finished_)
            for (Job::Record& r : job.records) {
                if (!report_.solved) handle_record(job, r);
                if (r.fd >= 0) ::close(r.fd);
            }
        finished_.clear();
        // Holders are kept once the round's children are all known.
        for (const auto& [node, fd] : new_holders_) adopt_holder(node, fd);
        new_holders_.clear();
    }

    void handle_record(Job& job, Job::Record& record) {
        const std::string& line = record.line;
        if (line.rfind("M ", 0) == 0) {
            report_.mirrored = line == "M 1";
            setup_room();
        } else if (line == "H") {
            if (job.node >= 0 && record.fd >= 0) {
                new_holders_.push_back({job.node, record.fd});
                record.fd = -1;
            }
        } else if (line.rfind("E ", 0) == 0) {
            std::fprintf(stderr, "nal-solve: a worker failed: %s\n", line.c_str() + 2);
        } else if (line.rfind("R ", 0) == 0) {
            int move = 0;
            Outcome o;
            if (!parse_result(line, move, o)) return;
            ++report_.moves_tried;
            ++report_.outcomes[static_cast<int>(o.kind)];
            const int made = add_outcome(job.node, o);
            if (made >= 0) {
                adopt_holder(made, record.fd);
                record.fd = -1;
            }
        }
    }

    void setup_room() {
        grid_ = RoomGrid::from_level(*level_, report_.mirrored);
        waypoints_ = room_waypoints(options_.waypoints, report_.mirrored);
        fields_.clear();
        for (const Waypoint& w : waypoints_) {
            std::vector<Cell> area;
            for (int dy = -w.radius; dy <= w.radius; ++dy)
                for (int dx = -w.radius; dx <= w.radius; ++dx)
                    area.push_back({w.cell.x + dx, w.cell.y + dy});
            fields_.push_back(grid_.distance_field(area));
        }
        fields_.push_back(grid_.distance_field(grid_.exit_cells()));
    }

    int distance_for(const Outcome& o) const {
        const auto& field = fields_[static_cast<std::size_t>(
            std::min<int>(o.stage, static_cast<int>(fields_.size()) - 1))];
        const Cell c = cell_at(o.player.x, o.player.y);
        int best = grid_.distance(field, c);
        if (best < RoomGrid::kUnreachable) return best;
        // The body's centre may sit in a wall's cell at an edge: use the neighbours.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                best = std::min(best, grid_.distance(field, {c.x + dx, c.y + dy}) + 1);
        return best;
    }

    // The new node's index, or -1 when the outcome makes none.
    int add_outcome(int parent, const Outcome& o) {
        if (o.kind == Outcome::Kind::finished) {
            std::vector<std::string> presses =
                parent >= 0 ? presses_of(parent) : std::vector<std::string>{};
            if (!o.press.empty()) presses.push_back(o.press);
            if (options_.both_ways && !level_->cancel_mirror &&
                !mirrored_run_wins(options_.level, presses, o.frame + 1)) {
                ++report_.lost_mirrored;
                // The first such win is kept to fall back on: a room whose
                // every win hangs on asymmetric physics still gets a run. A
                // fixed number of wins is tried (in the search's fixed
                // order, so the outcome does not depend on the machine).
                if (fallback_frame_ < 0) {
                    fallback_presses_ = std::move(presses);
                    fallback_frame_ = o.frame;
                }
                if (report_.lost_mirrored >= options_.mirror_tries) take_fallback();
                return -1;
            }
            report_.solved = true;
            report_.presses = std::move(presses);
            report_.finish_frame = o.frame;
            return -1;
        }
        if (o.kind == Outcome::Kind::died || o.kind == Outcome::Kind::rejected) return -1;
        if (fields_.empty()) return -1;  // no room yet: cannot happen after the root's "M"
        const Cell c = cell_at(o.player.x, o.player.y);
        const auto seen_key =
            std::make_tuple(c.x, c.y, o.circuits, o.stage, static_cast<int>(o.frame / 90),
                            static_cast<int>(std::floor(o.player.vx / 2.0f)),
                            static_cast<int>(std::floor(o.player.vy / 2.0f)));
        if (!seen_.insert(seen_key).second) {
            ++report_.dropped_as_seen;
            return -1;
        }
        Node n;
        n.parent = parent;
        n.press = o.press;
        n.at = o;
        if (parent >= 0) {
            const Node& p = nodes_[static_cast<std::size_t>(parent)];
            n.depth = p.depth + 1;
            n.presses = p.presses + (o.press.empty() ? 0 : 1);
        }
        n.distance = distance_for(o);
        const int visits = visits_[std::make_tuple(c.x, c.y, o.circuits, o.stage)]++;
        const double stages_left = static_cast<double>(waypoints_.size()) - o.stage;
        // Steps to go count most; then how often the search stood here
        // already, and the time taken (rooms on timers need haste: 1.2
        // steps per second of play).
        // Standing where a circuit waypoint is switched on (a button that
        // needs holding, a door that opens later) is worth its time.
        const bool holding = o.stage < static_cast<int>(waypoints_.size()) &&
                             waypoints_[static_cast<std::size_t>(o.stage)].circuit >= 0 &&
                             !waypoints_[static_cast<std::size_t>(o.stage)].held && n.distance == 0;
        const double score = stages_left * 1e6 + std::min(n.distance, 10000) * 100.0 +
                             n.presses * 2.0 +
                             (holding ? 0.0 : visits * 30.0 + static_cast<double>(o.frame) * 2.0);
        n.score = score;
        nodes_.push_back(std::move(n));
        const int index = static_cast<int>(nodes_.size()) - 1;
        if (parent >= 0) nodes_[static_cast<std::size_t>(parent)].children.push_back(index);
        frontier_.push({-score, index});
        track_best(index, score);
        return index;
    }

    void track_best(int index, double score) {
        if (best_node_ < 0 || score < best_score_) {
            best_node_ = index;
            best_score_ = score;
            if (options_.verbose) {
                const Node& n = nodes_[static_cast<std::size_t>(index)];
                std::fprintf(stderr,
                             "  %.1f s: best so far stage %d, %d steps from the goal at (%d, %d), "
                             "frame %" PRId64 "\n",
                             elapsed(), n.at.stage, n.distance,
                             cell_at(n.at.player.x, n.at.player.y).x,
                             cell_at(n.at.player.x, n.at.player.y).y, n.at.frame);
            }
        }
    }

    void describe_best() {
        if (best_node_ < 0) return;
        const Node& n = nodes_[static_cast<std::size_t>(best_node_)];
        report_.best_stage = n.at.stage;
        report_.best_distance = n.distance;
        report_.best_cell = cell_at(n.at.player.x, n.at.player.y);
        report_.best_frame = n.at.frame;
        report_.best_presses = presses_of(best_node_);
    }

    const SearchOptions& options_;
    Clock::time_point start_;
    // Slots of a round: nodes, or parts of a node's moves.
    static constexpr int kRoundWidth = 10;
    int jobs_ = 1;
    int round_width_ = kRoundWidth;
    std::deque<Queued> queued_;  // of the round under way, not started
    std::shared_ptr<LevelAbstract> level_;
    RoomGrid grid_;
    std::vector<Waypoint> waypoints_;
    std::vector<std::vector<int>> fields_;
    std::vector<Node> nodes_;
    std::priority_queue<std::pair<double, int>> frontier_;
    std::set<std::tuple<int, int, std::uint64_t, int, int, int, int>> seen_;
    std::map<std::tuple<int, int, std::uint64_t, int>, int> visits_;
    std::vector<Job> running_;
    std::vector<Job> finished_;                     // of the round under way
    std::set<std::pair<double, int>> held_;         // nodes with a holder (but the keeper), by key
    std::vector<std::pair<int, int>> new_holders_;  // of the round under way: node, channel
    int keeper_ = -1;  // the first decision's node: its holder stays for rebuilds
    int next_seq_ = 0;
    int best_node_ = -1;
    double best_score_ = 0.0;
    std::vector<std::string> fallback_presses_;  // the first win lost mirrored
    std::int64_t fallback_frame_ = -1;
    SearchReport report_;
};

}  // namespace

SearchReport solve_level(const SearchOptions& given) {
    SearchOptions options = given;
    // Held states need fresh memory before their forks, or every generation
    // makes forks slower: without it each node is replayed from the start.
    if (!private_memory_renewable()) options.held_states = 0;
    // Decided once here, so every game process knows without trying.
    MemorySnapshot::supported();
    SearchReport report = Search(options).run();
    if (report.solved)
        report.verified = replay_wins(options.level, report.presses, report.finish_frame + 1);
    return report;
}

bool replay_wins(std::int32_t level, const std::vector<std::string>& presses, std::int64_t frames) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        int code = 1;
        try {
            char pattern[] = "/tmp/nal-solve-XXXXXX";
            const char* folder = ::mkdtemp(pattern);
            if (folder) {
                {
                    Playout playout(level, prefix_presses(presses), folder);
                    while (playout.frame() < frames) {
                        playout.run_to(playout.frame() + 1);
                        const PlayerProbe p = probe_player(playout.scene());
                        if (p.finished) {
                            code = 0;
                            break;
                        }
                        if (p.dead || playing_level(playout.scene()) != level) break;
                    }
                }
                std::error_code ec;
                std::filesystem::remove_all(folder, ec);
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "nal-solve: replaying failed: %s\n", e.what());
        }
        ::_exit(code);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace nal::solve
