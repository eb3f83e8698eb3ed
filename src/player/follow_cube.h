#pragma once
// The camera follow: after each frame's updates the camera on this object
// moves so that the player sits at the centre of the view, through a
// critically damped smoothing whose time is the frame's own duration.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace nal {

class FollowCube : public Component {
  public:
    ObjectHandle player;
    Vec3 velocity{0.0f};  // smoothing velocity, units per second

    void late_update(double dt) override;
};

// One step of critically damped smoothing from current toward target over
// dt seconds with smoothing time smooth_time (raised to 0.0001), no speed
// limit; velocity is carried between calls. Never overshoots the target.
Vec3 smooth_damp(const Vec3& current, const Vec3& target, Vec3& velocity, float smooth_time,
                 float dt);

}  // namespace nal
