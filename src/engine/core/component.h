#pragma once
// Base of every behaviour. The scene calls the hooks of a frame in this
// order: input, start (once, when first active), fixed steps of 0.02 s
// (fixed_update, physics, contact events), update, timed sequences,
// late_update, destructions, start of the components made during the
// frame, then drawing (on_gui last): nothing is drawn before its start().
#include <cstdint>

#include "engine/core/coroutine.h"

namespace nal {

class GameObject;
class Scene;
class Transform;
struct FrameTime;
class GuiPass;

class Component {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& game_object() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;
    const FrameTime& time() const;

    // A disabled component keeps its state but gets no frame hooks.
    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled) {
        if (enabled == enabled_) return;
        enabled_ = enabled;
        enabled_changed();
    }
    bool started() const { return started_; }
    // Enabled and on an object that is active in the hierarchy.
    bool is_running() const;

    virtual void awake() {}
    virtual void start() {}
    virtual void fixed_update() {}
    virtual void update(double /*dt*/) {}
    virtual void late_update(double /*dt*/) {}
    virtual void on_collision_enter(GameObject& /*other*/) {}
    virtual void on_collision_exit(GameObject& /*other*/) {}
    virtual void on_trigger_enter(GameObject& /*other*/) {}
    virtual void on_trigger_exit(GameObject& /*other*/) {}
    virtual void on_gui(GuiPass& /*pass*/) {}
    // Called once, just before the object is removed at the end of a frame.
    virtual void on_destroy() {}

    // Runs the sequence until its first wait, then steps it once per frame
    // (after update) for as long as this component lives. It pauses while the
    // object is hidden.
    void start_coroutine(Task task);
    void stop_all_coroutines();

  protected:
    // After set_enabled switched the flag (not for a call that kept it).
    virtual void enabled_changed() {}

  private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool started_ = false;
    std::uint64_t serial_ = 0;
};

}  // namespace nal
