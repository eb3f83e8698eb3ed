#include "circuits/elevator.h"

#include <algorithm>

#include "common/scene_names.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/render_components.h"
#include "player/player_mover.h"
#include "presentation/sound.h"

namespace nal {

namespace {

constexpr Color kSunkLamp{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kReleasedLamp{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kCarryingLamp{0.0f, 1.0f, 0.0f, 1.0f};

// The lamp is optional: a lift without a child "Indicator" shows nothing.
void colour_lamp(GameObject* holder, const Color& color) {
    if (!holder) return;
    GameObject* lamp = holder->find_child("Indicator");
    if (!lamp) return;
    if (auto* shape = lamp->get_component_in_children<ShapeRenderer>()) shape->set_color(color);
}

void move_by(GameObject& object, const Vec3& delta) {
    object.transform().set_position(object.transform().position() + delta);
}

}  // namespace

void Elevator::start() {
    GameObject* found = scene().find(kPlayerName);
    if (found) player = found->handle();
    if (!found || is_exit) return;
    // The start lift comes up from below with the player on it.
    const Vec3 down(0.0f, -kSink, 0.0f);
    rest_height_ = game_object().transform().position().y;
    move_by(game_object(), down);
    move_by(*found, down);
    start_position = -kSink;
    colour_lamp(&game_object(), kSunkLamp);
}

void Elevator::on_trigger_enter(GameObject& other) {
    if (other.tag() != kPlayerTag) return;
    const PlayerMover* mover = other.get_component<PlayerMover>();
    if (!mover || mover->is_dead) return;
    elevate = true;
    if (Sound* sound = Sound::find(scene())) sound->PlayEffect("level_passed", false);
}

void Elevator::update(double dt_seconds) {
    const float dt = static_cast<float>(dt_seconds);
    GameObject* lifted = player.get();
    if (!lifted) {
        if (GameObject* found = scene().find(kPlayerName)) player = found->handle();
        return;
    }
    if (elevate) {
        // The exit's root (this object's parent) goes up with the player
        // until the level is removed; there is no upper stop.
        const Vec3 up(0.0f, kSpeed * dt, 0.0f);
        if (GameObject* root = game_object().parent()) {
            move_by(*root, up);
            colour_lamp(root, kCarryingLamp);
        }
        move_by(*lifted, up);
    }
    if (start_ok) return;
    if (start_position < 0.0f) {
        if (is_exit) return;
        // The last step is shortened so the lift stops at rest; that step
        // lands on the rest height itself, so sums of float frame times leave
        // no drift.
        start_position += kSpeed * dt;
        const float over = std::max(0.0f, start_position);
        Vec3 up(0.0f, kSpeed * dt - over, 0.0f);
        if (start_position >= 0.0f) up.y = rest_height_ - game_object().transform().position().y;
        move_by(game_object(), up);
        move_by(*lifted, up);
        return;
    }
    if (is_exit) return;
    if (auto* mover = lifted->get_component<PlayerMover>()) mover->did_start = true;
    colour_lamp(&game_object(), kReleasedLamp);
    start_ok = true;
}

}  // namespace nal
