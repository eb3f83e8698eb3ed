// The player, the movable bodies, the start and exit lifts and the invisible
// exit. One grid cell is one unit; each piece is anchored at its cell's
// centre on the play plane (z = 0). The lifts are two cells wide and reach
// toward +x, so a flipped copy (negative x scale) reaches into the cell on
// the other side.
#include <string>

#include "circuits/elevator.h"
#include "common/scene_names.h"
#include "content/player_look.h"
#include "content/templates.h"
#include "content/zone_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/scene.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/render_components.h"
#include "player/player_mover.h"
#include "player/rigid_body_improved.h"

namespace nal {

namespace {

// Low thresholds: a slowly rolling sphere or the player resting on a lift
// never freezes in place.
constexpr float kSleepSpeed = 0.005f;

void add_shape(GameObject& o, ShapeRenderer::Shape shape, const Vec3& size, const Color& color,
               const Vec3& center = Vec3(0.0f)) {
    auto& r = o.add_component<ShapeRenderer>();
    r.shape = shape;
    r.size = size;
    r.center = center;
    r.color = color;
    r.outline = true;
}

void make_body(GameObject& o, float mass, float friction, float bounciness, bool sphere,
               float size) {
    auto& body = o.add_component<RigidBody>();
    body.set_mass(mass);
    body.set_sleep_thresholds(kSleepSpeed, kSleepSpeed);
    if (sphere) {
        auto& c = o.add_component<SphereCollider>();
        c.set_radius(size / 2.0f);
        c.set_friction(friction);
        c.set_bounciness(bounciness);
    } else {
        auto& c = o.add_component<BoxCollider>();
        c.set_size(Vec3(size, size, 1.0f));
        c.set_friction(friction);
        c.set_bounciness(bounciness);
    }
}

void build_player(GameObject& root) {
    root.set_tag(kPlayerTag);
    make_body(root, player_look::kMass, player_look::kFriction, player_look::kBounciness, false,
              player_look::kSize);
    root.add_component<RigidBodyImproved>();
    auto& mover = root.add_component<PlayerMover>();
    // The visible cube is a child so that its colour can show the state.
    GameObject& cube = root.scene().create_object("Cube", &root);
    add_shape(cube, ShapeRenderer::Shape::box, Vec3(player_look::kSize, player_look::kSize, 1.0f),
              kBlack);
    mover.coloredElement = cube.handle();
}

// Blue bodies follow gravity fields; red ones ignore them.
ObjectTemplate body_template(std::string name, bool sphere, bool red) {
    return {
        std::move(name), [sphere, red](GameObject& root) {
            const float size = sphere ? player_look::kSphereSize : player_look::kCubeSize;
            make_body(root, player_look::kBodyMass, player_look::kBodyFriction, 0.0f, sphere, size);
            root.add_component<RigidBodyImproved>().disable_anti_gravity = red;
            add_shape(root, sphere ? ShapeRenderer::Shape::sphere : ShapeRenderer::Shape::box,
                      Vec3(size, size, 1.0f), red ? player_look::kRedBody : player_look::kBlueBody);
        }};
}

// The lift's platform: a solid block two cells wide, the lamp on its face.
void add_platform(GameObject& root) {
    auto& floor = root.add_component<BoxCollider>();
    floor.set_size(player_look::kLiftSize);
    floor.set_center(player_look::kLiftCenter);
    add_shape(root, ShapeRenderer::Shape::box, player_look::kLiftSize, player_look::kLift,
              player_look::kLiftCenter);
    GameObject& lamp = root.scene().create_object("Indicator", &root);
    lamp.transform().set_local_position(player_look::kLampPosition);
    add_shape(lamp, ShapeRenderer::Shape::box, player_look::kLampSize, kWhite);
}

void build_start(GameObject& root) {
    add_platform(root);
    root.add_component<Elevator>().is_exit = false;
}

// The exit's root is the lift; its child "Lift" holds the trigger above the
// platform and the component that carries the root away.
void build_exit(GameObject& root) {
    add_platform(root);
    GameObject& lift = root.scene().create_object("Lift", &root);
    lift.set_tag(kExitTriggerTag);
    auto& trigger = lift.add_component<BoxCollider>();
    trigger.set_trigger(true);
    trigger.set_size(player_look::kExitTriggerSize);
    trigger.set_center(player_look::kExitTriggerCenter);
    lift.add_component<Elevator>().is_exit = true;
}

// One cell that finishes the level, drawn as nothing.
void build_invisible_exit(GameObject& root) {
    root.set_tag(kExitTriggerTag);
    auto& trigger = root.add_component<BoxCollider>();
    trigger.set_trigger(true);
}

}  // namespace

void register_player_templates(TemplateTable& table) {
    table.add({"player", build_player});
    table.add(body_template("moveable", false, false));
    table.add(body_template("moveable_sphere", true, false));
    table.add(body_template("red_moveable", false, true));
    table.add(body_template("red_moveable_sphere", true, true));
    table.add({"start", build_start});
    table.add({"exit", build_exit});
    table.add({"invisible_exit", build_invisible_exit});
    register_zone_templates(table);
}

}  // namespace nal
