/*
 * Composes world placement by recursing through the owners' parents up to a root, whose local
 * values already are world values. Nothing is cached, so a query costs one step per ancestor. The
 * setters store local values and stamp the change.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace nal {

void Transform::set_local_position(const Vec3& p) {
    local_position_ = p;
    touch();
}

void Transform::set_local_rotation(const Quat& q) {
    // Normalized because mat4_cast and the products in rotation() expect a unit quaternion.
    local_rotation_ = glm::normalize(q);
    touch();
}

void Transform::set_local_scale(const Vec3& s) {
    local_scale_ = s;
    touch();
}

// Applied to a point, scale comes first, then rotation, then translation: with scale 2, no
// rotation and position (1,0,0), the point (1,0,0) lands on (3,0,0).
Mat4 Transform::local_matrix() const {
    Mat4 m = glm::translate(Mat4(1.0f), local_position_);
    m *= glm::mat4_cast(local_rotation_);
    m = glm::scale(m, local_scale_);
    return m;
}

Mat4 Transform::world_matrix() const {
    const GameObject* parent = owner_.parent();
    if (!parent) return local_matrix();
    return parent->transform().world_matrix() * local_matrix();
}

Vec3 Transform::position() const {
    const GameObject* parent = owner_.parent();
    if (!parent) return local_position_;
    // An object's own rotation and scale don't move its origin, so only the parent's matrix
    // applies.
    return parent->transform().transform_point(local_position_);
}

Quat Transform::rotation() const {
    const GameObject* parent = owner_.parent();
    if (!parent) return local_rotation_;
    return glm::normalize(parent->transform().rotation() * local_rotation_);
}

Vec3 Transform::lossy_scale() const {
    const GameObject* parent = owner_.parent();
    if (!parent) return local_scale_;
    return parent->transform().lossy_scale() * local_scale_;
}

void Transform::set_position(const Vec3& p) {
    const GameObject* parent = owner_.parent();
    set_local_position(parent ? parent->transform().inverse_transform_point(p) : p);
}

void Transform::set_rotation(const Quat& q) {
    const GameObject* parent = owner_.parent();
    // World rotation is parent times local, so the local one is the parent's inverse times q, in
    // that order.
    set_local_rotation(parent ? glm::inverse(parent->transform().rotation()) * q : q);
}

Vec3 Transform::transform_point(const Vec3& local_point) const {
    return Vec3(world_matrix() * Vec4(local_point, 1.0f));
}

Vec3 Transform::inverse_transform_point(const Vec3& world_point) const {
    return Vec3(glm::inverse(world_matrix()) * Vec4(world_point, 1.0f));
}

namespace {
thread_local std::uint64_t g_change_counter = 0;
}

void Transform::mark_changed() {
    version_ = ++g_change_counter;
    owner_.note_change();
}

// Moving an ancestor stamps only that ancestor; with stamps 3 here and 9 on the parent, the result
// is 9.
std::uint64_t Transform::chain_version() const {
    std::uint64_t latest = version_;
    for (const GameObject* p = owner_.parent(); p; p = p->parent())
        latest = std::max(latest, p->transform().version_);
    return latest;
}

}  // namespace nal
