// A whole headless frame of the game with its interface (HUD texts, their
// fitted backgrounds, subtitles, the level's timeline), as `nal --headless`
// and the solver run it, against one step of the physics benchmark's bare
// Bullet room measured alongside in the same run, so a loaded machine slows
// both alike. Each level plays its stored winning run from the start, the
// frames of the whole run averaged. Target: a frame at most 2 bare steps.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bare_bullet_room.h"
#include "engine/core/log.h"
#include "solve/replay_files.h"
#include "solve/search.h"

namespace {

using namespace nal;
using Clock = std::chrono::steady_clock;

std::unique_ptr<solve::Playout> playout_for(std::int32_t level, std::int64_t& length) {
    std::vector<ReplayPress> presses;
    length = 600;
    if (auto stored = solve::read_replay(solve::replay_path(NAL_REPLAYS_DIR, level))) {
        for (const std::string& line : stored->presses)
            presses.push_back(solve::parse_press_line(line));
        length = stored->length_frames;
    }
    return std::make_unique<solve::Playout>(level, presses);
}

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// range(0): the level.
void BM_InterfaceFrameAgainstBareBullet(benchmark::State& state) {
    const auto level = static_cast<std::int32_t>(state.range(0));
    bench::BareBulletRoom room;
    double game = 0.0, bullet = 0.0;
    std::int64_t frames = 0, steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::int64_t length = 0;
        std::unique_ptr<solve::Playout> playout = playout_for(level, length);
        state.ResumeTiming();
        // Sixty frames of the game, then sixty bare steps, in turn.
        while (playout->frame() < length) {
            const std::int64_t to = std::min(length, playout->frame() + 60);
            const Clock::time_point a = Clock::now();
            frames += to - playout->frame();
            playout->run_to(to);
            game += seconds_since(a);
            const Clock::time_point b = Clock::now();
            for (int i = 0; i < 60; ++i) room.step();
            bullet += seconds_since(b);
            steps += 60;
        }
    }
    const double frame_us = 1e6 * game / static_cast<double>(frames);
    const double step_us = 1e6 * bullet / static_cast<double>(steps);
    state.counters["frame_us"] = frame_us;
    state.counters["bare_step_us"] = step_us;
    state.counters["frame_per_step"] = frame_us / step_us;
}
BENCHMARK(BM_InterfaceFrameAgainstBareBullet)
    ->Arg(0)
    ->Arg(16)
    ->Arg(47)
    ->Arg(51)
    ->Arg(81)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    nal::set_log_threshold(nal::LogLevel::warning);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
