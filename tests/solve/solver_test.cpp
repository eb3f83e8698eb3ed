// The solver's pieces: the press lines it writes, the files it reads and
// writes, and a whole search on a small room, whose run must then win in
// the real nal executable too.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "solve/replay_files.h"
#include "solve/search.h"
#include "support/nal_process.h"
#include "support/temp_dir.h"

namespace nal::solve {
namespace {

// Runs that must be one search: the same run found by the same steps.
void expect_one_search(const std::vector<SearchReport>& runs) {
    for (const SearchReport& r : runs) {
        EXPECT_EQ(r.presses, runs[0].presses);
        EXPECT_EQ(r.finish_frame, runs[0].finish_frame);
        EXPECT_EQ(r.moves_tried, runs[0].moves_tried);
        EXPECT_EQ(r.nodes_expanded, runs[0].nodes_expanded);
        EXPECT_EQ(r.dropped_as_seen, runs[0].dropped_as_seen);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(r.outcomes[k], runs[0].outcomes[k]) << k;
    }
}

TEST(PressLine, PlaysExactlyWhatItWrites) {
    const std::string line = press_line(42, 1.23456f, -7.0004f);
    EXPECT_EQ(line, "42 press 1.235 -7.000");
    const ReplayPress p = parse_press_line(line);
    EXPECT_EQ(p.frame, 42);
    // What the search plays is what a later run reads back from the file.
    EXPECT_EQ(parse_press_line(press_line(p.frame, p.point.x, p.point.y)).point, p.point);
    EXPECT_THROW(parse_press_line("# nothing"), std::logic_error);
}

TEST(MoveSet, CoversEveryDirectionUpToTheClampAndWaiting) {
    const auto& moves = move_set();
    int waits = 0;
    bool up = false, down = false, left = false, right = false;
    for (const Move& m : moves) {
        if (m.wait) {
            ++waits;
            continue;
        }
        EXPECT_LE(std::abs(m.dx), 2.0f);
        EXPECT_LE(std::abs(m.dy), 2.0f);
        EXPECT_FALSE(m.dx == 0.0f && m.dy == 0.0f);
        // The push goes away from the pressed point.
        up |= m.dy < 0 && m.dx == 0, down |= m.dy > 0 && m.dx == 0;
        right |= m.dx < 0 && m.dy == 0, left |= m.dx > 0 && m.dy == 0;
    }
    EXPECT_EQ(waits, 2);  // a short and a long one
    EXPECT_TRUE(up && down && left && right);
}

TEST(ReplayFiles, LengthAndPressesSurviveARoundTrip) {
    test::TempDir dir;
    const std::filesystem::path file = replay_path(dir.path(), 7);
    EXPECT_EQ(file.filename(), "level_007.replay");
    std::ofstream(file) << format_replay(7, "Level 1",
                                         {"10 press 1.000 2.000", "30 press -1.500 0.250"}, 95);
    const std::optional<StoredReplay> r = read_replay(file);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->length_frames, 95);
    EXPECT_EQ(r->presses,
              (std::vector<std::string>{"10 press 1.000 2.000", "30 press -1.500 0.250"}));
    // The file is an ordinary replay script.
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(parse_replay_script(text, "file").presses.size(), 2u);

    std::ofstream(dir.path() / "bare.replay") << "10 press 1 2\n";
    EXPECT_FALSE(read_replay(dir.path() / "bare.replay"))
        << "a replay without its length cannot be checked";
    EXPECT_FALSE(read_replay(dir.path() / "missing.replay"));
}

TEST(ReplayFiles, Waypoints) {
    test::TempDir dir;
    struct Case {
        const char* text;
        bool ok;
        std::size_t count;
    };
    const Case cases[] = {
        {"# the button first\n3 -1\n\n-4 2 1  # then the plate\n5 0 circuit 9\n-3 -3 body 0\n1 2 "
         "held 3\n",
         true, 5},
        {"", true, 0},
        {"3\n", false, 0},
        {"3 4 -1\n", false, 0},
        {"3 4 1 9\n", false, 0},
        {"3 x\n", false, 0},
        {"3 4 circuit\n", false, 0},
        {"3 4 loop 2\n", false, 0},
        {"3 4 circuit -2\n", false, 0},
        {"3 4 body\n", false, 0},
    };
    for (const Case& c : cases) {
        const std::filesystem::path file = dir.path() / "w.waypoints";
        std::ofstream(file) << c.text;
        if (!c.ok) {
            EXPECT_THROW(read_waypoints(file), std::runtime_error) << c.text;
            continue;
        }
        const std::vector<Waypoint> w = read_waypoints(file);
        ASSERT_EQ(w.size(), c.count) << c.text;
        if (c.count == 5) {
            EXPECT_EQ(w[0].cell, (Cell{3, -1}));
            EXPECT_EQ(w[0].radius, 0);
            EXPECT_EQ(w[1].cell, (Cell{-4, 2}));
            EXPECT_EQ(w[1].radius, 1);
            EXPECT_EQ(w[1].circuit, -1);
            EXPECT_EQ(w[2].cell, (Cell{5, 0}));
            EXPECT_EQ(w[2].circuit, 9);
            EXPECT_FALSE(w[2].body);
            EXPECT_TRUE(w[3].body);
            EXPECT_EQ(w[3].circuit, -1);
            EXPECT_FALSE(w[2].held);
            EXPECT_TRUE(w[4].held);
            EXPECT_EQ(w[4].circuit, 3);
        }
    }
    EXPECT_TRUE(read_waypoints(dir.path() / "none.waypoints").empty());
}

TEST(ReplayFiles, LevelsWithAnExitLeaveOutTheRoomsWithout) {
    const std::vector<std::int32_t> levels = levels_with_exit();
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels.front(), 0);
    for (std::int32_t no_exit : {108, 115})
        EXPECT_EQ(std::count(levels.begin(), levels.end(), no_exit), 0) << no_exit;
    for (std::int32_t with_exit : {16, 47, 49, 51, 60, 81})
        EXPECT_EQ(std::count(levels.begin(), levels.end(), with_exit), 1) << with_exit;
}

