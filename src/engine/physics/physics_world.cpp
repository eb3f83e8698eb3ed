// The physics world's step: take in what game code changed, run Bullet,
// write the bodies back. Contacts are in physics_contacts.cpp.
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world_impl.h"

namespace nal {

namespace {

// Broadphase groups: static objects (walls, static triggers) never pair with
// each other, which keeps a room of hundreds of blocks cheap.
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kKinematicGroup = btBroadphaseProxy::KinematicFilter;
constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kNotStaticMask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
constexpr int kAllMask = btBroadphaseProxy::AllFilter;
// Bodies this close to something that moves or vanishes are woken, units.
constexpr btScalar kWakeMargin = 0.05f;
// Placements closer than this count as unchanged (units, and quaternion
// components), so float noise never rebuilds a body.
constexpr btScalar kSamePlacement = 1e-6f;

struct ChainState {
    bool active = true;
    std::uint64_t version = 0;
};

// Active flag and change stamp of an object in one walk up its parents.
ChainState chain_state(const GameObject& object) {
    ChainState s;
    for (const GameObject* p = &object; p; p = p->parent()) {
        s.active = s.active && p->active_self();
        s.version = std::max(s.version, p->transform().version());
    }
    return s;
}

btTransform object_placement(const MirrorFrame& frame, const GameObject& object) {
    const Transform& t = object.transform();
    return btTransform(frame.rotation(t.rotation()), frame.vector(t.position()));
}

// Where a collider's shape sits: the object's placement moved by the centre,
// which is given in the object's own scaled units.
btTransform collider_placement(const MirrorFrame& frame, const GameObject& object,
                               const Vec3& center) {
    const Transform& t = object.transform();
    const Quat r = t.rotation();
    return btTransform(frame.rotation(r),
                       frame.vector(t.position() + r * (center * t.lossy_scale())));
}

bool same_placement(const btTransform& a, const btTransform& b) {
    if ((a.getOrigin() - b.getOrigin()).length2() > kSamePlacement * kSamePlacement) return false;
    const btQuaternion qa = a.getRotation(), qb = b.getRotation();
    // q and -q are the same rotation.
    return std::abs(std::abs(qa.dot(qb)) - 1) <= kSamePlacement;
}

// The case of every wall in every step: nothing changed. Kept cheap (no
// virtual calls, no copies): this runs for hundreds of colliders per step.
bool fields_unchanged(const Collider& c, Collider::Kind kind, const ColliderFields& f) {
    if (c.is_trigger() != f.is_trigger || c.enabled() != f.enabled || c.friction() != f.friction ||
        c.bounciness() != f.bounciness || c.center() != f.center)
        return false;
    switch (kind) {
        case Collider::Kind::box:
            return static_cast<const BoxCollider&>(c).size() == f.dims;
        case Collider::Kind::sphere:
            return static_cast<const SphereCollider&>(c).radius() == f.dims.x;
        case Collider::Kind::prism:
            return static_cast<const PrismCollider&>(c).size() == f.dims;
    }
    return false;
}

// Parts of a compound body weigh by their volume (one density per body).
btScalar part_volume(const ShapeKey& key) {
    const Vec3 s = glm::abs(key.dims * key.scale);
    switch (key.kind) {
        case Collider::Kind::box:
            return s.x * s.y * s.z;
        case Collider::Kind::prism:
            return s.x * s.y * s.z * btScalar(0.5);
        case Collider::Kind::sphere: {
            const float r =
                std::abs(key.dims.x) *
                std::max({std::abs(key.scale.x), std::abs(key.scale.y), std::abs(key.scale.z)});
            return btScalar(4.18879) * r * r * r;
        }
    }
    return 0;
}

struct WakeCallback final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (btRigidBody* body = btRigidBody::upcast(object);
            body && !body->isStaticOrKinematicObject())
            body->activate(true);
        return true;
    }
};

}  // namespace

// --- PhysicsWorld ---------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::of(const Scene& scene) {
    return scene.system<PhysicsWorld>();
}

Vec3 PhysicsWorld::gravity() const {
    return impl_->gravity;
}

