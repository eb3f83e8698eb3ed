#pragma once
// Internal to src/engine/physics: what the world keeps per collider and per
// body next to Bullet's objects. This header includes Bullet; it is never
// included by game code (game code sees only the components).
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace nal {

class GameObject;
struct PhysicsBodyLink;
using BodyRec = PhysicsBodyLink;

// Tags in btCollisionObject::getUserIndex(), telling what the user pointer is.
enum : int { kUserCollider = 1, kUserBody = 2 };

inline btVector3 to_bt(const Vec3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline Vec3 from_bt(const btVector3& v) {
    return Vec3(v.x(), v.y(), v.z());
}
inline btQuaternion to_bt(const Quat& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Quat from_bt(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}

// How values of the scene read in Bullet's world: as they are, or reflected
// in x when the scene is the mirror image of what Bullet simulates. Bullet's
// results are not symmetric under a reflection (contact order, clipping and
// sweep arithmetic follow the axes), so a scene built mirrored is simulated
// as its original and shown reflected: the mirrored scene then plays out as
// the exact mirror of the original, bit for bit.
struct MirrorFrame {
    bool reflected = false;

    // Points, directions, velocities, forces, gravity.
    btVector3 vector(const Vec3& v) const {
        return reflected ? btVector3(-v.x, v.y, v.z) : to_bt(v);
    }
    Vec3 vector(const btVector3& v) const {
        return reflected ? Vec3(-v.x(), v.y(), v.z()) : from_bt(v);
    }
    // Angular velocities and torques: axial vectors change sign too.
    btVector3 axial(const Vec3& v) const {
        return reflected ? btVector3(v.x, -v.y, -v.z) : to_bt(v);
    }
    Vec3 axial(const btVector3& v) const {
        return reflected ? Vec3(v.x(), -v.y(), -v.z()) : from_bt(v);
    }
    // A rotation R as M R M, M the reflection.
    btQuaternion rotation(const Quat& q) const {
        return reflected ? btQuaternion(q.x, -q.y, -q.z, q.w) : to_bt(q);
    }
    Quat rotation(const btQuaternion& q) const {
        return reflected ? Quat(q.w(), q.x(), -q.y(), -q.z()) : from_bt(q);
    }
    // A shape's signed world scale: a flipped object is unflipped there.
    Vec3 scale(const Vec3& s) const { return reflected ? Vec3(-s.x, s.y, s.z) : s; }
};

// The collider fields and world scale a shape was built from; a difference
// means the shape is rebuilt.
struct ShapeKey {
    Collider::Kind kind = Collider::Kind::box;
    Vec3 dims{0.0f};   // size, or (radius, 0, 0)
    Vec3 scale{0.0f};  // world (lossy) scale, signed
    bool operator==(const ShapeKey&) const = default;
};

// The fields of a collider as last seen, to notice edits by game code.
struct ColliderFields {
    bool is_trigger = false;
    Vec3 center{0.0f};
    Vec3 dims{0.0f};
    float friction = 0.0f;
    float bounciness = 0.0f;
    bool enabled = true;
    bool operator==(const ColliderFields&) const = default;
};

struct ColliderRec {
    Collider* collider = nullptr;
    GameObject* object = nullptr;
    std::uint64_t id = 0;      // registration order: ties in the event order
    BodyRec* owner = nullptr;  // the body this collider belongs to, if any
    bool resolved = false;     // owner, placement and shape are up to date
    std::uint64_t seen_version = 0;
    ColliderFields fields;
    ShapeKey key;
    std::unique_ptr<btCollisionShape> shape;
    // Solid parts of a body live in the body's shape; every other collider
    // (walls, triggers, a body's triggers) is a collision object of its own.
    std::unique_ptr<btCollisionObject> standalone;
    bool in_world = false;            // standalone object added to the world
    bool part_of_body = false;        // included in the owner's current shape
    bool present = false;             // enabled, on an object active in the hierarchy
    bool standalone_of_body = false;  // its standalone object follows a body
    btTransform world = btTransform::getIdentity();  // placement incl. center
    btTransform local = btTransform::getIdentity();  // relative to the owner body

    std::size_t hot_index = 0;  // its entry in the world's hot list

    bool is_solid_part() const { return owner && !fields.is_trigger; }
    // Taking part in the simulation right now.
    bool simulated() const;
};

// What every step reads of every collider, kept in one contiguous list so
// that hundreds of unchanged walls cost little: a mirror of the record.
struct ColliderHot {
    ColliderRec* rec = nullptr;
    const Collider* collider = nullptr;
    const GameObject* object = nullptr;
    std::uint64_t seen_version = 0;
    ColliderFields fields;
    Collider::Kind kind = Collider::Kind::box;
    bool resolved = false;
    bool present = false;
    bool moved = false;  // its object or a parent moved or changed activity
};

struct PhysicsBodyLink {
    RigidBody* rb = nullptr;
    GameObject* object = nullptr;
    PhysicsWorld::Impl* world = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;  // when several parts or offsets
    std::unique_ptr<btEmptyShape> empty;        // a body without colliders
    std::vector<ColliderRec*> solids;           // every solid collider it owns
    // The solids in its current shape, in id order: compound child i (or the
    // single shape) is parts[i].
    std::vector<ColliderRec*> parts;
    bool shape_dirty = true;
    bool in_world = false;
    std::uint64_t seen_version = 0;
    std::uint64_t settings_seen = 0;
    // Where Bullet's body sits in the object's frame: the centre of mass of
    // the parts (by volume), so a compound body balances where it should.
    btVector3 center_of_mass{0, 0, 0};
    btTransform body_placement(const btTransform& object) const {
        return object * btTransform(btQuaternion::getIdentity(), center_of_mass);
    }
    btTransform object_placement(const btTransform& body) const {
        return body * btTransform(btQuaternion::getIdentity(), -center_of_mass);
    }
    bool kinematic_built = false;
    bool was_active = false;  // awake after the previous step
};

inline bool ColliderRec::simulated() const {
    if (is_solid_part()) return part_of_body && owner->in_world;
    return in_world;
}

// Shape building (collider_shapes.cpp).
std::unique_ptr<btCollisionShape> make_shape(const ShapeKey& key);
ShapeKey shape_key(const Collider& c, const Vec3& world_scale);
Vec3 collider_dims(const Collider& c);

}  // namespace nal
