/*
 * Builds a fixed Bullet scene and advances it 0.02 s at a time under a repeatable schedule of
 * pushes. The free functions derive block positions, start positions and pushes from indexes and
 * the step number alone, so another world that calls them gets the same layout and forces.
 * BareBulletRoom fills its world from them and runs it in; after that each step() pushes the
 * bodies that are due, advances Bullet and counts the step.
 */
#pragma once
// The physics benchmark's room straight on Bullet, set up the way our world
// sets it up: 500 static unit blocks (a floor of 100, two walls of 50, 300
// in platforms between) and 20 dynamic cubes and spheres kept moving by
// regular pushes. One step of it is the yardstick other benchmarks are
// measured against, in the same run.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace nal::bench {

inline constexpr int kStatic = 500;
inline constexpr int kDynamic = 20;
inline constexpr float kStep = 0.02f;  // seconds

inline std::vector<Vec3> static_blocks() {
    std::vector<Vec3> at;
    for (int i = 0; i < 100; ++i) at.emplace_back(static_cast<float>(i) - 50.0f, -1.0f, 0.0f);
    for (int i = 0; i < 50; ++i) {
        at.emplace_back(-51.0f, static_cast<float>(i), 0.0f);
        at.emplace_back(50.0f, static_cast<float>(i), 0.0f);
    }
    // A block every 3 units leaves gaps of 2, and row % 3 shifts them from row to row: row 4,
    // block 2 lands at x = -45 + 6 + 1 = -38, y = 4 + 16 = 20.
    for (int row = 0; row < 10; ++row)
        for (int i = 0; i < 30; ++i)
            at.emplace_back(-45.0f + static_cast<float>(i * 3 + row % 3),
                            4.0f + static_cast<float>(row * 4), 0.0f);
    return at;
}

inline Vec3 dynamic_start(int i) {
    return Vec3(-40.0f + static_cast<float>(i) * 4.0f, 2.0f + static_cast<float>(i % 5), 0.0f);
}

// The same push for every world: every 25 steps, alternating sides.
inline bool push_now(long step, int i) {
    // Adding i staggers the bodies: body 0 is due at steps 0 and 25, body 1 at 24 and 49. With
    // fewer than 25 bodies, no two share a step.
    return (step + i) % 25 == 0;
}
// step / 25 grows by one between two pushes of a body, which flips the side: body 0 gets x = -60
// at step 0 and +60 at step 25.
inline Vec3 push(long step, int i) {
    return Vec3(((step / 25 + i) % 2 ? 60.0f : -60.0f), 150.0f, 0.0f);
}

class BareBulletRoom {
  public:
    BareBulletRoom()
        : dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &solver_, &config_) {
        world_.setGravity(btVector3(0, -9.81f, 0));
        world_.setForceUpdateAllAabbs(false);
        for (const Vec3& p : static_blocks()) {
            auto box = std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f));
            auto o = std::make_unique<btCollisionObject>();
            o->setCollisionShape(box.get());
            o->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
            o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            o->setFriction(0.6f);
            world_.addCollisionObject(
                o.get(), btBroadphaseProxy::StaticFilter,
                btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            // Together with setForceUpdateAllAabbs(false) this lets each step skip the blocks'
            // bounding boxes, which addCollisionObject has already computed from the transform set
            // above.
            o->forceActivationState(ISLAND_SLEEPING);
            shapes_.push_back(std::move(box));
            statics_.push_back(std::move(o));
        }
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
            b->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
            b->setFlags(0);
            b->setLinearFactor(btVector3(1, 1, 0));
            b->setAngularFactor(btVector3(0, 0, 1));
            b->setSleepingThresholds(0.01f, 0.01f);
            b->setFriction(0.6f);
            // The sweep starts once a body moves more than 0.5 in one step, which at 0.02 s means
            // faster than 25 units/s.
            b->setCcdMotionThreshold(0.5f);
            b->setCcdSweptSphereRadius(0.4f);
            world_.addRigidBody(b.get(), btBroadphaseProxy::DefaultFilter,
                                btBroadphaseProxy::AllFilter);
            shapes_.push_back(std::move(shape));
            bodies_.push_back(std::move(b));
        }
        for (int i = 0; i < 100; ++i) step();  // settled and moving
    }
    // The objects must leave the world first: bodies_, statics_ and shapes_ are destroyed before
    // world_, which holds only raw pointers to them.
    ~BareBulletRoom() {
        for (auto& b : bodies_) world_.removeRigidBody(b.get());
        for (auto& o : statics_) world_.removeCollisionObject(o.get());
    }
    BareBulletRoom(const BareBulletRoom&) = delete;
    BareBulletRoom& operator=(const BareBulletRoom&) = delete;

    void step() {
        for (int i = 0; i < kDynamic; ++i)
            if (push_now(step_, i)) {
                const Vec3 f = push(step_, i);
                bodies_[static_cast<std::size_t>(i)]->applyCentralForce(btVector3(f.x, f.y, f.z));
                // Bullet does not move a sleeping body and clears the forces after the step, so
                // without this wake-up the push would be lost.
                bodies_[static_cast<std::size_t>(i)]->activate(true);
            }
        // With zero substeps Bullet takes exactly one step of the given length and carries no time
        // over.
        world_.stepSimulation(kStep, 0, kStep);
        ++step_;
    }

  private:
    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> statics_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    long step_ = 0;
};

}  // namespace nal::bench
