#include "solve/search.h"

#include "solve/mirror_check.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <queue>
#include <set>
#include <sstream>
#include <thread>
#include <tuple>

#include "game/level_registry.h"
#include "levels/level_abstract.h"
#include "solve/game_setup.h"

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
};

struct Job {
    pid_t pid = -1;
    int fd = -1;
    int node = -1;  // -1: the root job
    int seq = 0;    // the order jobs were started in
    std::string buffer;
};

// Lines a worker writes: "M <mirrored>", "R <move> <kind> <frame> <stage>
// <x> <y> <vx> <vy> <circuits>|<press line>" per move tried, and "D".
void write_all(int fd, const std::string& s) {
    std::size_t done = 0;
    while (done < s.size()) {
        const ssize_t n = ::write(fd, s.data() + done, s.size() - done);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

std::string result_line(int move, const Outcome& o) {
    char buf[256];
    std::snprintf(buf, sizeof buf, "R %d %d %" PRId64 " %d %a %a %a %a %" PRIx64 "|", move,
                  static_cast<int>(o.kind), o.frame, o.stage, static_cast<double>(o.player.x),
                  static_cast<double>(o.player.y), static_cast<double>(o.player.vx),
                  static_cast<double>(o.player.vy), o.circuits);
    return std::string(buf) + o.press + "\n";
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

// The worker: never returns.
[[noreturn]] void run_worker(int fd, const SearchOptions& options,
                             const std::vector<Waypoint>& waypoints,
                             const std::vector<std::string>& prefix, const Node* node,
                             const std::vector<int>& moves) {
    try {
        Playout playout(options.level, prefix_presses(prefix));
        if (!node) {
            const Outcome first = playout.first_decision(options.first_decision_cap);
            write_all(fd, "M " + std::to_string(level_mirrored(playout.scene()) ? 1 : 0) + "\n");
            write_all(fd, result_line(-1, first));
        } else {
            playout.run_to(node->at.frame);
            for (int m : moves) {
                const pid_t pid = ::fork();
                if (pid == 0) {
                    const Outcome o = playout.play(move_set()[static_cast<std::size_t>(m)],
                                                   waypoints, node->at.stage, options.rules);
                    write_all(fd, result_line(m, o));
                    ::_exit(0);
                }
                if (pid < 0) break;
                int status = 0;
                ::waitpid(pid, &status, 0);
            }
        }
    } catch (const std::exception& e) {
        write_all(fd, std::string("E ") + e.what() + "\n");
    }
    write_all(fd, "D\n");
    ::_exit(0);
}

class Search {
  public:
    explicit Search(const SearchOptions& options) : options_(options), start_(Clock::now()) {
        jobs_ = options.jobs > 0
                    ? options.jobs
                    : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
        level_ = level_definition(options.level);
        level_->parseLevel();
    }

    // The search runs in rounds: the best nodes are handed out to every
    // worker, and only when the whole round is back are its results taken,
    // in the order the jobs were started and each job's moves in move
    // order. So the same level and --jobs give the same search and the
    // same run, however fast each worker happens to be.
    SearchReport run() {
        start_job(-1, {});
        while (!report_.solved) {
            if (running_.empty()) fill_slots();
            if (running_.empty()) {
                report_.failure =
                    "every move from every state reached was tried (the search space ran out)";
                break;
            }
            while (!running_.empty() && elapsed() <= options_.budget_seconds) pump(100);
            if (!running_.empty()) {
                report_.failure = "the time budget of " +
                                  std::to_string(static_cast<int>(options_.budget_seconds)) +
                                  " s ran out";
                break;
            }
            take_round();
        }
        for (Job& j : running_) {
            ::kill(j.pid, SIGKILL);
            ::waitpid(j.pid, nullptr, 0);
            ::close(j.fd);
        }
        running_.clear();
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

    void start_job(int node, std::vector<int> moves) {
        int fds[2];
        if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
        const std::vector<std::string> prefix =
            node >= 0 ? presses_of(node) : std::vector<std::string>{};
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid < 0) throw std::runtime_error("fork failed");
        if (pid == 0) {
            ::close(fds[0]);
            run_worker(fds[1], options_, waypoints_, prefix,
                       node >= 0 ? &nodes_[static_cast<std::size_t>(node)] : nullptr, moves);
        }
        ::close(fds[1]);
        running_.push_back(Job{pid, fds[0], node, next_seq_++, {}});
        if (node >= 0) ++report_.nodes_expanded;
    }

    void fill_slots() {
        while (static_cast<int>(running_.size()) < jobs_ && !frontier_.empty()) {
            const int node = frontier_.top().second;
            frontier_.pop();
            // With fewer nodes than free workers, one node's moves are shared out.
            const int free_slots = jobs_ - static_cast<int>(running_.size());
            const int chunks =
                std::clamp(free_slots / static_cast<int>(frontier_.size() + 1), 1, 7);
            const int count = static_cast<int>(move_set().size());
            for (int c = 0; c < chunks; ++c) {
                std::vector<int> moves;
                for (int m = c; m < count; m += chunks) moves.push_back(m);
                start_job(node, std::move(moves));
            }
        }
    }

    // Reads what the workers wrote, for up to timeout_ms; a worker that has
    // ended is set aside with all it wrote.
    void pump(int timeout_ms) {
        std::vector<pollfd> fds;
        for (const Job& j : running_) fds.push_back({j.fd, POLLIN, 0});
        if (::poll(fds.data(), fds.size(), timeout_ms) <= 0) return;
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP))) continue;
            Job& job = running_[i];
            char buf[8192];
            const ssize_t n = ::read(job.fd, buf, sizeof buf);
            if (n > 0) job.buffer.append(buf, static_cast<std::size_t>(n));
            if (n <= 0) job.pid = -job.pid;  // ended: reaped below
        }
        for (auto it = running_.begin(); it != running_.end();) {
            if (it->pid < 0) {
                ::waitpid(-it->pid, nullptr, 0);
                ::close(it->fd);
                finished_.push_back(std::move(*it));
                it = running_.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Takes the results of a finished round, in the order its jobs started.
    void take_round() {
        std::sort(finished_.begin(), finished_.end(),
                  [](const Job& a, const Job& b) { return a.seq < b.seq; });
        for (Job& job : finished_) {
            std::size_t start = 0, nl;
            while (!report_.solved && (nl = job.buffer.find('\n', start)) != std::string::npos) {
                handle_line(job, job.buffer.substr(start, nl - start));
                start = nl + 1;
            }
        }
        finished_.clear();
    }

    void handle_line(Job& job, const std::string& line) {
        if (line.rfind("M ", 0) == 0) {
            report_.mirrored = line == "M 1";
            setup_room();
        } else if (line.rfind("E ", 0) == 0) {
            std::fprintf(stderr, "nal-solve: a worker failed: %s\n", line.c_str() + 2);
        } else if (line.rfind("R ", 0) == 0) {
            int move = 0;
            Outcome o;
            if (!parse_result(line, move, o)) return;
            ++report_.moves_tried;
            ++report_.outcomes[static_cast<int>(o.kind)];
            add_outcome(job.node, o);
        }
    }

    void setup_room() {
        grid_ = RoomGrid::from_level(*level_, report_.mirrored);
        waypoints_.clear();
        for (Waypoint w : options_.waypoints) {
            if (report_.mirrored) w.cell.x = -w.cell.x;
            waypoints_.push_back(w);
        }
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

    void add_outcome(int parent, const Outcome& o) {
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
                return;
            }
            report_.solved = true;
            report_.presses = std::move(presses);
            report_.finish_frame = o.frame;
            return;
        }
        if (o.kind == Outcome::Kind::died || o.kind == Outcome::Kind::rejected) return;
        if (fields_.empty()) return;  // no room yet: cannot happen after the root's "M"
        const Cell c = cell_at(o.player.x, o.player.y);
        const auto seen_key =
            std::make_tuple(c.x, c.y, o.circuits, o.stage, static_cast<int>(o.frame / 90),
                            static_cast<int>(std::floor(o.player.vx / 2.0f)),
                            static_cast<int>(std::floor(o.player.vy / 2.0f)));
        if (!seen_.insert(seen_key).second) {
            ++report_.dropped_as_seen;
            return;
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
        nodes_.push_back(std::move(n));
        const int index = static_cast<int>(nodes_.size()) - 1;
        frontier_.push({-score, index});
        track_best(index, score);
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
    int jobs_ = 1;
    std::shared_ptr<LevelAbstract> level_;
    RoomGrid grid_;
    std::vector<Waypoint> waypoints_;
    std::vector<std::vector<int>> fields_;
    std::vector<Node> nodes_;
    std::priority_queue<std::pair<double, int>> frontier_;
    std::set<std::tuple<int, int, std::uint64_t, int, int, int, int>> seen_;
    std::map<std::tuple<int, int, std::uint64_t, int>, int> visits_;
    std::vector<Job> running_;
    std::vector<Job> finished_;  // of the round under way
    int next_seq_ = 0;
    int best_node_ = -1;
    double best_score_ = 0.0;
    std::vector<std::string> fallback_presses_;  // the first win lost mirrored
    std::int64_t fallback_frame_ = -1;
    SearchReport report_;
};

}  // namespace

SearchReport solve_level(const SearchOptions& options) {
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
