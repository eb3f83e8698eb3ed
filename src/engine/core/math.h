#pragma once
// Engine maths: glm vectors and quaternions. Units are scene units (one grid
// cell) and radians unless a name says degrees.
#define GLM_FORCE_SILENT_WARNINGS
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace nal {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Quat kIdentityRotation{1.0f, 0.0f, 0.0f, 0.0f};

// Rotation about the axis out of the screen (z), in degrees.
inline Quat rotation_z_degrees(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vec3(0.0f, 0.0f, 1.0f));
}

// Angle of a rotation about z, degrees in (-180, 180].
inline float z_angle_degrees(const Quat& q) {
    return glm::degrees(glm::roll(q));
}

}  // namespace nal
