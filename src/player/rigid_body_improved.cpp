#include "player/rigid_body_improved.h"

namespace nal {

void RigidBodyImproved::SetMaxVelocity(float, float) {}
void RigidBodyImproved::fixed_update() {}
void RigidBodyImproved::on_trigger_enter(GameObject&) {}
void RigidBodyImproved::on_trigger_exit(GameObject&) {}

}  // namespace nal