void PhysicsWorld::set_gravity(const Vec3& gravity) {
    impl_->gravity = gravity;
    impl_->world.setGravity(
        impl_->frame.vector(gravity));  // bodies with their gravity switched off keep none
    for (auto& b : impl_->bodies)
        if (b->body) b->body->activate(true);
}

bool PhysicsWorld::mirrored() const {
    return impl_->frame.reflected;
}

void PhysicsWorld::set_mirrored(bool mirrored) {
    impl_->take_mirroring(mirrored);
}

void PhysicsWorld::fixed_step(double dt) {
    Impl& w = *impl_;
    w.last_dt = dt;
    w.sync(dt);
    w.world.stepSimulation(static_cast<btScalar>(dt), 0, static_cast<btScalar>(dt));
    w.write_back();
    ++w.steps;
    w.update_contacts();
}

void PhysicsWorld::on_component_added(Component& component) {
    Impl& w = *impl_;
    if (!w.scene) w.scene = &component.scene();
    if (auto* collider = dynamic_cast<Collider*>(&component)) {
        auto rec = std::make_unique<ColliderRec>();
        rec->collider = collider;
        rec->object = &component.game_object();
        rec->id = w.next_id++;
        w.collider_of[collider] = rec.get();
        w.colliders.push_back(std::move(rec));
        w.hot_dirty = true;
    } else if (auto* rb = dynamic_cast<RigidBody*>(&component)) {
        auto body = std::make_unique<BodyRec>();
        body->rb = rb;
        body->object = &component.game_object();
        body->world = &w;
        rb->link_ = body.get();
        w.body_of[rb] = body.get();
        w.new_bodies.push_back(body.get());
        w.bodies.push_back(std::move(body));
    }
}

void PhysicsWorld::on_object_destroying(GameObject& object) {
    Impl& w = *impl_;
    if (!w.scene) return;
    const bool teardown = w.scene->tearing_down();
    for (const auto& c : object.components()) {
        auto it = w.collider_of.find(c.get());
        if (it == w.collider_of.end()) continue;
        ColliderRec& rec = *it->second;
        if (teardown)
            std::erase_if(w.pairs,
                          [&](const ContactPair& p) { return p.a == &rec || p.b == &rec; });
        else
            w.end_pairs_of(rec);
        w.forget_collider(rec);
    }
    for (const auto& c : object.components()) {
        auto it = w.body_of.find(c.get());
        if (it != w.body_of.end()) w.forget_body(*it->second);
    }
}

std::size_t PhysicsWorld::objects_in_world() const {
    return static_cast<std::size_t>(impl_->world.getNumCollisionObjects());
}
std::size_t PhysicsWorld::contact_pairs() const {
    return impl_->pairs.size();
}
std::uint64_t PhysicsWorld::steps() const {
    return impl_->steps;
}

// --- Impl: set-up ---------------------------------------------------------

