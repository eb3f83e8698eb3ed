// One physics step of a room: 500 static unit blocks, 20 dynamic cubes and
// spheres kept moving by regular pushes. Measured through our engine (sync,
// Bullet step, transforms written back, contact events delivered) and as a
// bare Bullet world with the same bodies and the same world settings. Our
// target: at most 1.15 times the bare world.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "bare_bullet_room.h"
#include "engine/core/scene.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace {

using nal::Vec3;

using namespace nal::bench;

// On a shared machine the fastest repetition is the least disturbed one.
double fastest(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

class CountContacts : public nal::Component {
  public:
    void on_collision_enter(nal::GameObject&) override { ++count; }
    void on_collision_exit(nal::GameObject&) override { ++count; }
    long count = 0;
};

void BM_EngineStep(benchmark::State& state) {
    nal::Scene scene("bench");
    auto& world = scene.add_system<nal::PhysicsWorld>();
    nal::GameObject& level = scene.create_object("CircuitManager");
    for (const Vec3& p : static_blocks()) {
        nal::GameObject& o = scene.create_object("wall", &level);
        o.transform().set_local_position(p);
        o.add_component<nal::BoxCollider>();
    }
    std::vector<nal::RigidBody*> bodies;
    std::vector<CountContacts*> counters;
    for (int i = 0; i < kDynamic; ++i) {
        nal::GameObject& o = scene.create_object("body", &level);
        o.transform().set_local_position(dynamic_start(i));
        if (i % 2)
            o.add_component<nal::SphereCollider>();
        else
            o.add_component<nal::BoxCollider>();
        bodies.push_back(&o.add_component<nal::RigidBody>());
        counters.push_back(&o.add_component<CountContacts>());
    }
    long step = 0;
    auto one_step = [&] {
        for (int i = 0; i < kDynamic; ++i)
            if (push_now(step, i)) bodies[i]->add_force(push(step, i));
        world.fixed_step(kStep);
        ++step;
    };
    for (int i = 0; i < 100; ++i) one_step();
    for (auto _ : state) one_step();
    long events = 0;
    for (auto* c : counters) events += c->count;
    state.counters["contact_events"] = static_cast<double>(events);
    state.counters["objects"] = static_cast<double>(world.objects_in_world());
}
BENCHMARK(BM_EngineStep)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000)
    ->Repetitions(9)
    ->ComputeStatistics("min", fastest);

// The same room straight on Bullet, set up the way our world sets it up.
void BM_BareBulletStep(benchmark::State& state) {
    BareBulletRoom room;
    for (auto _ : state) room.step();
}
BENCHMARK(BM_BareBulletStep)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000)
    ->Repetitions(9)
    ->ComputeStatistics("min", fastest);

}  // namespace

BENCHMARK_MAIN();
