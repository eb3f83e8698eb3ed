#pragma once
// Handles to scene objects and their components. A handle never dangles: it
// tests empty once its object has been destroyed (at the end of the frame in
// which destroy was asked for).
#include <memory>

namespace nal {

class GameObject;

class ObjectHandle {
  public:
    ObjectHandle() = default;
    explicit ObjectHandle(std::weak_ptr<GameObject> object) : object_(std::move(object)) {}

    GameObject* get() const { return object_.lock().get(); }
    GameObject* operator->() const { return get(); }
    explicit operator bool() const { return !object_.expired(); }
    bool operator==(const ObjectHandle& other) const { return get() == other.get(); }
    void reset() { object_.reset(); }

  private:
    std::weak_ptr<GameObject> object_;
};

// A component of an object, valid as long as that object lives (components
// are only ever removed together with their object).
template <class T>
class ComponentHandle {
  public:
    ComponentHandle() = default;
    ComponentHandle(ObjectHandle object, T* component)
        : object_(std::move(object)), component_(component) {}

    T* get() const { return object_ ? component_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    ObjectHandle object() const { return object_; }
    void reset() {
        object_.reset();
        component_ = nullptr;
    }

  private:
    ObjectHandle object_;
    T* component_ = nullptr;
};

}  // namespace nal
