#pragma once
// Bouncers kick each body that enters them once, while their lamp (the
// Indicator on the same object) is lit: up, toward -x, down or toward +x by
// the quarter turns of the rotation. A body waiting on an unpowered bouncer
// is kicked when the lamp lights.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nal {

class Bouncer : public Component {
  public:
    static constexpr float kKick = 1000.0f;  // force per unit mass over one step

    float force = 1.0f;
    std::vector<ObjectHandle> currentCollisions;

    void update(double dt) override;
    void on_trigger_enter(GameObject& other) override;
    void on_trigger_exit(GameObject& other) override;
};

}  // namespace nal
