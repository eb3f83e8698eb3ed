// nal-solve: finds winning runs of levels and stores them as replays.
//
//   nal-solve N [options]     solve level N and write replays/level_NNN.replay;
//                             only a run that also wins mirrored is taken
//   nal-solve --all [options] check every stored replay; re-solve the levels
//                             whose replay is missing, no longer wins, or
//                             loses mirrored (a run that still wins as the
//                             level is first built stays when none is found)
//   nal-solve --room FILE     solve a room file; the run goes beside it
//                             (FILE without its extension, plus .replay)
//   nal-solve --check-mirror N  play level N's stored run mirrored in the
//                             level built the other way round
//   nal-solve --report        one row per level: the room, its stored run and
//                             whether the run wins mirrored (--write FILE puts
//                             the table into FILE's report section)
// Options:
//   --budget S     seconds of search per level (default 120)
//   --jobs N       worker processes (default: one per core)
//   --out DIR      where the replays are written and checked (default: the
//                  repository's replays/); waypoints always come from there
//   --force        with --all: re-solve every level, winning or not
//   --one-way      take a run that wins only as the level is first built
//   --verbose      progress of the search on stderr
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "game/level_registry.h"
#include "levels/level_abstract.h"
#include "levels/room_file.h"
#include "solve/game_setup.h"
#include "solve/mirror_check.h"
#include "solve/replay_files.h"
#include "solve/room_report.h"
#include "solve/search.h"

