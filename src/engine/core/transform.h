#pragma once
// Placement of a scene object: local position, rotation and scale relative
// to its parent, with world queries that walk up the parent chain.
#include <cstdint>

#include "engine/core/math.h"

namespace nal {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    const Vec3& local_position() const { return local_position_; }
    const Quat& local_rotation() const { return local_rotation_; }
    const Vec3& local_scale() const { return local_scale_; }
    void set_local_position(const Vec3& p);
    void set_local_rotation(const Quat& q);
    void set_local_scale(const Vec3& s);

    // World placement. Setting the world position or rotation keeps the parent.
    Vec3 position() const;
    Quat rotation() const;
    void set_position(const Vec3& p);
    void set_rotation(const Quat& q);
    // Product of the scales up the chain (the "lossy" scale: exact unless a
    // parent with non-uniform scale is rotated).
    Vec3 lossy_scale() const;

    Mat4 local_matrix() const;
    Mat4 world_matrix() const;

    Vec3 transform_point(const Vec3& local_point) const;
    Vec3 inverse_transform_point(const Vec3& world_point) const;

    // Stamp of the last change of this transform, from one counter that only
    // grows; the largest stamp over the parent chain changes whenever the world
    // placement may have changed (physics uses it to notice moves by game code).
    std::uint64_t version() const { return version_; }
    std::uint64_t chain_version() const;
    void mark_changed();

    GameObject& game_object() const { return owner_; }

  private:
    void touch() { mark_changed(); }

    GameObject& owner_;
    Vec3 local_position_{0.0f};
    Quat local_rotation_ = kIdentityRotation;
    Vec3 local_scale_{1.0f};
    std::uint64_t version_ = 0;
};

}  // namespace nal