PhysicsWorld::Impl::Impl() {
    world.setGravity(frame.vector(gravity));
    // Only awake objects and the ones we move get their bounds recomputed.
    world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::Impl::~Impl() {
    for (auto& b : bodies) {
        if (b->in_world) world.removeRigidBody(b->body.get());
        b->rb->link_ = nullptr;
    }
    for (auto& c : colliders)
        if (c->in_world) world.removeCollisionObject(c->standalone.get());
}

void PhysicsWorld::Impl::take_mirroring(bool mirrored) {
    if (mirrored == frame.reflected) return;
    frame.reflected = mirrored;
    // Everything Bullet holds is reflected into the new frame: placements and
    // shapes are taken in again from the scene in the next step, velocities
    // are turned here, and cached contacts are dropped (they would be found
    // again where they are now).
    world.setGravity(frame.vector(gravity));
    btOverlappingPairCache& cache = *broadphase.getOverlappingPairCache();
    btBroadphasePairArray& all = cache.getOverlappingPairArray();
    for (int i = 0; i < all.size(); ++i) cache.cleanOverlappingPair(all[i], &dispatcher);
    for (auto& c : colliders) c->resolved = false;
    hot_dirty = true;
    const MirrorFrame turn{true};
    for (auto& b : bodies) {
        b->shape_dirty = true;
        b->seen_version = 0;
        if (!b->body) continue;
        b->body->setLinearVelocity(turn.vector(from_bt(b->body->getLinearVelocity())));
        b->body->setAngularVelocity(turn.axial(from_bt(b->body->getAngularVelocity())));
    }
}

BodyRec* PhysicsWorld::Impl::find_owner(const GameObject& object) const {
    for (const GameObject* p = &object; p; p = p->parent()) {
        if (RigidBody* rb = p->get_component<RigidBody>()) {
            auto it = body_of.find(rb);
            if (it != body_of.end()) return it->second;
        }
    }
    return nullptr;
}

void PhysicsWorld::Impl::claim_subtree(const GameObject& root) {
    for (const auto& c : root.components())
        if (auto it = collider_of.find(c.get()); it != collider_of.end()) {
            it->second->resolved = false;
            mirror(*it->second);
        }
    for (const auto& child : root.children()) claim_subtree(*child);
}

// --- Impl: taking in game changes ------------------------------------------

void PhysicsWorld::Impl::sync(double dt) {
    // A new body takes over the colliders below it that were static so far.
    for (BodyRec* b : new_bodies) claim_subtree(*b->object);
    new_bodies.clear();
    // Every collider is looked at in every step, but only those below an
    // object that moved or was shown or hidden (the scene's change journal)
    // walk up their parents; the others (nearly all: the walls) are
    // recognised from the contiguous hot list. Their own fields are compared
    // only in a step after some collider was edited: otherwise every one of
    // them still has the fields this world last took in.
    if (hot_dirty) rebuild_hot();
    if (scene)
        for (const GameObject* o : scene->take_changed_objects()) mark_moved(*o);
    const std::uint64_t edits = Collider::edit_count();
    const bool edited = edits != seen_edits;
    seen_edits = edits;
    auto unchanged = [edited](const ColliderHot& h) {
        return !edited || fields_unchanged(*h.collider, h.kind, h.fields);
    };
    const std::size_t n = hot.size();
    for (std::size_t i = 0; i < n; ++i) {
        ColliderHot& h = hot[i];
        if (h.resolved && !h.moved && unchanged(h)) continue;
        if (h.resolved && unchanged(h)) {
            const ChainState chain = chain_state(*h.object);
            if (chain.version == h.seen_version &&
                (chain.active && h.fields.enabled) == h.present) {
                h.moved = false;
                continue;
            }
        }
        sync_collider(*h.rec);
        if (!hot_dirty) hot[i].moved = false;
    }
    for (std::size_t i = 0; i < bodies.size(); ++i) sync_body(*bodies[i], dt);
}

void PhysicsWorld::Impl::sync_collider(ColliderRec& rec) {
    const Collider& c = *rec.collider;
    const ChainState chain = chain_state(*rec.object);
    if (!rec.resolved || chain.version != rec.seen_version ||
        !fields_unchanged(c, rec.key.kind, rec.fields)) {
        const ColliderFields fields{c.is_trigger(), c.center(),     collider_dims(c),
                                    c.friction(),   c.bounciness(), c.enabled()};
        BodyRec* old_owner = rec.owner;
        const bool was_solid = rec.is_solid_part();
        const bool fields_changed = !(fields == rec.fields);
        rec.owner = find_owner(*rec.object);
        rec.fields = fields;
        const ShapeKey key = shape_key(c, frame.scale(rec.object->transform().lossy_scale()));
        const bool new_shape = !rec.shape || !(key == rec.key);
        if (new_shape) {
            // Whoever uses the old shape lets go of it first.
            if (rec.standalone) {
                remove_standalone(rec);
                rec.standalone.reset();
            }
            if (was_solid && old_owner) old_owner->shape_dirty = true;
            if (old_owner && old_owner->in_world && rec.part_of_body)
                remove_body_from_world(*old_owner);
            rec.key = key;
            rec.shape = make_shape(key);
        }
        const btTransform placement = collider_placement(frame, *rec.object, fields.center);
        if (old_owner != rec.owner || was_solid != rec.is_solid_part()) {
            if (was_solid && old_owner) std::erase(old_owner->solids, &rec);
            if (rec.is_solid_part()) rec.owner->solids.push_back(&rec);
            rec.part_of_body = false;
        }

        if (rec.is_solid_part()) {
            if (rec.standalone) {
                remove_standalone(rec);
                rec.standalone.reset();
            }
            const btTransform local =
                object_placement(frame, *rec.owner->object).inverseTimes(placement);
            if (new_shape || fields_changed || !was_solid || old_owner != rec.owner ||
                !same_placement(local, rec.local))
                rec.owner->shape_dirty = true;
            if (old_owner && old_owner != rec.owner && was_solid) old_owner->shape_dirty = true;
            rec.local = local;
        } else {
            if (was_solid && old_owner) old_owner->shape_dirty = true;
            const bool of_body = rec.owner != nullptr;
            if (rec.standalone && rec.standalone_of_body != of_body) {
                remove_standalone(rec);
                rec.standalone.reset();
            }
            if (!rec.standalone) {
                rec.standalone = std::make_unique<btCollisionObject>();
                rec.standalone->setCollisionShape(rec.shape.get());
                rec.standalone->setUserPointer(&rec);
                rec.standalone->setUserIndex(kUserCollider);
                rec.standalone->setWorldTransform(placement);
                rec.standalone_of_body = of_body;
            } else if (!same_placement(placement, rec.world)) {
                btVector3 old_min, old_max;
                rec.standalone->getCollisionShape()->getAabb(rec.standalone->getWorldTransform(),
                                                             old_min, old_max);
                rec.standalone->setWorldTransform(placement);
                if (rec.in_world) {
                    world.updateSingleAabb(rec.standalone.get());
                    if (!of_body) wake_around(*rec.standalone, old_min, old_max);
                }
            }
            int flags = btCollisionObject::CF_STATIC_OBJECT;
            if (of_body) flags = btCollisionObject::CF_KINEMATIC_OBJECT;
            if (fields.is_trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            rec.standalone->setCollisionFlags(flags);
            rec.standalone->setFriction(fields.friction);
            rec.standalone->setRestitution(fields.bounciness);
        }
        rec.world = placement;
        rec.seen_version = chain.version;
        rec.resolved = true;
    }
    const bool present = chain.active && rec.fields.enabled;

    if (rec.is_solid_part()) {
        if (present != rec.part_of_body) rec.owner->shape_dirty = true;
    } else if (present && !rec.in_world) {
        add_standalone(rec);
    } else if (!present && rec.in_world) {
        remove_standalone(rec);
    }
    rec.present = present;
    mirror(rec);
}

void PhysicsWorld::Impl::mark_moved(const GameObject& root) {
    for (const auto& c : root.components())
        if (auto it = collider_of.find(c.get()); it != collider_of.end() && !hot_dirty)
            hot[it->second->hot_index].moved = true;
    for (const auto& child : root.children()) mark_moved(*child);
}

void PhysicsWorld::Impl::rebuild_hot() {
    hot.clear();
    hot.reserve(colliders.size());
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        ColliderRec& rec = *colliders[i];
        rec.hot_index = i;
        hot.push_back(
            ColliderHot{&rec, rec.collider, rec.object, 0, {}, rec.collider->kind(), false, false});
        hot_dirty = false;
        mirror(rec);
    }
    hot_dirty = false;
}

void PhysicsWorld::Impl::mirror(const ColliderRec& rec) {
    if (hot_dirty) return;
    ColliderHot& h = hot[rec.hot_index];
    h.seen_version = rec.seen_version;
    h.fields = rec.fields;
    h.resolved = rec.resolved;
    h.present = rec.present;
}

void PhysicsWorld::Impl::add_standalone(ColliderRec& rec) {
    btCollisionObject& o = *rec.standalone;
    if (rec.standalone_of_body) {
        // A body's trigger follows the body and may touch walls.
        world.addCollisionObject(&o, kDynamicGroup, kAllMask);
        o.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        world.addCollisionObject(&o, kStaticGroup, kNotStaticMask);
        // Asleep, so its bounds are not recomputed every step.
        o.forceActivationState(ISLAND_SLEEPING);
        btVector3 mn, mx;
        o.getCollisionShape()->getAabb(o.getWorldTransform(), mn, mx);
        wake_around(o, mn, mx);  // it may appear under sleeping bodies
    }
    rec.in_world = true;
}

void PhysicsWorld::Impl::remove_standalone(ColliderRec& rec) {
    if (!rec.in_world) return;
    btCollisionObject& o = *rec.standalone;
    btVector3 mn, mx;
    o.getCollisionShape()->getAabb(o.getWorldTransform(), mn, mx);
    wake_around(o, mn, mx);  // what rested on it must fall
    world.removeCollisionObject(&o);
    rec.in_world = false;
}

void PhysicsWorld::Impl::wake_around(const btCollisionObject& object, const btVector3& old_min,
                                     const btVector3& old_max) {
    btVector3 mn, mx;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), mn, mx);
    mn.setMin(old_min);
    mx.setMax(old_max);
    const btVector3 pad(kWakeMargin, kWakeMargin, kWakeMargin);
    WakeCallback wake;
    broadphase.aabbTest(mn - pad, mx + pad, wake);
}