namespace {

using namespace nal;
using namespace nal::solve;

struct Args {
    bool all = false;
    bool report = false;
    std::filesystem::path write_report;  // --write FILE: the table into FILE's report section
    std::filesystem::path room;
    std::int32_t check_mirror = -1;
    bool force = false;
    bool write_one_way = true;  // store a run that wins one way when none wins both
    std::int32_t level = -1;
    SearchOptions search;
    std::filesystem::path out = NAL_REPLAYS_DIR;
};

int usage(const char* message) {
    std::fprintf(stderr,
                 "nal-solve: %s\nusage: nal-solve N|--all|--room FILE [--budget S] [--jobs N] "
                 "[--out DIR] [--force] [--one-way] [--verbose]\n"
                 "       nal-solve --check-mirror N [--out DIR]\n"
                 "       nal-solve --report [--write FILE] [--jobs N] [--out DIR]\n",
                 message);
    return 2;
}

template <class T>
bool number(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

std::string level_name(std::int32_t level) {
    LevelList levels = numbered_catalogue();
    return levels.at(static_cast<std::size_t>(level))->name;
}

// The workers a search runs with --jobs N (0: one per core).
int worker_count(int jobs) {
    return jobs > 0 ? jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

double play_seconds(std::int64_t frames) {
    return static_cast<double>(frames) * kFrameTime;
}

// Solves one level and writes its replay; returns the report line's status.
SearchReport solve_and_store(std::int32_t level, const Args& args) {
    SearchOptions options = args.search;
    options.level = level;
    // The hints are the designer's and live beside the stored replays,
    // wherever --out sends the runs found.
    const std::filesystem::path hints = waypoints_path(NAL_REPLAYS_DIR, level);
    options.waypoints = read_waypoints(hints);
    if (!options.waypoints.empty())
        std::fprintf(stderr, "level %d: %zu waypoint(s) from %s\n", static_cast<int>(level),
                     options.waypoints.size(), hints.c_str());
    SearchReport r = solve_level(options);
    if (r.one_way && !args.write_one_way) {
        r.solved = false;
        r.failure = "no run that wins both ways was found";
    }
    if (r.solved && r.verified) {
        std::filesystem::create_directories(args.out);
        std::ofstream file(replay_path(args.out, level));
        file << format_replay(level, level_name(level), r.presses, r.finish_frame + 1,
                              search_effort(r.nodes_expanded, r.moves_tried, r.search_seconds,
                                            worker_count(options.jobs)));
        if (!file)
            std::fprintf(stderr, "nal-solve: cannot write %s\n",
                         replay_path(args.out, level).c_str());
    }
    return r;
}

// With --all, a stored run that wins one way is not replaced by another
// one-way run: only a run that wins both ways is worth the change.
SearchReport solve_and_store_unless_one_way(std::int32_t level, const Args& args,
                                            bool stored_wins) {
    if (!stored_wins) return solve_and_store(level, args);
    Args keep = args;
    keep.write_one_way = false;
    return solve_and_store(level, keep);
}

void print_failure(std::int32_t level, const SearchReport& r) {
    if (r.solved && !r.verified) {
        std::fprintf(stderr,
                     "level %d: a run reached the exit in the search but not when replayed from a "
                     "fresh start; "
                     "the game is not deterministic here (nothing written)\n",
                     static_cast<int>(level));
        return;
    }
    std::fprintf(stderr, "level %d: not solved: %s\n", static_cast<int>(level), r.failure.c_str());
    std::fprintf(stderr, "  tried %" PRId64 " moves from %" PRId64 " states in %.1f s%s\n",
                 r.moves_tried, r.nodes_expanded, r.search_seconds,
                 r.mirrored ? " (the level is built mirrored)" : "");
    if (r.lost_mirrored > 0)
        std::fprintf(stderr,
                     "  %" PRId64
                     " run(s) reached the exit but lost mirrored, in the room built the other way "
                     "round (--one-way takes such a run)\n",
                     r.lost_mirrored);
    std::fprintf(stderr,
                 "  outcomes: %" PRId64 " new decision moments, %" PRId64 " deaths, %" PRId64
                 " presses not taken, %" PRId64 " stalls; %" PRId64
                 " states dropped as already seen\n",
                 r.outcomes[0], r.outcomes[1], r.outcomes[3], r.outcomes[4], r.dropped_as_seen);
    std::fprintf(stderr,
                 "  closest state: waypoints passed %d, %d steps from the goal, at cell (%d, %d), "
                 "frame %" PRId64 ", after %zu presses:\n",
                 r.best_stage, r.best_distance, r.best_cell.x, r.best_cell.y, r.best_frame,
                 r.best_presses.size());
    for (const std::string& p : r.best_presses) std::fprintf(stderr, "    %s\n", p.c_str());
    std::fprintf(
        stderr,
        "  if the room needs a button pressed or a cube moved first, list waypoints in %s\n",
        waypoints_path(NAL_REPLAYS_DIR, level).c_str());
}

int run_one(const Args& args) {
    const SearchReport r = solve_and_store(args.level, args);
    if (!r.solved || !r.verified) {
        print_failure(args.level, r);
        return 1;
    }
    std::printf("level %d: solved with %zu presses, %.2f s of play, in %.1f s of search (%" PRId64
                " states, %" PRId64 " moves); wrote %s%s\n",
                static_cast<int>(args.level), r.presses.size(), play_seconds(r.finish_frame + 1),
                r.search_seconds, r.nodes_expanded, r.moves_tried,
                replay_path(args.out, args.level).c_str(),
                r.one_way ? "; it does NOT win mirrored (no run found that wins both ways)" : "");
    return 0;
}

int run_all(const Args& args) {
    int failures = 0;
    std::printf("%-6s %-8s %8s %10s %10s\n", "level", "status", "presses", "play (s)",
                "search (s)");
    for (std::int32_t level : levels_with_exit()) {
        const std::optional<StoredReplay> stored = read_replay(replay_path(args.out, level));
        const bool stored_wins =
            stored && replay_wins(level, stored->presses, stored->length_frames);
        // A stored run is kept when it wins, and wins mirrored too where the
        // search asks for both ways; else the level is solved again.
        const bool both_ways_needed =
            args.search.both_ways && !level_definition(level)->cancel_mirror;
        const bool stored_good =
            stored_wins &&
            (!both_ways_needed || mirrored_run_wins(level, stored->presses, stored->length_frames));
        if (!args.force && stored_good) {
            std::printf("%-6d %-8s %8zu %10.2f %10s\n", static_cast<int>(level), "kept",
                        stored->presses.size(), play_seconds(stored->length_frames), "-");
            std::fflush(stdout);
            continue;
        }
        const SearchReport r = solve_and_store_unless_one_way(level, args, stored_wins);
        const bool ok = r.solved && r.verified;
        if (!ok && stored_wins) {
            // No run that wins both ways was found: the old one still wins
            // as the game builds the level on a first launch, so it stays.
            std::printf("%-6d %-8s %8zu %10.2f %10.1f\n", static_cast<int>(level), "one-way",
                        stored->presses.size(), play_seconds(stored->length_frames),
                        r.search_seconds);
            std::fflush(stdout);
            continue;
        }
        std::printf("%-6d %-8s %8zu %10.2f %10.1f\n", static_cast<int>(level),
                    ok ? "solved" : "FAILED", ok ? r.presses.size() : r.best_presses.size(),
                    ok ? play_seconds(r.finish_frame + 1) : 0.0, r.search_seconds);
        std::fflush(stdout);
        if (!ok) {
            ++failures;
            print_failure(level, r);
        }
    }
    std::printf("%d level(s) without a winning replay\n", failures);
    return failures == 0 ? 0 : 1;
}

// The run of a room file goes beside it: room.txt -> room.replay.
std::filesystem::path room_replay_path(const std::filesystem::path& room) {
    std::filesystem::path p = room;
    return p.replace_extension(".replay");
}

int run_room(const Args& args) {
    set_game_setup(GameSetup{false, RoomSource{args.room, load_room_file(args.room), false}});
    SearchOptions options = args.search;
    options.level = kRoomSlot;
    std::filesystem::path hints = args.room;
    options.waypoints = read_waypoints(hints.replace_extension(".waypoints"));
    const SearchReport r = solve_level(options);
    if (!r.solved || !r.verified) {
        print_failure(kRoomSlot, r);
        return 1;
    }
    const std::filesystem::path out = room_replay_path(args.room);
    std::ofstream file(out);
    file << format_room_replay(args.room, r.presses, r.finish_frame + 1);
    if (!file) {
        std::fprintf(stderr, "nal-solve: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("room %s: solved with %zu presses, %.2f s of play, in %.1f s of search (%" PRId64
                " states, %" PRId64 " moves); wrote %s\n",
                args.room.c_str(), r.presses.size(), play_seconds(r.finish_frame + 1),
                r.search_seconds, r.nodes_expanded, r.moves_tried, out.c_str());
    return 0;
}

int run_check_mirror(const Args& args) {
    const MirrorCheck result = check_mirror(args.check_mirror, args.out);
    switch (result) {
        case MirrorCheck::won:
            std::printf("level %d: the mirrored run wins in the mirrored room\n",
                        static_cast<int>(args.check_mirror));
            return 0;
        case MirrorCheck::lost:
            std::printf("level %d: the mirrored run does not win in the mirrored room\n",
                        static_cast<int>(args.check_mirror));
            return 1;
        case MirrorCheck::never_mirrored:
            std::printf("level %d: never built mirrored (cancel_mirror)\n",
                        static_cast<int>(args.check_mirror));
            return 0;
        case MirrorCheck::no_replay:
            std::fprintf(stderr, "nal-solve: level %d has no stored run in %s\n",
                         static_cast<int>(args.check_mirror), args.out.c_str());
            return 1;
    }
    return 1;
}

int run_report(const Args& args) {
    const std::string table = report_table(room_report(args.out, worker_count(args.search.jobs)));
    if (args.write_report.empty()) {
        std::fputs(table.c_str(), stdout);
    } else {
        write_report_into(args.write_report, table);
        std::printf("wrote the room report into %s\n", args.write_report.c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Thousands of games start and end in a search; their info lines (the
    // statistics report of every level start) would bury the report.
    set_log_threshold(LogLevel::warning);
    Args args;
    const std::vector<std::string> a(argv + 1, argv + argc);
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= a.size()) {
                usage((a[i] + " needs " + what).c_str());
                return nullptr;
            }
            return &a[++i];
        };
        if (a[i] == "--all") {
            args.all = true;
        } else if (a[i] == "--force") {
            args.force = true;
        } else if (a[i] == "--one-way") {
            args.search.both_ways = false;
        } else if (a[i] == "--verbose") {
            args.search.verbose = true;
        } else if (a[i] == "--budget") {
            const std::string* v = value("seconds");
            if (!v || !number(*v, args.search.budget_seconds) || args.search.budget_seconds <= 0)
                return usage("bad --budget");
        } else if (a[i] == "--jobs") {
            const std::string* v = value("a count");
            if (!v || !number(*v, args.search.jobs) || args.search.jobs < 1)
                return usage("bad --jobs");
        } else if (a[i] == "--out") {
            const std::string* v = value("a folder");
            if (!v) return 2;
            args.out = *v;
        } else if (a[i] == "--report") {
            args.report = true;
        } else if (a[i] == "--write") {
            const std::string* v = value("a file");
            if (!v) return 2;
            args.write_report = *v;
        } else if (a[i] == "--room") {
            const std::string* v = value("a room file");
            if (!v) return 2;
            args.room = *v;
        } else if (a[i] == "--check-mirror") {
            const std::string* v = value("a level number");
            if (!v || !number(*v, args.check_mirror) || args.check_mirror < 0)
                return usage("bad --check-mirror");
        } else if (a[i] == "--help" || a[i] == "-h") {
            usage("help");
            return 0;
        } else if (number(a[i], args.level) && args.level >= 0) {
        } else {
            return usage(("unknown argument '" + a[i] + "'").c_str());
        }
    }
    const int tasks = (args.all ? 1 : 0) + (args.level >= 0 ? 1 : 0) + (args.room.empty() ? 0 : 1) +
                      (args.check_mirror >= 0 ? 1 : 0) + (args.report ? 1 : 0);
    if (tasks != 1)
        return usage(
            "give one of a level number, --all, --room FILE, --check-mirror N or --report");
    try {
        if (!args.room.empty()) return run_room(args);
        if (args.check_mirror >= 0) return run_check_mirror(args);
        if (args.report) return run_report(args);
        if (args.level >= 0) {
            const auto levels = levels_with_exit();
            if (std::find(levels.begin(), levels.end(), args.level) == levels.end())
                return usage(
                    ("level " + std::to_string(args.level) + " has no exit to reach").c_str());
        }
        return args.all ? run_all(args) : run_one(args);
    } catch (const RoomFileError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "nal-solve: %s\n", e.what());
        return 1;
    }
}
