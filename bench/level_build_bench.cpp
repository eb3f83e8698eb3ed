// Building level 0's whole room in one pass, as a retry does (clock at
// 1000 s: every element is due at once, every timed text removed in the
// same frame), with the game's own templates and a physics world in the
// scene. Target: under 5 ms for the pass.
//
// BM_Level0RetryPass times the build pass alone; BM_Level0RetryFrames the
// frame that builds (and removes the timed texts) together with the next
// one, whose physics step takes in every new collider: the fixed steps of a
// frame run before its per-frame step, so the room enters the physics world
// one frame after it is built.
//
// BM_Level16Frame is the cost of one frame of a built room without drawing
// (1/60 s frames, the player pushed about twice a second): target under
// 0.3 ms median, a fiftieth of a 60 Hz frame. The median of single frames is
// reported as the counter median_ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "construction/generate_level.h"
#include "content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "game/level_registry.h"
#include "game/level_root.h"
#include "levels/level_abstract.h"

namespace {

struct Room {
    explicit Room(const nal::LevelAbstract& definition)
        : scene("bench", nal::Services{}, 1), level(definition) {
        scene.add_system<nal::PhysicsWorld>();
        nal::register_game_templates(scene.templates());
        builder = &nal::start_level(scene, level, false, 1000.0f, -1);
    }
    nal::Scene scene;
    nal::LevelAbstract level;
    nal::GenerateLevel* builder = nullptr;
};

const nal::LevelAbstract& catalogue_level(std::size_t n) {
    static const nal::LevelList levels = nal::numbered_catalogue();
    return *levels.at(n);
}
const nal::LevelAbstract& level0() {
    return catalogue_level(0);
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

void BM_Level0RetryFrames(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto room = std::make_unique<Room>(level0());
        room->builder->level_loaded = true;  // hold the pass back to the measured frame
        room->scene.run_frame(0.02);         // the root starts
        state.ResumeTiming();
        room->builder->level_loaded = false;
        room->scene.run_frame(0.02);
        room->scene.run_frame(0.02);
        state.PauseTiming();
        room.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Level0RetryFrames)->Unit(benchmark::kMillisecond);

void BM_Level16Frame(benchmark::State& state) {
    Room room(catalogue_level(16));
    constexpr double kFrame = 1.0 / 60.0;
    for (int f = 0; f < 120; ++f) room.scene.run_frame(kFrame);  // built, lift risen
    nal::GameObject* player = room.scene.find("Player");
    nal::RigidBody* body = player ? player->get_component<nal::RigidBody>() : nullptr;
    if (!body) {
        state.SkipWithError("level 16 built no player body");
        return;
    }
    std::vector<double> frames;
    std::int64_t frame = 0;
    double travelled = 0.0;  // units, to show that the player did move
    nal::Vec3 last = player->transform().position();
    for (auto _ : state) {
        // Hops to the right and back, so the player keeps moving through the
        // room and its contacts keep changing; one that wanders off toward
        // the exit lift (which would carry it away) is put back at the start.
        if (frame % 30 == 0) {
            const float side = (frame / 30) % 4 < 2 ? 1.0f : -1.0f;
            body->add_force(nal::Vec3(side * 150.0f, 250.0f, 0.0f) * body->mass());
        }
        if (const nal::Vec3 p = player->transform().position();
            p.x > 4.0f || p.y < -3.0f || p.y > 4.0f) {
            player->transform().set_position(nal::Vec3(-7.0f, 0.5f, 0.0f));
            body->set_velocity(nal::Vec3(0.0f));
            last = player->transform().position();
        }
        const auto t0 = std::chrono::steady_clock::now();
        room.scene.run_frame(kFrame);
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
        ++frame;
        const nal::Vec3 now = player->transform().position();
        travelled += static_cast<double>(glm::length(now - last));
        last = now;
    }
    state.counters["travelled"] = travelled;
    if (!frames.empty()) {
        std::nth_element(frames.begin(),
                         frames.begin() + static_cast<std::ptrdiff_t>(frames.size() / 2),
                         frames.end());
        state.counters["median_ms"] = frames[frames.size() / 2];
    }
}
BENCHMARK(BM_Level16Frame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
