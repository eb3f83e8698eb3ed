// What one move of the solver's search costs, on level 51's room in the
// middle of its stored run: a fork of the game's process that ends at once,
// one that plays a move's worth of frames (13, the push cooldown), and those
// frames played in this process. The difference between the last two is
// what the kernel takes to copy the process and its written pages.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

#include "engine/core/log.h"
#include "solve/replay_files.h"
#include "solve/search.h"

namespace {

using namespace nal;

constexpr std::int32_t kLevel = 51;
constexpr std::int64_t kAt = 600;  // a frame inside the stored run
constexpr int kMoveFrames = 13;

std::unique_ptr<solve::Playout> game_at_move() {
    std::vector<ReplayPress> presses;
    if (auto stored = solve::read_replay(solve::replay_path(NAL_REPLAYS_DIR, kLevel)))
        for (const std::string& line : stored->presses)
            presses.push_back(solve::parse_press_line(line));
    auto playout = std::make_unique<solve::Playout>(kLevel, presses);
    playout->run_to(kAt);
    return playout;
}

// range(0): frames the forked copy plays before it ends.
void BM_ForkOfTheGame(benchmark::State& state) {
    auto playout = game_at_move();
    const std::int64_t frames = state.range(0);
    for (auto _ : state) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            playout->run_to(kAt + frames);
            ::_exit(0);
        }
        ::waitpid(pid, nullptr, 0);
    }
}
BENCHMARK(BM_ForkOfTheGame)->Arg(0)->Arg(kMoveFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MoveFramesInProcess(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto playout = game_at_move();
        state.ResumeTiming();
        playout->run_to(kAt + kMoveFrames);
    }
}
BENCHMARK(BM_MoveFramesInProcess)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

int main(int argc, char** argv) {
    nal::set_log_threshold(nal::LogLevel::warning);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
