#pragma once
// Collision shapes of scene objects. A collider on an object with a
// RigidBody, or on a child of one, is part of that body (several make a
// compound body); a collider with no body above it is static (a wall).
// Triggers report overlaps but never push anything.
//
// Sizes are in the object's own units and follow its world (lossy) scale, so
// a wall stretched to scale 1001 collides over its full length and a flipped
// object (negative x scale) mirrors its shape. Fields change through the
// setters only: each edit (and enabling or disabling a collider) advances one
// edit count, so a step in which no collider anywhere was edited need not
// compare the fields of hundreds of walls with what it saw before.
#include <atomic>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace nal {

class Collider : public Component {
  public:
    enum class Kind { box, sphere, prism };

    bool is_trigger() const { return is_trigger_; }
    const Vec3& center() const { return center_; }    // in the object's own (scaled) units
    float friction() const { return friction_; }      // combined by product with the other side's
    float bounciness() const { return bounciness_; }  // restitution, 0 (dead) to 1 (elastic)

    void set_trigger(bool trigger) {
        is_trigger_ = trigger;
        edited();
    }
    void set_center(const Vec3& center) {
        center_ = center;
        edited();
    }
    void set_friction(float friction) {
        friction_ = friction;
        edited();
    }
    void set_bounciness(float bounciness) {
        bounciness_ = bounciness;
        edited();
    }

    virtual Kind kind() const = 0;

    // Advances with every edit of any collider (all scenes share it); an
    // unchanged count means every collider still has the fields last seen.
    static std::uint64_t edit_count() { return edits_.load(std::memory_order_relaxed); }

  protected:
    Collider() = default;
    void edited() { edits_.fetch_add(1, std::memory_order_relaxed); }
    void enabled_changed() override { edited(); }

  private:
    inline static std::atomic<std::uint64_t> edits_{0};
    bool is_trigger_ = false;
    Vec3 center_{0.0f};
    float friction_ = 0.6f;
    float bounciness_ = 0.0f;
};

// An axis-aligned box in the object's frame, size along x, y, z.
class BoxCollider final : public Collider {
  public:
    const Vec3& size() const { return size_; }
    void set_size(const Vec3& size) {
        size_ = size;
        edited();
    }
    Kind kind() const override { return Kind::box; }

  private:
    Vec3 size_{1.0f};
};

// A sphere; the largest absolute axis of the world scale scales the radius.
class SphereCollider final : public Collider {
  public:
    float radius() const { return radius_; }
    void set_radius(float radius) {
        radius_ = radius;
        edited();
    }
    Kind kind() const override { return Kind::sphere; }

  private:
    float radius_ = 0.5f;
};

// The slope piece: a prism along z whose cross-section is the right triangle
// filling the lower-left half of the size box. Corners, relative to center:
// (-x/2, -y/2), (+x/2, -y/2), (-x/2, +y/2); the sloped face looks up and to
// the right. Rotate the object, or flip it (negative x scale), to put the
// right angle in another corner.
class PrismCollider final : public Collider {
  public:
    const Vec3& size() const { return size_; }
    void set_size(const Vec3& size) {
        size_ = size;
        edited();
    }
    Kind kind() const override { return Kind::prism; }

  private:
    Vec3 size_{1.0f};
};

}  // namespace nal
