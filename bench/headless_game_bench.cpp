// How fast the whole game runs headless on one core, without drawing: the
// bound on every replay check and on the solver's search. Each run plays
// the stored winning replay of the level from its start (so the player
// moves, the level ends and the next one starts, as in a search) for a
// fixed number of 1/60 s frames. Target: at least 3,000 frames a second
// for a typical room and for level 0 (its opening is long and full of
// texts). Then the solver on rooms without devices, with every core:
// target under two minutes of wall time per level.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/core/log.h"
#include "solve/replay_files.h"
#include "solve/search.h"

namespace {

using namespace nal;

// The level from its start with its stored winning presses, as the solver
// and the replay test play it.
std::unique_ptr<solve::Playout> playout_for(std::int32_t level) {
    std::vector<ReplayPress> presses;
    if (auto stored = solve::read_replay(solve::replay_path(NAL_REPLAYS_DIR, level)))
        for (const std::string& line : stored->presses)
            presses.push_back(solve::parse_press_line(line));
    return std::make_unique<solve::Playout>(level, presses);
}

// range(0): the level; range(1): frames per run.
void BM_HeadlessFrames(benchmark::State& state) {
    const auto level = static_cast<std::int32_t>(state.range(0));
    const std::int64_t frames = state.range(1);
    std::int64_t total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<solve::Playout> playout = playout_for(level);
        state.ResumeTiming();
        playout->run_to(frames);
        total += frames;
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessFrames)
    ->Args({3, 600})
    ->Args({25, 600})
    ->Args({16, 600})
    ->Args({47, 900})
    ->Args({0, 6000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Wall time of a whole search (all cores), the verification included.
void BM_SolveRoomWithoutDevices(benchmark::State& state) {
    const auto level = static_cast<std::int32_t>(state.range(0));
    bool solved = true;
    for (auto _ : state) {
        solve::SearchOptions options;
        options.level = level;
        options.budget_seconds = 120;
        const solve::SearchReport r = solve::solve_level(options);
        solved = solved && r.solved && r.verified;
        state.counters["presses"] = static_cast<double>(r.presses.size());
        state.counters["moves_tried"] = static_cast<double>(r.moves_tried);
    }
    if (!solved) state.SkipWithError("not solved within the budget");
}
BENCHMARK(BM_SolveRoomWithoutDevices)
    ->Arg(3)
    ->Arg(35)
    ->Arg(60)
    ->Arg(110)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// The level designers' case: a whole search with four workers, the
// verification included, on level 0 (a long opening before the first press)
// and level 51. Targets: under 5 s and under 30 s.
void BM_SolveWithFourJobs(benchmark::State& state) {
    const auto level = static_cast<std::int32_t>(state.range(0));
    bool solved = true;
    for (auto _ : state) {
        solve::SearchOptions options;
        options.level = level;
        options.jobs = 4;
        options.waypoints = solve::read_waypoints(solve::waypoints_path(NAL_REPLAYS_DIR, level));
        const solve::SearchReport r = solve::solve_level(options);
        solved = solved && r.solved && r.verified;
        state.counters["presses"] = static_cast<double>(r.presses.size());
        state.counters["moves_tried"] = static_cast<double>(r.moves_tried);
        state.counters["play_frames"] = static_cast<double>(r.finish_frame + 1);
    }
    if (!solved) state.SkipWithError("not solved within the budget");
}
BENCHMARK(BM_SolveWithFourJobs)
    ->Arg(0)
    ->Arg(51)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // Every level start logs its statistics report; here that is noise.
    nal::set_log_threshold(nal::LogLevel::warning);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