void PhysicsWorld::Impl::sync_body(BodyRec& b, double /*dt*/) {
    RigidBody& rb = *b.rb;
    const ChainState chain = chain_state(*b.object);
    if (rb.kinematic_ != b.kinematic_built) b.shape_dirty = true;
    if (b.shape_dirty) rebuild_body(b);
    if (rb.settings_version_ != b.settings_seen) apply_settings(b);
    btRigidBody& body = *b.body;

    if (!chain.active) {
        if (b.in_world) remove_body_from_world(b);
        return;
    }
    if (chain.version != b.seen_version) {
        // Game code placed the body (a lift, the parking position).
        const btTransform placement = b.body_placement(object_placement(frame, *b.object));
        if (!same_placement(placement, body.getWorldTransform())) {
            btVector3 old_min, old_max;
            body.getCollisionShape()->getAabb(body.getWorldTransform(), old_min, old_max);
            body.setWorldTransform(placement);
            if (!rb.kinematic_) {
                // Kinematic bodies keep their previous placement there, so
                // Bullet derives their velocity from the move.
                body.setInterpolationWorldTransform(placement);
                body.activate(true);
            }
            if (b.in_world) {
                world.updateSingleAabb(&body);
                wake_around(body, old_min, old_max);
            }
        }
        b.seen_version = chain.version;
    }
    if (!b.in_world) add_body_to_world(b);

    if (!rb.kinematic_ && (rb.force_ != Vec3(0.0f) || rb.torque_ != Vec3(0.0f))) {
        body.applyCentralForce(frame.vector(Vec3(rb.force_.x, rb.force_.y, 0.0f)));
        body.applyTorque(frame.axial(Vec3(0.0f, 0.0f, rb.torque_.z)));
        body.activate(true);
    }
    rb.clear_pending();
}

