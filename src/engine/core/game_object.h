#pragma once
// A named object of the scene tree: tag, active flag, transform, components
// and children. Objects are created and destroyed only through the Scene.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace nal {

class Scene;

class GameObject : public std::enable_shared_from_this<GameObject> {
  public:
    GameObject(Scene& scene, std::string name, std::uint64_t serial);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Scene& scene() const { return scene_; }
    const std::string& name() const { return name_; }
    void set_name(std::string name);
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag);
    // Creation order, unique within the scene; used for deterministic ordering.
    std::uint64_t serial() const { return serial_; }

    // Own flag, and whether this object and all its parents are active. Hidden
    // objects and their children neither run nor simulate nor draw.
    bool active_self() const { return active_; }
    bool active_in_hierarchy() const { return active_in_hierarchy_; }
    void set_active(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    GameObject* parent() const { return parent_; }
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
    // Direct child by name (active or not), first in child order.
    GameObject* find_child(std::string_view name) const;
    // Re-parents under new_parent (nullptr: a root object). With
    // keep_world_placement the world position, rotation and scale stay.
    void set_parent(GameObject* new_parent, bool keep_world_placement = true);
    bool is_descendant_of(const GameObject& other) const;

    ObjectHandle handle() { return ObjectHandle(weak_from_this()); }
    // True once destroy was asked for (the object lives until the frame ends).
    bool destroy_requested() const { return destroy_requested_; }

    template <class T, class... Args>
    T& add_component(Args&&... args);
    template <class T>
    T* get_component() const;
    template <class T>
    T* get_component_in_children() const;
    template <class T>
    ComponentHandle<T> component_handle() {
        return ComponentHandle<T>(handle(), get_component<T>());
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class Scene;
    friend class Transform;
    void attach_component(std::unique_ptr<Component> component);
    // Records that this object moved or changed its active flag (see
    // Scene::take_changed_objects).
    void note_change();
    // Recomputes active_in_hierarchy_ here and below, after this object's
    // flag or parent changed.
    void refresh_activity();

    Scene& scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    std::uint64_t serial_;
    bool active_ = true;
    bool active_in_hierarchy_ = true;  // active_ and every parent's: kept, not walked
    bool destroy_requested_ = false;
    bool in_change_journal_ = false;
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    // The answers of get_component, kept until a component is added (none is
    // ever taken away): the interface and the devices ask every frame, and a
    // dynamic_cast down the list each time was a tenth of a frame. A miss is
    // kept too: most questions are answered "none".
    struct ComponentLookup {
        const void* type;  // &kComponentLookupKey<T>
        void* found;       // a T*, or null
    };
    template <class T>
    static constexpr char kComponentLookupKey = 0;
    mutable std::vector<ComponentLookup> lookups_;
};

template <class T, class... Args>
T& GameObject::add_component(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    attach_component(std::move(component));
    return ref;
}

template <class T>
T* GameObject::get_component() const {
    const void* type = &kComponentLookupKey<T>;
    for (const ComponentLookup& known : lookups_)
        if (known.type == type) return static_cast<T*>(known.found);
    T* found = nullptr;
    for (const auto& c : components_)
        if ((found = dynamic_cast<T*>(c.get())) != nullptr) break;
    lookups_.push_back({type, found});
    return found;
}

template <class T>
T* GameObject::get_component_in_children() const {
    if (T* own = get_component<T>()) return own;
    for (const auto& child : children_)
        if (T* found = child->get_component_in_children<T>()) return found;
    return nullptr;
}

}  // namespace nal
