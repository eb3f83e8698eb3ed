// One physics step of a room: 500 static unit blocks, 20 dynamic cubes and
// spheres kept moving by regular pushes. Measured through our engine (sync,
// Bullet step, transforms written back, contact events delivered) and as a
// bare Bullet world with the same bodies and the same world settings. Our
// target: at most 1.3 times the bare world.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/scene.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace {

using nal::Vec3;

constexpr int kStatic = 500;
constexpr int kDynamic = 20;
constexpr float kStep = 0.02f;

// The room: a floor of 100 blocks, two walls of 50, and 300 blocks in
// platforms between, all unit cubes on the play plane.
std::vector<Vec3> static_blocks() {
    std::vector<Vec3> at;
    for (int i = 0; i < 100; ++i) at.emplace_back(static_cast<float>(i) - 50.0f, -1.0f, 0.0f);
    for (int i = 0; i < 50; ++i) {
        at.emplace_back(-51.0f, static_cast<float>(i), 0.0f);
        at.emplace_back(50.0f, static_cast<float>(i), 0.0f);
    }
    for (int row = 0; row < 10; ++row)
        for (int i = 0; i < 30; ++i)
            at.emplace_back(-45.0f + static_cast<float>(i * 3 + row % 3),
                            4.0f + static_cast<float>(row * 4), 0.0f);
    return at;
}

Vec3 dynamic_start(int i) {
    return Vec3(-40.0f + static_cast<float>(i) * 4.0f, 2.0f + static_cast<float>(i % 5), 0.0f);
}

// The same push for both worlds: every 25 steps, alternating sides.
bool push_now(long step, int i) {
    return (step + i) % 25 == 0;
}
Vec3 push(long step, int i) {
    return Vec3(((step / 25 + i) % 2 ? 60.0f : -60.0f), 150.0f, 0.0f);
}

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
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    world.setGravity(btVector3(0, -9.81f, 0));
    world.setForceUpdateAllAabbs(false);

    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    for (const Vec3& p : static_blocks()) {
        auto box = std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f));
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(box.get());
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
        o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        o->setFriction(0.6f);
        world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        o->forceActivationState(ISLAND_SLEEPING);
        shapes.push_back(std::move(box));
        statics.push_back(std::move(o));
    }
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    for (int i = 0; i < kDynamic; ++i) {
        std::unique_ptr<btCollisionShape> shape;
        if (i % 2)
            shape = std::make_unique<btSphereShape>(0.5f);
        else
            shape = std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f));
        btVector3 inertia;
        shape->calculateLocalInertia(1.0f, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, shape.get(), inertia);
        auto b = std::make_unique<btRigidBody>(info);
        const Vec3 p = dynamic_start(i);
        b->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
        b->setFlags(0);
        b->setLinearFactor(btVector3(1, 1, 0));
        b->setAngularFactor(btVector3(0, 0, 1));
        b->setSleepingThresholds(0.01f, 0.01f);
        b->setFriction(0.6f);
        b->setCcdMotionThreshold(0.5f);
        b->setCcdSweptSphereRadius(0.4f);
        world.addRigidBody(b.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        shapes.push_back(std::move(shape));
        bodies.push_back(std::move(b));
    }
    long step = 0;
    auto one_step = [&] {
        for (int i = 0; i < kDynamic; ++i)
            if (push_now(step, i)) {
                const Vec3 f = push(step, i);
                bodies[i]->applyCentralForce(btVector3(f.x, f.y, f.z));
                bodies[i]->activate(true);
            }
        world.stepSimulation(kStep, 0, kStep);
        ++step;
    };
    for (int i = 0; i < 100; ++i) one_step();
    for (auto _ : state) one_step();
    for (auto& b : bodies) world.removeRigidBody(b.get());
    for (auto& o : statics) world.removeCollisionObject(o.get());
}
BENCHMARK(BM_BareBulletStep)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000)
    ->Repetitions(9)
    ->ComputeStatistics("min", fastest);

}  // namespace

BENCHMARK_MAIN();
