/*
 * Holds a body's settings, velocities and pending forces, and passes velocity calls straight to
 * Bullet once a body exists for it. Without a Bullet body the stored members answer instead, so
 * game code can use the component at any time. Other settings are only stored, with a version bump
 * that marks them as changed for the physics world.
 */
#include "engine/physics/rigid_body.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_records.h"
#include "engine/physics/physics_world_impl.h"

namespace nal {

namespace {
// Below this a body would count as static in Bullet, kg.
constexpr float kMinMass = 1e-7f;

// Null both without a link and with a link that holds no Bullet body, so callers need one check
// for either case.
btRigidBody* bullet_body(PhysicsBodyLink* link) {
    return link ? link->body.get() : nullptr;
}
}  // namespace

RigidBody::~RigidBody() {
    // The world forgets the body before its object goes; nothing to undo.
    if (link_) link_->rb = nullptr;
}

void RigidBody::set_mass(float mass) {
    mass_ = std::max(mass, kMinMass);
    ++settings_version_;
}

// While a Bullet body exists its velocity is the true one, and velocity_ only keeps the last value
// set by code. The frame undoes the mirroring.
Vec3 RigidBody::velocity() const {
    if (btRigidBody* b = bullet_body(link_))
        return link_->world->frame.vector(b->getLinearVelocity());
    return velocity_;
}

void RigidBody::set_velocity(const Vec3& velocity) {
    // Bullet does not mask velocities set from outside; keep to the plane.
    velocity_ = kinematic_ ? velocity : Vec3(velocity.x, velocity.y, 0.0f);
    if (btRigidBody* b = bullet_body(link_)) {
        b->setLinearVelocity(link_->world->frame.vector(velocity_));
        // Bullet does not move a sleeping body, so a new velocity would have no effect without
        // this.
        if (!kinematic_) b->activate(true);
    }
}

// Spin is an axial vector: mirroring in x flips its y and z parts, whereas a velocity flips in x.
// Hence axial() here, not vector().
Vec3 RigidBody::angular_velocity() const {
    if (btRigidBody* b = bullet_body(link_))
        return link_->world->frame.axial(b->getAngularVelocity());
    return angular_velocity_;
}

void RigidBody::set_angular_velocity(const Vec3& angular_velocity) {
    angular_velocity_ = kinematic_ ? angular_velocity : Vec3(0.0f, 0.0f, angular_velocity.z);
    if (btRigidBody* b = bullet_body(link_)) {
        b->setAngularVelocity(link_->world->frame.axial(angular_velocity_));
        if (!kinematic_) b->activate(true);
    }
}

void RigidBody::set_use_gravity(bool on) {
    // An unchanged value leaves the version alone, so repeated calls cause no new work.
    if (on == use_gravity_) return;
    use_gravity_ = on;
    ++settings_version_;
}

void RigidBody::set_kinematic(bool kinematic) {
    if (kinematic == kinematic_) return;
    kinematic_ = kinematic;
    ++settings_version_;
}

void RigidBody::add_force(const Vec3& force) {
    force_ += force;
}
void RigidBody::add_torque(const Vec3& torque) {
    torque_ += torque;
}

void RigidBody::set_damping(float linear, float angular) {
    linear_damping_ = std::clamp(linear, 0.0f, 1.0f);
    angular_damping_ = std::clamp(angular, 0.0f, 1.0f);
    ++settings_version_;
}

void RigidBody::set_sleep_thresholds(float linear, float angular) {
    linear_sleep_ = std::max(linear, 0.0f);
    angular_sleep_ = std::max(angular, 0.0f);
    ++settings_version_;
}

bool RigidBody::is_sleeping() const {
    const btRigidBody* b = bullet_body(link_);
    return b && link_->in_world && !b->isActive();
}

void RigidBody::wake_up() {
    if (btRigidBody* b = bullet_body(link_)) b->activate(true);
}

void RigidBody::set_continuous_collision(bool on) {
    if (on == continuous_) return;
    continuous_ = on;
    ++settings_version_;
}

// The search starts at the object itself, so its own body wins over a parent's.
RigidBody* RigidBody::attached_to(const GameObject& object) {
    for (const GameObject* p = &object; p; p = p->parent())
        if (RigidBody* rb = p->get_component<RigidBody>()) return rb;
    return nullptr;
}

}  // namespace nal