void PhysicsWorld::Impl::rebuild_body(BodyRec& b) {
    RigidBody& rb = *b.rb;
    if (b.in_world) remove_body_from_world(b);

    b.parts.clear();
    for (ColliderRec* s : b.solids) {
        s->part_of_body = s->present && s->shape;
        if (s->part_of_body) b.parts.push_back(s);
    }
    std::sort(b.parts.begin(), b.parts.end(),
              [](ColliderRec* x, ColliderRec* y) { return x->id < y->id; });

    btCollisionShape* shape = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    btVector3 center(0, 0, 0);
    if (b.parts.empty()) {
        if (!b.empty) b.empty = std::make_unique<btEmptyShape>();
        shape = b.empty.get();
    } else if (b.parts.size() == 1 && b.parts[0]->local.getBasis() == btMatrix3x3::getIdentity()) {
        // One part, at most shifted: the body is that shape at its centre.
        shape = b.parts[0]->shape.get();
        center = b.parts[0]->local.getOrigin();
    } else {
        btScalar total = 0;
        for (ColliderRec* p : b.parts) {
            const btScalar v = part_volume(p->key);
            center += p->local.getOrigin() * v;
            total += v;
        }
        center = total > 0 ? center / total : btVector3(0, 0, 0);
        const btTransform shift(btQuaternion::getIdentity(), -center);
        compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.parts.size()));
        for (ColliderRec* p : b.parts) compound->addChildShape(shift * p->local, p->shape.get());
        shape = compound.get();
    }
    b.center_of_mass = center;

    if (!b.body) {
        btRigidBody::btRigidBodyConstructionInfo info(rb.mass_, nullptr, shape);
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserPointer(&b);
        b.body->setUserIndex(kUserBody);
        b.body->setLinearVelocity(frame.vector(rb.velocity_));
        b.body->setAngularVelocity(frame.axial(rb.angular_velocity_));
        b.seen_version = chain_state(*b.object).version;
    } else {
        b.body->setCollisionShape(shape);
    }
    b.body->setWorldTransform(b.body_placement(object_placement(frame, *b.object)));
    b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
    b.compound = std::move(compound);  // after the body let go of the old one
    if (b.parts.empty()) {
        b.body->setFriction(0.6f);
        b.body->setRestitution(0.0f);
    } else {
        b.body->setFriction(b.parts[0]->fields.friction);
        b.body->setRestitution(b.parts[0]->fields.bounciness);
    }
    b.kinematic_built = rb.kinematic_;
    b.shape_dirty = false;
    b.settings_seen = 0;  // mass and inertia follow the new shape
}

