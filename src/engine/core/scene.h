#pragma once
// The scene: the tree of named objects, their components, the frame order
// and the timed sequences. One scene is loaded at a time; reloading builds a
// fresh one (a fresh physics world included).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object_template.h"
#include "engine/core/random.h"
#include "engine/core/scene_system.h"
#include "engine/core/services.h"
#include "engine/core/time.h"

namespace nal {

class Scene final : public CoroutineScheduler {
  public:
    explicit Scene(std::string name, Services services = {}, std::uint64_t seed = 0,
                   const WallClock* wall = nullptr);
    ~Scene() override;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Services& services() { return services_; }
    const FrameTime& time() const { return time_; }
    Random& random() { return random_; }
    TemplateTable& templates() { return templates_; }

    // Objects.
    GameObject& create_object(std::string name, GameObject* parent = nullptr);
    // Copies a template: a new object at the world position and rotation
    // (under parent, if given, keeping that world placement), then the
    // template builds its components and children onto it.
    GameObject& instantiate(const ObjectTemplate& t, const Vec3& position = Vec3(0.0f),
                            const Quat& rotation = kIdentityRotation, GameObject* parent = nullptr);
    GameObject& instantiate(std::string_view template_name, const Vec3& position = Vec3(0.0f),
                            const Quat& rotation = kIdentityRotation, GameObject* parent = nullptr);
    // Asks for removal at the end of the frame, children included.
    void destroy(GameObject& object);

    // First active object with this name, in creation order; nullptr if none.
    GameObject* find(std::string_view name) const;
    GameObject* find_with_tag(std::string_view tag) const;
    std::vector<GameObject*> find_all_with_tag(std::string_view tag) const;
    const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }
    std::size_t object_count() const { return objects_by_serial_.size(); }

    // Subsystems (physics world, drawing lists). The scene owns them.
    template <class T, class... Args>
    T& add_system(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *system;
        systems_.push_back(std::move(system));
        return ref;
    }
    template <class T>
    T* system() const {
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // Runs one frame of frame_delta seconds (capped at kMaxFrameTime): steps 1
    // to 8 of the frame order. Drawing is the caller's (the engine's).
    void run_frame(double frame_delta);
    // While frozen, frames pass no time: no fixed steps (no physics), timers
    // and timed sequences stand still; input and the per-frame updates still
    // run, with a delta of 0, so that something can thaw the scene again.
    void set_frozen(bool frozen) { frozen_ = frozen; }
    bool frozen() const { return frozen_; }
    // Components call this through start_coroutine.
    void start_coroutine(Component& owner, Task task);
    void stop_coroutines(const Component& owner);
    std::size_t coroutine_count() const { return coroutines_.size(); }

    // Asks the engine to replace this scene by a fresh one of that name after
    // the frame; the request is only recorded here.
    void request_load(std::string scene_name) { requested_load_ = std::move(scene_name); }
    const std::string& requested_load() const { return requested_load_; }
    // True while the scene's destructor removes every object.
    bool tearing_down() const { return tearing_down_; }

    // Objects whose transform or active flag changed since the last call,
    // each once, in the order of their first change. The physics world is
    // its one reader: it looks at what moved instead of at every collider.
    // (A moved object's children moved too; readers walk the subtrees.)
    std::vector<GameObject*> take_changed_objects();

    // Every live component, in creation order (for systems and drawing).
    const std::vector<Component*>& components() const { return components_; }
    // Moves whenever a component is added or one is destroyed: a reader that
    // keeps its own list of some components rebuilds it only then.
    std::uint64_t component_changes() const { return component_changes_; }

    // CoroutineScheduler
    std::int64_t current_frame() const override { return time_.frame; }
    double current_time() const override { return time_.time; }

  private:
    friend class GameObject;
    void register_component(Component& component);
    void rename(GameObject& object, const std::string& old_name);
    void reparent(GameObject& object, GameObject* new_parent);
    void retag(GameObject& object, const std::string& old_tag);

    void run_pending_starts();
    template <class Fn>
    void for_each_running(Fn&& fn);
    void run_coroutines();
    void run_destructions();
    void destroy_now(GameObject& object);

    struct Coroutine {
        Component* owner;
        Task::Handle handle;
    };

    std::string name_;
    Services services_;
    FrameTime time_;
    Random random_;
    TemplateTable templates_;
    std::uint64_t next_serial_ = 1;
    std::vector<std::shared_ptr<GameObject>> roots_;
    std::unordered_map<std::string, std::vector<GameObject*>> by_name_;
    std::unordered_map<std::uint64_t, GameObject*> objects_by_serial_;
    // Objects by tag in creation order: finding the main camera each frame
    // looks at the few objects with its tag, not at all of them.
    std::unordered_map<std::string, std::map<std::uint64_t, GameObject*>> by_tag_;
    std::vector<Component*> components_;
    std::vector<Component*> unstarted_;  // in creation order; null once destroyed
    std::uint64_t component_changes_ = 0;
    bool components_dirty_ = false;  // holes left by destroyed components
    std::vector<ObjectHandle> destroy_queue_;
    std::vector<GameObject*> change_journal_;
    std::vector<Coroutine> coroutines_;
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    double step_accumulator_ = 0.0;
    bool frozen_ = false;
    std::string requested_load_;
    bool tearing_down_ = false;
    bool running_coroutines_ = false;
};

}  // namespace nal
