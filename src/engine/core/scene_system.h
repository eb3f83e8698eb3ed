#pragma once
// Engine subsystems that live with one scene (the physics world, the
// drawing lists) plug into its frame through this interface.
namespace nal {

class Component;
class GameObject;

class SceneSystem {
  public:
    virtual ~SceneSystem() = default;
    // Step 1 of a frame: deliver input events (clicks on interface buttons).
    virtual void on_input() {}
    // Step 3, once per fixed step after every fixed_update: advance the
    // simulation by dt seconds and deliver contact events.
    virtual void fixed_step(double /*dt*/) {}
    // A component was added to an object (inside add_component, after awake).
    virtual void on_component_added(Component& /*component*/) {}
    // Step 7: the object is about to be removed (its children first). Its
    // components still exist but must no longer be called afterwards.
    virtual void on_object_destroying(GameObject& /*object*/) {}
};

}  // namespace nal
