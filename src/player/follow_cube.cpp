/*
 * Moves the camera's object toward the point that would centre the player, one smoothing step per
 * late update. The velocity kept between frames feeds each step, and while no player is held the
 * object waits at the origin.
 */
#include "player/follow_cube.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "common/scene_names.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace nal {

Vec3 smooth_damp(const Vec3& current, const Vec3& target, Vec3& velocity, float smooth_time,
                 float dt) {
    smooth_time = std::max(0.0001f, smooth_time);
    const float omega = 2.0f / smooth_time;
    const float x = omega * dt;
    // A cheap, close fit of exp(-x).
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec3 change = current - target;
    const Vec3 temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * k;
    Vec3 output = target + (change + temp) * k;
    // The step passed the target: land on it and drop the velocity, which would otherwise carry on
    // beyond it.
    if (glm::dot(target - current, output - target) > 0.0f) {
        output = target;
        velocity = Vec3(0.0f);
    }
    return output;
}

void FollowCube::late_update(double dt_seconds) {
    GameObject* followed = player.get();
    if (!followed) {
        // A new attempt: look the new player up, and sit at the origin
        // meanwhile (the camera keeps its depth).
        if (GameObject* found = scene().find(kPlayerName)) player = found->handle();
        const float z = transform().position().z;
        transform().set_position(Vec3(0.0f, 0.0f, z));
        return;
    }
    const Camera* camera = game_object().get_component<Camera>();
    if (!camera) return;
    const Vec3 at = followed->transform().position();
    const float depth = camera->world_to_viewport(at).z;
    // Taken at the player's own depth, so the offset shifts the view without closing in on the
    // player.
    const Vec3 centre = camera->viewport_to_world(Vec3(0.5f, 0.5f, depth));
    const Vec3 current = transform().position();
    const Vec3 target = current + (at - centre);
    const float dt = static_cast<float>(dt_seconds);
    // With smoothing time equal to dt, x is 2 and k about 0.147, so a step from rest covers about
    // 56% of the gap.
    transform().set_position(smooth_damp(current, target, velocity, dt, dt));
}

}  // namespace nal
