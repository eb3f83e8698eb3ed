#pragma once
// Internal to src/engine/physics: the state behind PhysicsWorld.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/bullet_records.h"

namespace nal {

class Scene;

// One touching pair of colliders, a before b in the event order.
struct ContactPair {
    ColliderRec* a = nullptr;
    ColliderRec* b = nullptr;
    bool trigger = false;
};

struct PhysicsWorld::Impl {
    Impl();
    ~Impl();

    // Steps of PhysicsWorld::fixed_step (physics_world.cpp).
    void sync(double dt);
    void rebuild_hot();
    void mirror(const ColliderRec& rec);
    void sync_collider(ColliderRec& rec);
    void sync_body(BodyRec& body, double dt);
    void rebuild_body(BodyRec& body);
    void apply_settings(BodyRec& body);
    void remove_body_from_world(BodyRec& body);
    void add_body_to_world(BodyRec& body);
    void add_standalone(ColliderRec& rec);
    void remove_standalone(ColliderRec& rec);
    void write_back();
    void take_mirroring(bool mirrored);
    void wake_around(const btCollisionObject& object, const btVector3& old_min,
                     const btVector3& old_max);
    BodyRec* find_owner(const GameObject& object) const;
    void claim_subtree(const GameObject& root);
    void mark_moved(const GameObject& root);
    void forget_collider(ColliderRec& rec);
    void forget_body(BodyRec& body);

    // Contacts (physics_contacts.cpp).
    void collect_contacts(std::vector<ContactPair>& out) const;
    void update_contacts();
    void end_pairs_of(ColliderRec& rec);
    void deliver(const ContactPair& pair, bool begin, bool skip_dying);

    Scene* scene = nullptr;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    Vec3 gravity{0.0f, -9.81f, 0.0f};
    // Bullet holds the mirror image in x of the scene (see PhysicsWorld::
    // set_mirrored); every value crossing between them goes through frame.
    MirrorFrame frame;

    std::vector<std::unique_ptr<ColliderRec>> colliders;  // registration order
    std::vector<std::unique_ptr<BodyRec>> bodies;
    std::unordered_map<const Component*, ColliderRec*> collider_of;
    std::unordered_map<const Component*, BodyRec*> body_of;
    std::vector<ColliderHot> hot;  // same order as colliders
    bool hot_dirty = true;
    // Collider::edit_count() at the last step; the first step compares all.
    std::uint64_t seen_edits = ~std::uint64_t{0};
    std::vector<BodyRec*> new_bodies;  // their subtrees' colliders get re-owned
    std::vector<ContactPair> pairs;    // touching after the last step, sorted
    std::vector<ContactPair> scratch;
    std::uint64_t next_id = 1;
    std::uint64_t steps = 0;
    double last_dt = 0.02;
};

}  // namespace nal
