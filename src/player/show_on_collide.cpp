#include "player/show_on_collide.h"

#include "engine/core/game_object.h"

namespace nal {

void ShowOnCollide::start() {
    show_marker(false);
}

void ShowOnCollide::on_trigger_enter(GameObject& /*other*/) {
    if (collisions++ == 0) show_marker(true);
}

void ShowOnCollide::on_trigger_exit(GameObject& /*other*/) {
    // An end without its begin (a contact that began before this component
    // started) must not drive the count below zero and hide a marker that a
    // body still inside should keep on.
    if (collisions == 0) return;
    if (--collisions == 0) show_marker(false);
}

void ShowOnCollide::show_marker(bool on) {
    if (GameObject* marker = game_object().find_child("ShowOnCollide")) marker->set_active(on);
}

}  // namespace nal
