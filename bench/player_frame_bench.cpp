// The cost of one frame of a built room with the player moving, without
// drawing: level 16 built by the level builder with the game's templates,
// the player pushed through the real input path (pointer press, camera
// conversion, PlayerMover's push and touch-code label) by the scripted hops
// of the room tests, the camera following. 1/60 s frames. Target: under
// 0.3 ms median, a fiftieth of a 60 Hz frame; the median of single frames is
// the counter median_ms. When the player reaches the exit the room is built
// afresh outside the timing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "../tests/player/room_run.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

std::unique_ptr<nal::test::RoomRun> fresh_room(const nal::test::HopPlan& plan) {
    auto run = std::make_unique<nal::test::RoomRun>(16, false);
    // Built, and the start lift risen: the player is free to move.
    for (int f = 0; f < 60; ++f) run->step(plan, kFrame);
    return run;
}

void BM_PlayerRoomFrame(benchmark::State& state) {
    const nal::test::HopPlan plan;
    auto run = fresh_room(plan);
    std::vector<double> frames;
    long presses = 0;
    long rebuilds = 0;
    for (auto _ : state) {
        nal::PlayerMover* m = run->mover();
        if (!m || m->did_finish || m->is_dead) {
            state.PauseTiming();
            run = fresh_room(plan);
            ++rebuilds;
            state.ResumeTiming();
        }
        const auto t0 = std::chrono::steady_clock::now();
        presses += run->step(plan, kFrame) ? 1 : 0;
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    state.counters["presses"] = static_cast<double>(presses);
    state.counters["rebuilds"] = static_cast<double>(rebuilds);
    if (!frames.empty()) {
        const auto mid = frames.begin() + static_cast<std::ptrdiff_t>(frames.size() / 2);
        std::nth_element(frames.begin(), mid, frames.end());
        state.counters["median_ms"] = *mid;
    }
}
BENCHMARK(BM_PlayerRoomFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
