#pragma once
// The feel of the movable bodies (the player, cubes and spheres): braked in
// lava and water, and handed over to the gravity field they are in. Bodies
// with disable_anti_gravity (the red ones) ignore fields altogether.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nal {

class RigidBodyImproved : public Component {
  public:
    std::int32_t lava_contact = 0;         // lava zones the body is inside
    std::int32_t water_contact = 0;        // water zones the body is inside
    std::int32_t multi_jump_contact = 0;   // kept for symmetry; nothing reads it
    std::int32_t antigravity_contact = 0;  // fields the body is inside
    ObjectHandle antigravity_last_go;      // the field entered most recently
    bool disable_anti_gravity = false;     // set by the template of red bodies
    std::int32_t antigravity_direction = 0;

    // Scales the velocity by reducer when its length is above max, and the
    // angular velocity (rad/s) likewise, each on its own.
    void SetMaxVelocity(float max, float reducer);

    void fixed_update() override;
    void on_trigger_enter(GameObject& other) override;
    void on_trigger_exit(GameObject& other) override;
};

}  // namespace nal
