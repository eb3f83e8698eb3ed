#pragma once
// Collision shapes of scene objects. A collider on an object with a
// RigidBody, or on a child of one, is part of that body (several make a
// compound body); a collider with no body above it is static (a wall).
// Triggers report overlaps but never push anything.
//
// Sizes are in the object's own units and follow its world (lossy) scale, so
// a wall stretched to scale 1001 collides over its full length and a flipped
// object (negative x scale) mirrors its shape. The fields are read at every
// physics step; changing them later rebuilds the shape.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace nal {

class Collider : public Component {
  public:
    enum class Kind { box, sphere, prism };

    bool is_trigger = false;
    Vec3 center{0.0f};        // offset in the object's own (scaled) units
    float friction = 0.6f;    // combined by product with the other side's
    float bounciness = 0.0f;  // restitution, 0 (dead) to 1 (elastic)

    virtual Kind kind() const = 0;

  protected:
    Collider() = default;
};

// An axis-aligned box in the object's frame, size along x, y, z.
class BoxCollider final : public Collider {
  public:
    Vec3 size{1.0f};
    Kind kind() const override { return Kind::box; }
};

// A sphere; the largest absolute axis of the world scale scales the radius.
class SphereCollider final : public Collider {
  public:
    float radius = 0.5f;
    Kind kind() const override { return Kind::sphere; }
};

// The slope piece: a prism along z whose cross-section is the right triangle
// filling the lower-left half of the size box. Corners, relative to center:
// (-x/2, -y/2), (+x/2, -y/2), (-x/2, +y/2); the sloped face looks up and to
// the right. Rotate the object, or flip it (negative x scale), to put the
// right angle in another corner.
class PrismCollider final : public Collider {
  public:
    Vec3 size{1.0f};
    Kind kind() const override { return Kind::prism; }
};

}  // namespace nal