// A whole search on a plain room, then the run it found played by the real
// nal executable from a fresh data folder.
TEST(Search, SolvesAPlainRoomAndTheRunWinsInTheGame) {
    SearchOptions options;
    options.level = 3;
    options.budget_seconds = 240;  // a cap for slow builds; it takes well under a second here
    options.jobs = 2;
    options.both_ways = false;  // the room test checks both ways on a room of its own
    const SearchReport r = solve_level(options);
    ASSERT_TRUE(r.solved) << r.failure;
    EXPECT_TRUE(r.verified);
    EXPECT_FALSE(r.presses.empty());
    EXPECT_GT(r.finish_frame, 0);

    test::TempDir dir;
    const std::filesystem::path file = dir.path() / "run.replay";
    std::ofstream(file) << format_replay(3, "Level 1", r.presses, r.finish_frame + 1);
    const std::filesystem::path trace = dir.path() / "trace.jsonl";
    const test::NalRun run = test::run_nal_process(
        "--headless --level 3 --frames " + std::to_string(r.finish_frame + 1) + " --replay '" +
        file.string() + "' --trace '" + trace.string() + "' --data-dir '" +
        (dir.path() / "data").string() + "'");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    std::ifstream in(trace);
    std::string line, last;
    while (std::getline(in, line)) last = line;
    ASSERT_FALSE(last.empty());
    const nlohmann::json f = nlohmann::json::parse(last);
    EXPECT_EQ(f["frame"], r.finish_frame);
    EXPECT_TRUE(f["player"]["did_finish"].get<bool>())
        << "the game did not finish where the search did";
}

// The same level gives the same search and run however many workers share
// it (up to a round's width) and however fast each of them is. With 3 and 4
// workers a round's last nodes are cut into pieces, taken back in order.
TEST(Search, TheSameLevelGivesTheSameRunWithAnyNumberOfWorkers) {
    SearchOptions options;
    // A small room: a few rounds, and with rounds as wide as the workers
    // it was solved three ways by 1, 2 and 5 of them.
    options.level = 3;
    options.budget_seconds = 240;
    // The order of the search is the subject here, not the mirrored checks
    // of its wins (they replay whole runs and would only slow the test).
    options.both_ways = false;
    std::vector<SearchReport> runs;
    for (int jobs : {2, 2, 1, 5, 3, 4}) {
        options.jobs = jobs;
        runs.push_back(solve_level(options));
        ASSERT_TRUE(runs.back().solved) << jobs << " jobs: " << runs.back().failure;
    }
    expect_one_search(runs);
}

// A node rebuilt from its parent's holder, from the first decision's holder
// (a cap of 3 lets most states go), or replayed from the level's start (0),
// its moves tried in one process that puts its memory back after each or in
// a fork per move, must be the same game state: the same search, move for
// move. A waypoint makes the stage count part of it.
TEST(Search, HeldRebuiltAndReplayedStatesGiveTheSameSearch) {
    SearchOptions options;
    options.level = 16;
    options.budget_seconds = 240;
    options.jobs = 3;
    options.both_ways = false;  // as above: the search's order is the subject
    Waypoint around_the_start;
    around_the_start.cell = {0, 0};
    around_the_start.radius = 3;
    options.waypoints = {around_the_start};
    std::vector<SearchReport> runs;
    const std::pair<int, bool> ways[] = {{0, false}, {3, true}, {256, true}, {256, false}};
    for (const auto& [held, snapshots] : ways) {
        options.held_states = held;
        options.memory_snapshots = snapshots;
        runs.push_back(solve_level(options));
        ASSERT_TRUE(runs.back().solved && runs.back().verified)
            << "held " << held << ", snapshots " << snapshots;
    }
    expect_one_search(runs);
}

TEST(Search, AnUnsolvableBudgetReportsWhatItTried) {
    SearchOptions options;
    options.level = 47;  // needs buttons pressed in order: no quick win
    options.budget_seconds = 3;
    options.jobs = 2;
    const SearchReport r = solve_level(options);
    ASSERT_FALSE(r.solved);
    EXPECT_NE(r.failure.find("time budget"), std::string::npos) << r.failure;
    EXPECT_GT(r.moves_tried, 0);
    EXPECT_GT(r.nodes_expanded, 0);
    EXPECT_LT(r.best_distance, RoomGrid::kUnreachable);
}

}  // namespace
}  // namespace nal::solve
