// What one move of the solver's search costs, on level 51's room in the
// middle of its stored run: a fork of the game's process that ends at once,
// one that plays a move's worth of frames (13, the push cooldown), those
// frames played in this process, and those frames played and then put back
// (MemorySnapshot), as the solver tries its moves. The difference between a
// fork with frames and the frames alone is what the kernel takes to copy the
// process and its written pages; the put-back one's is what noticing and
// reading back the written pages takes.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

#include "engine/core/log.h"
#include "solve/memory_snapshot.h"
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

void BM_MoveFramesPutBack(benchmark::State& state) {
    if (!solve::MemorySnapshot::supported()) {
        state.SkipWithError("no asynchronous write protection here");
        return;
    }
    auto playout = game_at_move();
    // The original the pages are read back from: a copy of this process
    // that waits until the benchmark is done.
    int done[2];
    if (::pipe(done) != 0) return;
    const pid_t original = ::fork();
    if (original == 0) {
        ::close(done[1]);
        char byte;
        while (::read(done[0], &byte, 1) < 0) {
        }
        ::_exit(0);
    }
    ::close(done[0]);
    {
        solve::MemorySnapshot snapshot;
        bool ok = snapshot.take(original);
        for (auto _ : state) {
            if (!ok) break;
            playout->run_to(kAt + kMoveFrames);
            ok = snapshot.restore();
        }
        if (!ok) state.SkipWithError("the memory could not be put back");
    }
    ::close(done[1]);
    ::waitpid(original, nullptr, 0);
}
BENCHMARK(BM_MoveFramesPutBack)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    nal::set_log_threshold(nal::LogLevel::warning);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
