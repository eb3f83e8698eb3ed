// Building level 0's whole room in one pass, as a retry does (clock at
// 1000 s: every element is due at once, every timed text removed in the
// same frame), with the game's own templates and a physics world in the
// scene. Target: under 5 ms for the pass.
//
// BM_Level0RetryPass times the build pass alone; BM_Level0RetryFrame the
// whole first frame, in which the physics world also takes in every new
// collider and the timed texts are removed.
#include <benchmark/benchmark.h>

#include <memory>

#include "construction/generate_level.h"
#include "construction/level_root.h"
#include "content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "game/level_registry.h"
#include "levels/level_abstract.h"

namespace {

struct Room {
    explicit Room(const nal::LevelAbstract& definition) : scene("bench", nal::Services{}, 1), level(definition) {
        scene.add_system<nal::PhysicsWorld>();
        nal::register_game_templates(scene.templates());
        builder = &nal::start_level(scene, level, false, 1000.0f, -1);
    }
    nal::Scene scene;
    nal::LevelAbstract level;
    nal::GenerateLevel* builder = nullptr;
};

const nal::LevelAbstract& level0() {
    static const nal::LevelList levels = nal::numbered_catalogue();
    return *levels.at(0);
}

void BM_Level0RetryPass(benchmark::State& state) {
    std::size_t built = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto room = std::make_unique<Room>(level0());
        state.ResumeTiming();
        room->builder->InitiatingLevel();
        state.PauseTiming();
        built = room->builder->game_object().children().size();
        room.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(built);
}
BENCHMARK(BM_Level0RetryPass)->Unit(benchmark::kMillisecond);

void BM_Level0RetryFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto room = std::make_unique<Room>(level0());
        room->builder->level_loaded = true;  // hold the pass back to the measured frame
        room->scene.run_frame(0.02);         // the root starts
        state.ResumeTiming();
        room->builder->level_loaded = false;
        room->scene.run_frame(0.02);
        state.PauseTiming();
        room.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Level0RetryFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
