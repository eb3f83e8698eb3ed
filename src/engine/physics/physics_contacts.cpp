// Contact events: after each step the touching pairs are read from Bullet's
// contact manifolds and compared with the previous step's; the differences
// are the begin and end events.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/physics_world_impl.h"

namespace nal {

namespace {

// The event order: by the objects' serials (creation order), then by the
// colliders' registration, so that runs repeat exactly.
bool before(const ColliderRec& x, const ColliderRec& y) {
    if (x.object->serial() != y.object->serial()) return x.object->serial() < y.object->serial();
    return x.id < y.id;
}

bool pair_less(const ContactPair& p, const ContactPair& q) {
    if (p.a != q.a) return before(*p.a, *q.a);
    if (p.b != q.b) return before(*p.b, *q.b);
    return p.trigger < q.trigger;
}

bool pair_equal(const ContactPair& p, const ContactPair& q) {
    return p.a == q.a && p.b == q.b && p.trigger == q.trigger;
}

// The collider behind one side of a manifold point. index is the child of a
// compound shape (or -1 for a single shape).
ColliderRec* collider_at(const btCollisionObject* object, int index) {
    switch (object->getUserIndex()) {
        case kUserCollider:
            return static_cast<ColliderRec*>(object->getUserPointer());
        case kUserBody: {
            const auto* body = static_cast<const BodyRec*>(object->getUserPointer());
            if (body->parts.empty()) return nullptr;
            if (index >= 0 && static_cast<std::size_t>(index) < body->parts.size())
                return body->parts[index];
            return body->parts.front();
        }
        default:
            return nullptr;
    }
}

// Calls one contact hook on every enabled component of target. Index loop:
// a hook may add components to the object.
void notify(GameObject& target, GameObject& other, bool trigger, bool begin) {
    for (std::size_t i = 0; i < target.components().size(); ++i) {
        Component* c = target.components()[i].get();
        if (!c->enabled()) continue;
        if (trigger) {
            begin ? c->on_trigger_enter(other) : c->on_trigger_exit(other);
        } else {
            begin ? c->on_collision_enter(other) : c->on_collision_exit(other);
        }
    }
}

// Destroyed in this pass: asked for itself, or with a parent.
bool dying(const GameObject& object) {
    for (const GameObject* p = &object; p; p = p->parent())
        if (p->destroy_requested()) return true;
    return false;
}

// One side of a pair hears about the other: the collider's object, then its
// body's object if that is another one.
void notify_side(const ColliderRec& side, GameObject& other, bool trigger, bool begin,
                 bool skip_dying) {
    if (!(skip_dying && dying(*side.object))) notify(*side.object, other, trigger, begin);
    if (side.owner && side.owner->object != side.object &&
        !(skip_dying && dying(*side.owner->object)))
        notify(*side.owner->object, other, trigger, begin);
}

}  // namespace

void PhysicsWorld::Impl::collect_contacts(std::vector<ContactPair>& out) const {
    out.clear();
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            if (p.getDistance() > kContactTolerance) continue;
            ColliderRec* x = collider_at(m->getBody0(), p.m_index0);
            ColliderRec* y = collider_at(m->getBody1(), p.m_index1);
            // A body's own trigger overlapping the body is no contact.
            if (!x || !y || x == y || (x->owner && x->owner == y->owner)) break;
            if (before(*y, *x)) std::swap(x, y);
            out.push_back(ContactPair{x, y, x->fields.is_trigger || y->fields.is_trigger});
            break;  // every point of a manifold belongs to the same two colliders
        }
    }
    std::sort(out.begin(), out.end(), pair_less);
    out.erase(std::unique(out.begin(), out.end(), pair_equal), out.end());
}

void PhysicsWorld::Impl::update_contacts() {
    collect_contacts(scratch);
    // Pairs of two objects that are both out of the world (a hidden level)
    // are kept as they were, so showing them again changes nothing.
    const std::size_t collected = scratch.size();
    for (const ContactPair& p : pairs)
        if (!p.a->simulated() && !p.b->simulated()) scratch.push_back(p);
    if (scratch.size() != collected) std::sort(scratch.begin(), scratch.end(), pair_less);

    std::vector<ContactPair> ended, begun;
    std::set_difference(pairs.begin(), pairs.end(), scratch.begin(), scratch.end(),
                        std::back_inserter(ended), pair_less);
    std::set_difference(scratch.begin(), scratch.end(), pairs.begin(), pairs.end(),
                        std::back_inserter(begun), pair_less);
    pairs.swap(scratch);

    // The hidden side of an ended pair hears it too: it heard the begin, and
    // would count the contact twice once shown again.
    for (const ContactPair& p : ended) deliver(p, false, false);
    for (const ContactPair& p : begun) deliver(p, true, false);
}

void PhysicsWorld::Impl::deliver(const ContactPair& pair, bool begin, bool skip_dying) {
    notify_side(*pair.a, *pair.b->object, pair.trigger, begin, skip_dying);
    notify_side(*pair.b, *pair.a->object, pair.trigger, begin, skip_dying);
}

void PhysicsWorld::Impl::end_pairs_of(ColliderRec& rec) {
    std::vector<ContactPair> ended;
    std::erase_if(pairs, [&](const ContactPair& p) {
        if (p.a != &rec && p.b != &rec) return false;
        ended.push_back(p);
        return true;
    });
    // The destroyed collider's own object is going: only its body (if it is
    // another object that stays) and the other side hear the end.
    for (const ContactPair& p : ended) {
        const ColliderRec& other = p.a == &rec ? *p.b : *p.a;
        notify_side(other, *rec.object, p.trigger, false, true);
        if (rec.owner && rec.owner->object != rec.object && !dying(*rec.owner->object))
            notify(*rec.owner->object, *other.object, p.trigger, false);
    }
}

}  // namespace nal