void PhysicsWorld::Impl::apply_settings(BodyRec& b) {
    RigidBody& rb = *b.rb;
    btRigidBody& body = *b.body;
    if (rb.kinematic_) {
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setLinearFactor(btVector3(1, 1, 1));
        body.setAngularFactor(btVector3(1, 1, 1));
    } else {
        btVector3 inertia(0, 0, 0);
        if (b.parts.empty())
            inertia.setValue(rb.mass_ / 6, rb.mass_ / 6, rb.mass_ / 6);  // as a unit cube
        else
            body.getCollisionShape()->calculateLocalInertia(rb.mass_, inertia);
        body.setCollisionFlags(0);
        body.setMassProps(rb.mass_, inertia);
        // The play plane: move in x and y, turn about z.
        body.setLinearFactor(btVector3(1, 1, 0));
        body.setAngularFactor(btVector3(0, 0, 1));
        body.updateInertiaTensor();
    }
    // Gyroscopic terms only matter off the plane.
    body.setFlags(rb.use_gravity_ ? 0 : BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(rb.use_gravity_ ? frame.vector(gravity) : btVector3(0, 0, 0));
    body.setDamping(rb.linear_damping_, rb.angular_damping_);
    body.setSleepingThresholds(rb.linear_sleep_, rb.angular_sleep_);
    btScalar threshold = 0, radius = 0;
    if (rb.continuous_ && !rb.kinematic_ && !b.parts.empty()) {
        btVector3 mn, mx;
        body.getCollisionShape()->getAabb(btTransform::getIdentity(), mn, mx);
        const btVector3 extent = mx - mn;
        const btScalar smallest = std::min({extent.x(), extent.y(), extent.z()});
        threshold = smallest * btScalar(0.5);
        radius = smallest * btScalar(0.4);
    }
    body.setCcdMotionThreshold(threshold);
    body.setCcdSweptSphereRadius(radius);
    if (b.in_world && !rb.kinematic_) body.activate(true);
    b.settings_seen = rb.settings_version_;
}

void PhysicsWorld::Impl::add_body_to_world(BodyRec& b) {
    btRigidBody& body = *b.body;
    if (b.rb->kinematic_) {
        world.addRigidBody(&body, kKinematicGroup, kNotStaticMask);
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        world.addRigidBody(&body, kDynamicGroup, kAllMask);
        // Its manifolds start afresh; awake, it finds its contacts again.
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0);
    }
    // addRigidBody hands every body the world's gravity; keep the switch.
    if (!b.rb->use_gravity_) body.setGravity(btVector3(0, 0, 0));
    b.in_world = true;
    b.was_active = true;
}

