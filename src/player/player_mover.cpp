#include "player/player_mover.h"

namespace nal {

float PlayerMover::forceFromClick(float) const { return 0.0f; }
void PlayerMover::Die() { is_dead = true; }
void PlayerMover::update(double) {}
void PlayerMover::on_collision_enter(GameObject&) {}
void PlayerMover::on_collision_exit(GameObject&) {}
void PlayerMover::on_trigger_enter(GameObject&) {}
void PlayerMover::on_trigger_exit(GameObject&) {}
void PlayerMover::start_release() {}
void PlayerMover::push(const Vec2&) {}

}  // namespace nal
