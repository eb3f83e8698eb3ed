#pragma once
// The physics of one scene, on Bullet. The engine gives every scene it loads
// a fresh world, so a level started again with the same inputs plays out bit
// for bit the same.
//
// Each fixed step (0.02 s) it:
//  1. takes in what game code changed: new, hidden, shown, moved or resized
//     objects, set velocities, forces (moving something wakes the bodies
//     that touched it, so nothing floats where a door used to be);
//  2. runs one Bullet step of exactly dt;
//  3. writes the moved bodies back into their transforms;
//  4. reports contact begins and ends (collision or trigger) to the
//     components of both objects of each pair of colliders: the collider's
//     object and, where it differs, its body's object, naming the other
//     collider's object. Order: ends, then begins, each sorted by object
//     serials, so runs repeat exactly.
//
// Contacts: a collision counts while the colliders are within 0.01 units, so
// a resting body gives one begin and no end. A pair ends when either side is
// moved away, hidden or destroyed; destroyed objects end their pairs at once,
// calling only the other side. Pairs between two hidden objects are kept as
// they were (a hidden level root carries on unchanged when shown again).
//
// Bullet stays behind this interface: game code never sees its types.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/scene_system.h"

namespace nal {

class Scene;

class PhysicsWorld final : public SceneSystem {
  public:
    // Distance within which two colliders count as touching, in units.
    static constexpr float kContactTolerance = 0.01f;

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The scene's world, or nullptr for a bare scene without physics.
    static PhysicsWorld* of(const Scene& scene);

    // Units per second squared; (0, -9.81, 0) unless set.
    Vec3 gravity() const;
    void set_gravity(const Vec3& gravity);

    // A scene built as the mirror image in x of another (x negated) plays out
    // as the exact mirror of it, bit for bit, when told so: collisions are
    // then tested as the original has them. False unless set.
    bool mirrored() const;
    void set_mirrored(bool mirrored);

    // SceneSystem
    void fixed_step(double dt) override;
    void on_component_added(Component& component) override;
    void on_object_destroying(GameObject& object) override;

    // Counts for tests and diagnostics.
    std::size_t objects_in_world() const;  // Bullet collision objects simulated now
    std::size_t contact_pairs() const;     // touching pairs after the last step
    std::uint64_t steps() const;

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace nal
