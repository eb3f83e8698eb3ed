#include "player/player_mover.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "common/scene_names.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/render_components.h"
#include "engine/ui/ui_components.h"
#include "player/bullet.h"

namespace nal {

namespace {

bool counts_as_zone(const GameObject& other) {
    return other.tag() == kWaterTag || other.tag() == kMultijumpTag;
}

// A spent bullet (parked after its first hit) only counts as a contact.
bool bullet_is_lethal(const GameObject& other) {
    const Bullet* bullet = other.get_component<Bullet>();
    return bullet && bullet->is_active;
}

}  // namespace

// The touched point is read to a thousandth of a unit (a pixel is about 15
// thousandths): a stored run, whose presses are world points written with
// three decimals, then gives the very push it recorded through any camera and
// screen size, and a mirrored press (x negated) the exact mirrored push,
// although the trip through screen pixels and back is off by about 1e-6.
float to_thousandths(float v) {
    return std::round(v * 1000.0f) / 1000.0f;
}

float PlayerMover::forceFromClick(float d) const {
    const RigidBody* body = game_object().get_component<RigidBody>();
    const float m = body ? body->mass() : 1.0f;
    const float offset = kOffsetFactor * d;
    const float sign = offset >= 0.0f ? 1.0f : -1.0f;
    return sign * std::min(std::fabs(offset), kOffsetClamp) * kPushScale * m;
}

void PlayerMover::Die() {
    is_dead = true;
    if (GameObject* element = coloredElement.get())
        if (auto* shape = element->get_component<ShapeRenderer>()) shape->set_color(kRed);
}

void PlayerMover::start_release() {
    // One release pending at a time: a newer one completes the older at once.
    if (timeout > 0.0f) collisions -= 1;
    timeout = kReleaseDelay;
}

void PlayerMover::update(double dt_seconds) {
    const float dt = static_cast<float>(dt_seconds);
    if (timeout > 0.0f) {
        timeout -= dt;
        if (timeout <= 0.0f) {
            timeout = 0.0f;
            collisions -= 1;
        }
    }
    if (didclick > 0.0f) didclick -= dt;

    // The cooldown only matters while a release is pending: on steady ground
    // presses are taken as fast as they come.
    const Input* input = scene().services().input;
    const bool pressed = input && input->primary_pressed() && !input->press_consumed();
    if ((didclick <= 0.0f || timeout <= 0.0f) && pressed && can_move && collisions >= 1 &&
        !is_dead && !did_finish && did_start) {
        if (const Camera* camera = Camera::main(scene())) {
            // A side view: the depth of the conversion does not change x and y.
            const Vec2 screen = input->primary_press_position();
            const float depth = transform().position().z - camera->transform().position().z;
            const Vec3 world = camera->screen_to_world(Vec3(screen, depth));
            push(Vec2(to_thousandths(world.x), to_thousandths(world.y)));
        }
    }

    const Vec3 p = transform().position();
    if (p.y > kPlayAreaBound || p.y < -kPlayAreaBound || p.x > kPlayAreaBound ||
        p.x < -kPlayAreaBound)
        is_dead = true;
    if (GameObject* element = coloredElement.get())
        if (auto* shape = element->get_component<ShapeRenderer>())
            shape->set_color(is_dead ? kRed : kBlack);
}

void PlayerMover::push(const Vec2& pressed) {
    didclick = kPushCooldown;
    ++pushes_taken;
    last_push_point = pressed;
    const Vec3 at = transform().position();
    const float fx = forceFromClick(pressed.x - at.x);
    const float fy = forceFromClick(pressed.y - at.y);

    RigidBody* body = game_object().get_component<RigidBody>();
    if (body) {
        // Plain force-mode force and torque: they act over the next physics
        // step only, away from the pressed point.
        body->add_force(Vec3(-fx, -fy, 0.0f));
        if (fx != 0.0f && fy != 0.0f) {
            constexpr float kQuarter = std::numbers::pi_v<float> / 2.0f;
            constexpr float kEighth = std::numbers::pi_v<float> / 4.0f;
            const float a = std::fabs(std::atan(fy / fx));
            const float r = std::fmod(a, kQuarter);
            // 0 for a straight push, 1/16 at 45 degrees.
            const float e = (kEighth - std::fabs(kEighth - r)) / std::numbers::pi_v<float> * 0.25f;
            const bool opposite = (fx > 0.0f) != (fy > 0.0f);
            const float torque = kSpinScale * e * body->mass();
            body->add_torque(Vec3(0.0f, 0.0f, opposite ? torque : -torque));
        }
    }

    if (GameObject* anchor = scene().find(kTouchCodeEmpty)) {
        const float depth = anchor->transform().local_position().z;
        anchor->transform().set_local_position(Vec3(pressed.x, pressed.y, depth));
    }
    if (GameObject* label = scene().find(kTouchCodeText))
        if (auto* text = label->get_component<Text>()) {
            text->set_enabled(true);
            text->set_text(touch_code_text(fx, fy));
        }
}

std::string touch_code_text(float fx, float fy) {
    // The angle is measured from the vertical, in double precision, with the
    // label's own rounding of pi; a horizontal push reads 0 as well.
    const double q = fy == 0.0f ? 0.0 : static_cast<double>(fx) / static_cast<double>(fy);
    const auto angle = static_cast<std::int64_t>(std::atan(q) / 3.1415 * 180.0);
    const double length = std::sqrt(static_cast<double>(fx) * fx + static_cast<double>(fy) * fy);
    const auto magnitude = static_cast<std::int64_t>(length / 100.0);
    return "<j(" + std::to_string(angle) + "deg, " + std::to_string(magnitude) + ");>";
}

void PlayerMover::on_collision_enter(GameObject& other) {
    if (other.tag() == kBulletTag && bullet_is_lethal(other)) Die();
    collisions += 1;
}

void PlayerMover::on_collision_exit(GameObject& /*other*/) {
    start_release();
}

void PlayerMover::on_trigger_enter(GameObject& other) {
    if (other.tag() == kLavaTag) Die();
    if (other.tag() == kExitTriggerTag) did_finish = true;
    if (counts_as_zone(other)) collisions += 1;
}

void PlayerMover::on_trigger_exit(GameObject& other) {
    if (counts_as_zone(other)) start_release();
}

}  // namespace nal