void PhysicsWorld::Impl::remove_body_from_world(BodyRec& b) {
    if (!b.in_world) return;
    btRigidBody& body = *b.body;
    btVector3 mn, mx;
    body.getCollisionShape()->getAabb(body.getWorldTransform(), mn, mx);
    wake_around(body, mn, mx);
    world.removeRigidBody(&body);
    b.in_world = false;
}

// --- Impl: writing back -----------------------------------------------------

void PhysicsWorld::Impl::write_back() {
    // Bodies usually share a parent (the level root): its world placement
    // is worked out once per step, not once per body.
    const GameObject* parent = nullptr;
    Vec3 parent_position(0.0f), parent_scale(1.0f);
    Quat parent_inverse = kIdentityRotation;
    bool have_parent = false;
    for (auto& bp : bodies) {
        BodyRec& b = *bp;
        if (!b.in_world || b.rb->kinematic_) continue;
        const bool active = b.body->isActive();
        // The step in which a body falls asleep still moved it.
        if (!active && !b.was_active) continue;
        b.was_active = active;
        const btTransform t = b.object_placement(b.body->getWorldTransform());
        const Vec3 p = frame.vector(t.getOrigin());
        const Quat q = frame.rotation(t.getRotation());
        Transform& tr = b.object->transform();
        if (const GameObject* up = b.object->parent()) {
            if (!have_parent || up != parent) {
                parent = up;
                parent_position = up->transform().position();
                parent_inverse = glm::inverse(up->transform().rotation());
                parent_scale = up->transform().lossy_scale();
                have_parent = true;
            }
            const Vec3 local = parent_inverse * (p - parent_position);
            auto div = [](float a, float s) { return s == 0.0f ? a : a / s; };
            tr.set_local_position(Vec3(div(local.x, parent_scale.x), div(local.y, parent_scale.y),
                                       div(local.z, parent_scale.z)));
            tr.set_local_rotation(parent_inverse * q);
        } else {
            tr.set_local_position(p);
            tr.set_local_rotation(q);
        }
        // Our own write is not a move by game code. Stamps only grow, so the
        // one just made is the newest of every chain through this object.
        b.seen_version = tr.version();
        for (ColliderRec* s : b.solids) {
            s->seen_version = b.seen_version;
            mirror(*s);
        }
    }
}

// --- Impl: forgetting destroyed objects ------------------------------------

void PhysicsWorld::Impl::forget_collider(ColliderRec& rec) {
    if (rec.in_world) remove_standalone(rec);
    if (BodyRec* owner = rec.owner) {
        std::erase(owner->solids, &rec);
        if (rec.part_of_body) {
            // The body's shape still points at this collider's: let go now.
            if (owner->in_world) remove_body_from_world(*owner);
            if (!owner->empty) owner->empty = std::make_unique<btEmptyShape>();
            owner->body->setCollisionShape(owner->empty.get());
            owner->compound.reset();
            for (ColliderRec* p : owner->parts) p->part_of_body = false;
            owner->parts.clear();
            owner->shape_dirty = true;
        }
    }
    collider_of.erase(rec.collider);
    hot_dirty = true;
    std::erase_if(colliders,
                  [&](const std::unique_ptr<ColliderRec>& c) { return c.get() == &rec; });
}

void PhysicsWorld::Impl::forget_body(BodyRec& b) {
    if (b.in_world) remove_body_from_world(b);
    for (auto& c : colliders)
        if (c->owner == &b) {
            c->owner = nullptr;
            c->part_of_body = false;
            c->resolved = false;
            mirror(*c);
        }
    b.rb->link_ = nullptr;
    body_of.erase(b.rb);
    std::erase(new_bodies, &b);
    std::erase_if(bodies, [&](const std::unique_ptr<BodyRec>& p) { return p.get() == &b; });
}

}  // namespace nal
