/*
 * Owns the object tree and drives it through the frame: input, starts, fixed steps, updates,
 * coroutines, late updates, destructions, and starts again. The tree holds the owning pointers;
 * the name, tag and serial indexes, the component lists and the change journal hold raw ones, so
 * destroy_now() must take an object out of them before it dies. While the passes run, lists grow
 * at the end and dead entries become null, and compaction waits until no loop is indexing them.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <stdexcept>

namespace nal {

namespace {
// Frame times are sums of binary fractions; this keeps 50 frames of 0.02 s
// from yielding 49 fixed steps through rounding.
constexpr double kStepTolerance = 1e-9;
}  // namespace

Scene::Scene(std::string name, Services services, std::uint64_t seed, const WallClock* wall)
    : name_(std::move(name)), services_(services), random_(seed) {
    time_.frame = -1;  // no frame has run yet; the first one is frame 0
    time_.wall = wall;
}

Scene::~Scene() {
    tearing_down_ = true;
    // Objects first: their components may hold resources of the systems.
    while (!roots_.empty()) destroy_now(*roots_.back());
    for (auto& c : coroutines_)
        if (c.handle) c.handle.destroy();
    coroutines_.clear();
    // Systems go last because destroy_now() still calls on_object_destroying() on each of them.
    systems_.clear();
}

GameObject& Scene::create_object(std::string name, GameObject* parent) {
    auto object = std::make_shared<GameObject>(*this, std::move(name), next_serial_++);
    GameObject& ref = *object;
    objects_by_serial_[ref.serial()] = &ref;
    // The new serial is the highest so far, so appending keeps this list in creation order, which
    // find() and rename() rely on.
    by_name_[ref.name()].push_back(&ref);
    by_tag_[ref.tag()].emplace(ref.serial(), &ref);
    if (parent) {
        ref.parent_ = parent;
        ref.active_in_hierarchy_ = parent->active_in_hierarchy_;
        parent->children_.push_back(std::move(object));
    } else {
        roots_.push_back(std::move(object));
    }
    return ref;
}

GameObject& Scene::instantiate(const ObjectTemplate& t, const Vec3& position, const Quat& rotation,
                               GameObject* parent) {
    // Built as a root first, so the local position and rotation set here are also the world ones,
    // and build() already sees them. The parent is attached only afterwards, keeping that
    // placement.
    GameObject& root = create_object(t.name);
    root.transform().set_local_position(position);
    root.transform().set_local_rotation(rotation);
    t.build(root);
    if (parent) root.set_parent(parent, true);
    return root;
}

GameObject& Scene::instantiate(std::string_view template_name, const Vec3& position,
                               const Quat& rotation, GameObject* parent) {
    const ObjectTemplate* t = templates_.find(template_name);
    if (!t)
        throw std::runtime_error("no object template named '" + std::string(template_name) + "'");
    return instantiate(*t, position, rotation, parent);
}

// Only queues the object, once however often it is asked for; it keeps running until
// run_destructions() later in the frame.
void Scene::destroy(GameObject& object) {
    if (object.destroy_requested_) return;
    object.destroy_requested_ = true;
    destroy_queue_.push_back(object.handle());
}

GameObject* Scene::find(std::string_view name) const {
    auto it = by_name_.find(std::string(name));
    if (it == by_name_.end()) return nullptr;
    for (GameObject* o : it->second)
        if (o->active_in_hierarchy()) return o;
    return nullptr;
}

GameObject* Scene::find_with_tag(std::string_view tag) const {
    auto it = by_tag_.find(std::string(tag));
    if (it == by_tag_.end()) return nullptr;
    for (const auto& [serial, o] : it->second)
        if (o->active_in_hierarchy()) return o;
    return nullptr;
}

std::vector<GameObject*> Scene::find_all_with_tag(std::string_view tag) const {
    std::vector<GameObject*> found;
    auto it = by_tag_.find(std::string(tag));
    if (it == by_tag_.end()) return found;
    for (const auto& [serial, o] : it->second)
        if (o->active_in_hierarchy()) found.push_back(o);
    return found;
}

// The object must already carry its new tag, since the old one is passed in. The inner map is
// keyed by serial, so a retagged object takes its place by creation order, not at the end.
void Scene::retag(GameObject& object, const std::string& old_tag) {
    if (auto it = by_tag_.find(old_tag); it != by_tag_.end()) {
        it->second.erase(object.serial());
        if (it->second.empty()) by_tag_.erase(it);
    }
    by_tag_[object.tag()].emplace(object.serial(), &object);
}

std::vector<GameObject*> Scene::take_changed_objects() {
    std::vector<GameObject*> changed;
    changed.swap(change_journal_);
    // Clearing the flag lets an object enter the journal again at its next change. The returned
    // pointers are raw and no longer covered by destroy_now(), so use them before the next
    // destructions.
    for (GameObject* o : changed) o->in_change_journal_ = false;
    return changed;
}

void Scene::register_component(Component& component) {
    // Objects and components draw from one counter, so their serials never coincide.
    component.serial_ = next_serial_++;
    components_.push_back(&component);
    unstarted_.push_back(&component);
    ++component_changes_;
}

void Scene::rename(GameObject& object, const std::string& old_name) {
    auto it = by_name_.find(old_name);
    if (it != by_name_.end()) {
        std::erase(it->second, &object);
        if (it->second.empty()) by_name_.erase(it);
    }
    // Keep each name's list in creation order, so find() stays deterministic.
    auto& list = by_name_[object.name()];
    auto pos =
        std::lower_bound(list.begin(), list.end(), &object,
                         [](GameObject* a, GameObject* b) { return a->serial() < b->serial(); });
    list.insert(pos, &object);
}

// Moves the owning pointer from one child list to the other; the object must be in the list its
// parent_ points to. It lands at the end, even when the parent stays the same.
void Scene::reparent(GameObject& object, GameObject* new_parent) {
    auto& from = object.parent_ ? object.parent_->children_ : roots_;
    auto it = std::find_if(from.begin(), from.end(), [&](const std::shared_ptr<GameObject>& p) {
        return p.get() == &object;
    });
    std::shared_ptr<GameObject> keep = std::move(*it);
    from.erase(it);
    object.parent_ = new_parent;
    (new_parent ? new_parent->children_ : roots_).push_back(std::move(keep));
    object.refresh_activity();
}

void Scene::run_frame(double frame_delta) {
    // A negative delta counts as 0. A frozen frame passes no time but still gets a frame number.
    const double dt = frozen_ ? 0.0 : std::clamp(frame_delta, 0.0, kMaxFrameTime);
    ++time_.frame;
    time_.delta = dt;
    time_.time += dt;

    // 1. Input events.
    for (auto& s : systems_) s->on_input();
    // 2. First activation.
    run_pending_starts();
    // 3. Fixed steps.
    step_accumulator_ += dt;
    // Runs as many whole steps as have built up and carries the rest over: with a step of 0.02,
    // 0.05 gives two steps and leaves 0.01 for the next frame.
    while (step_accumulator_ + kStepTolerance >= kFixedStep) {
        step_accumulator_ -= kFixedStep;
        // Components made during the previous fixed step get their start() before their first
        // fixed_update().
        run_pending_starts();
        for_each_running([](Component& c) { c.fixed_update(); });
        for (auto& s : systems_) s->fixed_step(kFixedStep);
    }
    // The tolerance can let a step run slightly early: 0.0199999995 passes for 0.02 and leaves
    // -5e-10, which is dropped here.
    if (step_accumulator_ < 0.0) step_accumulator_ = 0.0;
    // 4. Per-frame step.
    run_pending_starts();
    for_each_running([dt](Component& c) { c.update(dt); });
    // 5. Timed sequences.
    run_coroutines();
    // 6. After-frame step.
    for_each_running([dt](Component& c) { c.late_update(dt); });
    // 7. Destructions.
    run_destructions();
    // 8. Components created during this frame start before it is drawn:
    // drawn unstarted, they would show one frame of what start() changes.
    run_pending_starts();
}

void Scene::run_pending_starts() {
    // Only the components not started yet, in creation order, as a walk
    // over all of them would take them (it ran four times a frame). Index
    // loop: a start() may create objects whose components join the list.
    bool any_started = false;
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component* c = unstarted_[i];
        // Components that are not running keep their slot and start in a later pass, once they
        // are.
        if (!c || !c->is_running()) continue;
        // Marked and taken off the list before the call, so a start() that throws is not run a
        // second time.
        c->started_ = true;
        unstarted_[i] = nullptr;
        any_started = true;
        c->start();
    }
    if (any_started) std::erase(unstarted_, nullptr);
}

template <class Fn>
void Scene::for_each_running(Fn&& fn) {
    const std::size_t count = components_.size();  // components made during the pass wait
    for (std::size_t i = 0; i < count; ++i) {
        // Read by index because a callback may add components and reallocate the vector. Whether
        // it runs is tested at its turn, so a component switched off earlier in the pass is
        // skipped.
        Component* c = components_[i];
        if (c && c->started_ && c->is_running()) fn(*c);
    }
}

void Scene::start_coroutine(Component& owner, Task task) {
    Task::Handle handle = task.release();
    if (!handle) return;
    handle.promise().scheduler = this;
    handle.resume();  // runs until its first wait, as a direct call would
    if (handle.done()) {
        // Copied out first, because the promise holding it dies with the coroutine. A sequence
        // that ends before its first wait never joins the list, and its error goes straight to the
        // caller.
        std::exception_ptr error = handle.promise().error;
        handle.destroy();
        if (error) std::rethrow_exception(error);
        return;
    }
    coroutines_.push_back(Coroutine{&owner, handle});
}

void Scene::stop_coroutines(const Component& owner) {
    for (auto& c : coroutines_) {
        if (c.owner == &owner && c.handle) {
            c.handle.destroy();
            c.handle = {};
        }
    }
    // During run_coroutines() the slot is only emptied. Erasing slot 1 while the loop is at 2
    // would move slot 3 to 2, and the loop would skip it.
    if (!running_coroutines_)
        std::erase_if(coroutines_, [](const Coroutine& c) { return !c.handle; });
}

void Scene::run_coroutines() {
    running_coroutines_ = true;
    // Held back so that the running flag is reset and finished slots are swept before it is
    // thrown. The throw leaves run_frame() early; queued destructions then wait for the next
    // frame.
    std::exception_ptr failure;
    // Index loop: a resumed sequence may start others (they wait for the next frame).
    for (std::size_t i = 0; i < coroutines_.size(); ++i) {
        Task::Handle handle = coroutines_[i].handle;
        Component* owner = coroutines_[i].owner;
        // An inactive owner pauses its sequence but not its timer, as resume_at is compared with
        // scene time: a wait that runs out meanwhile ends on the first pass after reactivation.
        if (!handle || !owner->game_object().active_in_hierarchy()) continue;
        WaitState& wait = handle.promise().wait;
        // A sequence that began waiting in frame 7 is not looked at before frame 8, whatever it
        // waits for.
        if (wait.suspended_frame >= time_.frame) continue;
        bool ready = true;
        switch (wait.kind) {
            case WaitState::Kind::none:
            case WaitState::Kind::next_frame:
                break;
            case WaitState::Kind::seconds:
                ready = time_.time + kStepTolerance >= wait.resume_at;
                break;
            case WaitState::Kind::until:
                // An empty condition counts as met.
                ready = !wait.condition || wait.condition();
                break;
        }
        if (!ready) continue;
        handle.resume();
        if (handle.done()) {
            std::exception_ptr error = handle.promise().error;
            handle.destroy();
            // The vector may have grown during resume(): index again.
            coroutines_[i].handle = {};
            if (error) {
                failure = error;
                // The first failure ends the pass; the sequences behind it are not resumed in this
                // frame.
                break;
            }
        }
    }
    running_coroutines_ = false;
    std::erase_if(coroutines_, [](const Coroutine& c) { return !c.handle; });
    // A sequence that threw is bad content or our bug: let the frame loop see it.
    if (failure) std::rethrow_exception(failure);
}

void Scene::run_destructions() {
    // Index loop, since an on_destroy() may queue more objects, which then go in the same pass. A
    // handle is empty if its object already went with its parent.
    for (std::size_t i = 0; i < destroy_queue_.size(); ++i) {
        if (GameObject* o = destroy_queue_[i].get()) destroy_now(*o);
    }
    destroy_queue_.clear();
    if (components_dirty_) {
        std::erase(components_, nullptr);
        std::erase(unstarted_, nullptr);
        components_dirty_ = false;
    }
}

void Scene::destroy_now(GameObject& object) {
    // Children first, last child first, so a parent's on_destroy still sees
    // nothing half-removed below it.
    while (!object.children_.empty()) destroy_now(*object.children_.back());

    // Makes a destroy() call on this object from the hooks below do nothing.
    object.destroy_requested_ = true;
    // Every component hears on_destroy() before any is unhooked, and systems are told while the
    // object is still whole and indexed.
    for (auto& c : object.components_) c->on_destroy();
    for (auto& s : systems_) s->on_object_destroying(object);
    for (auto& c : object.components_) {
        // Coroutines keep a raw pointer to their owner, so they must end before the component
        // does.
        stop_coroutines(*c);
        if (!c->started_)
            std::replace(unstarted_.begin(), unstarted_.end(), c.get(),
                         static_cast<Component*>(nullptr));
        auto it = std::find(components_.begin(), components_.end(), c.get());
        if (it != components_.end()) {
            *it = nullptr;
            components_dirty_ = true;
            ++component_changes_;
        }
    }
    if (auto it = by_name_.find(object.name()); it != by_name_.end()) {
        std::erase(it->second, &object);
        if (it->second.empty()) by_name_.erase(it);
    }
    objects_by_serial_.erase(object.serial());
    if (auto it = by_tag_.find(object.tag()); it != by_tag_.end()) {
        it->second.erase(object.serial());
        if (it->second.empty()) by_tag_.erase(it);
    }
    // The flag spares a search of the journal for objects that are not in it.
    if (object.in_change_journal_) std::erase(change_journal_, &object);

    auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(),
                     [&](const std::shared_ptr<GameObject>& p) { return p.get() == &object; });
    // This also ends the caller's loop over children: each child removes itself from its parent's
    // list.
    if (it != siblings.end()) siblings.erase(it);  // the last owner: the object dies here
    // No run_destructions() follows during teardown, so the holes are closed here after each
    // object.
    if (tearing_down_ && components_dirty_) {
        std::erase(components_, nullptr);
        components_dirty_ = false;
    }
}

}  // namespace nal
