#pragma once
// A simulated body on the play plane. Dynamic bodies move in x and y and
// turn about z only; velocities set by code are masked the same way. Forces
// and torques are "force mode": they add up until the next physics step,
// act during that step only (a force F on mass m changes the velocity by
// F / m * 0.02), and are then cleared.
//
// Units: mass in kg, velocities in units per second, angular velocity in
// radians per second, forces in newtons (kg·units/s²), torques in N·units.
//
// The body's shape is made of the colliders on its object and its children.
// Settings may be changed at any time; the physics world applies them.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace nal {

class GameObject;
struct PhysicsBodyLink;

class RigidBody final : public Component {
  public:
    RigidBody() = default;
    ~RigidBody() override;

    float mass() const { return mass_; }
    // Masses are kept above 1e-7: a zero mass would make the body static.
    void set_mass(float mass);

    Vec3 velocity() const;
    void set_velocity(const Vec3& velocity);
    Vec3 angular_velocity() const;
    void set_angular_velocity(const Vec3& angular_velocity);

    // Per-body gravity switch: off, the world's gravity does not act on it.
    bool use_gravity() const { return use_gravity_; }
    void set_use_gravity(bool on);

    // Kinematic bodies are moved by code (through their transform) and push
    // dynamic bodies without being pushed back.
    bool is_kinematic() const { return kinematic_; }
    void set_kinematic(bool kinematic);

    void add_force(const Vec3& force);
    void add_torque(const Vec3& torque);
    // What has been added since the last physics step.
    Vec3 pending_force() const { return force_; }
    Vec3 pending_torque() const { return torque_; }

    // Fraction of speed lost per second (0: none).
    float linear_damping() const { return linear_damping_; }
    float angular_damping() const { return angular_damping_; }
    void set_damping(float linear, float angular);

    // Below both speeds for two seconds a body may fall asleep (stop being
    // simulated until something touches or moves it). Low by default so a
    // slowly rolling sphere or the player never freezes.
    void set_sleep_thresholds(float linear, float angular);
    float linear_sleep_threshold() const { return linear_sleep_; }
    float angular_sleep_threshold() const { return angular_sleep_; }
    bool is_sleeping() const;
    void wake_up();

    // Swept collision against fast tunnelling. On by default: it only acts
    // in steps where the body moves more than half its smallest extent, so
    // it costs nothing for slow bodies and keeps small fast ones (bullets)
    // from passing through walls.
    bool continuous_collision() const { return continuous_; }
    void set_continuous_collision(bool on);

    // The body that owns the colliders of this object: its own RigidBody, or
    // that of the nearest parent with one; nullptr for static objects.
    static RigidBody* attached_to(const GameObject& object);

  private:
    friend struct PhysicsBodyLink;
    friend class PhysicsWorld;
    void clear_pending() {
        force_ = Vec3(0.0f);
        torque_ = Vec3(0.0f);
    }

    PhysicsBodyLink* link_ = nullptr;  // set while the body is in a physics world
    float mass_ = 1.0f;
    Vec3 velocity_{0.0f};  // used while not (yet) in a world
    Vec3 angular_velocity_{0.0f};
    Vec3 force_{0.0f};
    Vec3 torque_{0.0f};
    bool use_gravity_ = true;
    bool kinematic_ = false;
    bool continuous_ = true;
    float linear_damping_ = 0.0f;
    float angular_damping_ = 0.0f;
    float linear_sleep_ = 0.01f;
    float angular_sleep_ = 0.01f;
    std::uint64_t settings_version_ = 1;  // bumped by every setter the world applies
};

}  // namespace nal
