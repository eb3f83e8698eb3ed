#pragma once
// A gun's bullet, as every body it hits sees it: a short-lived shot that
// kills the player on its first hit only. The gun that fires it lives with
// the devices (circuits/gun.h); the player needs only this.
#include "engine/core/component.h"

namespace nal {

class GameObject;

// A fired bullet. It lives at most kLifetime seconds; its first collision
// parks it out of the room with gravity on, and from the next physics step
// it no longer kills.
class Bullet : public Component {
  public:
    static constexpr float kLifetime = 1.0f;
    static constexpr float kSpentMass = 0.5f;

    float timeout = 0.0f;  // age, seconds
    bool is_active = true;
    float will_be_innactive = 10.0f;  // countdown, runs only in [0, 1)

    void fixed_update() override;
    void on_collision_enter(GameObject& other) override;
};

// Moves an object out of the room: local (1000, 1000, 1000) under the level
// root (its parent), x -1000 in a mirrored level, which ends all its contacts.
void park(GameObject& object);

}  // namespace nal
