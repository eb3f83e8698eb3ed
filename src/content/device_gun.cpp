// The gun turret and its bullet.
#include "circuits/gun.h"
#include "circuits/indicators.h"
#include "common/scene_names.h"
#include "content/device_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/scene.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "player/bullet.h"

namespace nal {

namespace {

// The turret is small enough that a bullet leaving the muzzle (0.4 from its
// centre) never starts inside it.
constexpr float kTurretRadius = 0.25f;
constexpr float kBulletRadius = 0.08f;
constexpr float kBulletMass = 0.1f;

void build_gun(GameObject& root) {
    Gun& gun = root.add_component<Gun>();
    gun.active = true;
    gun.smooth = 20.0f;
    gun.bullet = "bullet";
    root.add_component<SphereCollider>().set_radius(kTurretRadius);
    auto& base = root.add_component<ShapeRenderer>();
    base.shape = ShapeRenderer::Shape::sphere;
    base.size = Vec3(2.0f * kTurretRadius);
    base.color = device_look::kMetal;
    base.outline = true;
    // The barrel turns about the turret's centre; it draws from there to
    // the muzzle.
    GameObject& barrel = add_shape(root, "Gun", Vec3(0.0f, 0.0f, -0.01f), Vec3(0.42f, 0.14f, 1.0f),
                                   device_look::kMetal, true);
    barrel.get_component<ShapeRenderer>()->center = Vec3(0.21f, 0.0f, 0.0f);
    add_circuit_lamp(root, 0, Vec3(0.0f, 0.0f, -0.02f), Vec3(0.16f, 0.16f, 1.0f))
        .get_component<ShapeRenderer>()
        ->shape = ShapeRenderer::Shape::sphere;
}

void build_bullet(GameObject& root) {
    root.set_tag(kBulletTag);
    root.add_component<Bullet>();
    RigidBody& body = root.add_component<RigidBody>();
    body.set_mass(kBulletMass);
    body.set_use_gravity(false);  // flies straight until it hits something
    root.add_component<SphereCollider>().set_radius(kBulletRadius);
    auto& look = root.add_component<ShapeRenderer>();
    look.shape = ShapeRenderer::Shape::sphere;
    look.size = Vec3(2.0f * kBulletRadius);
    look.color = Color{0.1f, 0.1f, 0.12f, 1.0f};
}

}  // namespace

void register_gun_templates(TemplateTable& table) {
    table.add({"mini_gun", build_gun});
    table.add({"bullet", build_bullet});
}

}  // namespace nal
