/*
 * Keeps an object's name, tag, activity, place in the tree and components, and tells the scene of
 * each change so that its own records can follow. Setters return at once when nothing changes, and
 * otherwise update the object first and notify the scene afterwards. Activity is cached per object
 * and pushed down the tree, so asking for it needs no walk up the parents.
 */
#include "engine/core/game_object.h"

#include <algorithm>
#include <cassert>

#include "engine/core/scene.h"

namespace nal {

GameObject::GameObject(Scene& scene, std::string name, std::uint64_t serial)
    : scene_(scene), name_(std::move(name)), serial_(serial), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::set_name(std::string name) {
    if (name == name_) return;
    std::string old = std::move(name_);
    name_ = std::move(name);
    // The scene is called with the new name already in place, so the old one has to be passed
    // along.
    scene_.rename(*this, old);
}

void GameObject::set_tag(std::string tag) {
    if (tag == tag_) return;
    std::string old = std::move(tag_);
    tag_ = std::move(tag);
    scene_.retag(*this, old);
}

void GameObject::set_active(bool active) {
    if (active == active_) return;
    active_ = active;
    refresh_activity();
    note_change();
}

void GameObject::refresh_activity() {
    const bool now = active_ && (!parent_ || parent_->active_in_hierarchy_);
    // A child depends only on its own flag and this cached value, so an unchanged value ends the
    // walk. Showing a parent thus leaves a child with active_ false hidden, along with all below
    // it.
    if (now == active_in_hierarchy_) return;  // so is every child's
    active_in_hierarchy_ = now;
    for (const auto& child : children_) child->refresh_activity();
}

void GameObject::note_change() {
    // The flag keeps an object from being listed twice in the journal, however often it changes
    // while the flag is set.
    if (in_change_journal_) return;
    in_change_journal_ = true;
    scene_.change_journal_.push_back(this);
}

GameObject* GameObject::find_child(std::string_view name) const {
    for (const auto& child : children_)
        if (child->name_ == name) return child.get();
    return nullptr;
}

bool GameObject::is_descendant_of(const GameObject& other) const {
    // Starts at the parent, so an object is not its own descendant; set_parent tests that case
    // separately.
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == &other) return true;
    return false;
}

void GameObject::set_parent(GameObject* new_parent, bool keep_world_placement) {
    if (new_parent == parent_) return;
    assert(new_parent != this && (!new_parent || !new_parent->is_descendant_of(*this)));
    // Repeats the assert's condition because builds with NDEBUG drop the assert; a cycle would
    // make the walks up and down the tree endless.
    if (new_parent && (new_parent == this || new_parent->is_descendant_of(*this))) return;

    // Read before the move, since world values depend on the parent being left.
    const Vec3 world_position = transform_.position();
    const Quat world_rotation = transform_.rotation();
    const Vec3 world_scale = transform_.lossy_scale();

    scene_.reparent(*this, new_parent);

    if (keep_world_placement) {
        if (new_parent) {
            const Transform& pt = new_parent->transform();
            transform_.set_local_position(pt.inverse_transform_point(world_position));
            transform_.set_local_rotation(glm::inverse(pt.rotation()) * world_rotation);
            const Vec3 ps = pt.lossy_scale();
            // World scale 6 under a parent of scale 2 becomes local 3; under a parent of scale 0
            // no quotient exists, so the world value is kept as the local one.
            auto safe_div = [](float a, float b) { return b == 0.0f ? a : a / b; };
            transform_.set_local_scale(Vec3(safe_div(world_scale.x, ps.x),
                                            safe_div(world_scale.y, ps.y),
                                            safe_div(world_scale.z, ps.z)));
        } else {
            transform_.set_local_position(world_position);
            transform_.set_local_rotation(world_rotation);
            transform_.set_local_scale(world_scale);
        }
    }
    // Needed even when the local values were kept, because the new parent can shift the world
    // placement.
    transform_.mark_changed();
}

void GameObject::attach_component(std::unique_ptr<Component> component) {
    // Taken before the pointer is moved away; it stays valid even if awake() adds components and
    // the vector reallocates.
    Component& ref = *component;
    ref.owner_ = this;
    components_.push_back(std::move(component));
    lookups_.clear();  // a "none" may now be this one
    scene_.register_component(ref);
    // Runs once the component has its owner and is registered, so awake() can use the scene; the
    // systems hear of the component only afterwards.
    ref.awake();
    for (const auto& system : scene_.systems_) system->on_component_added(ref);
}

}  // namespace nal
