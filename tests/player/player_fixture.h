#pragma once
// A bare scene with physics, pointer input, a main camera and the real
// player, body, lift and zone templates: enough to play a small room by
// scripted presses without the game controller.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/templates.h"
#include "engine/audio/audio.h"
#include "engine/audio/resource_loader.h"
#include "engine/camera/camera.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/render_components.h"
#include "player/player_mover.h"
#include "player/rigid_body_improved.h"
#include "support/temp_dir.h"

namespace nal::test {

// Silent audio and an assets folder holding the (empty, never decoded)
// effect clips the lifts play, so a played effect shows as the channel's clip.
struct QuietAssets {
    TempDir folder;
    Audio audio{false};
    ResourceLoader loader{folder.path(), audio};
    QuietAssets() {
        const auto effects = folder.path() / "Sounds" / "Effects";
        std::filesystem::create_directories(effects);
        std::ofstream(effects / "level_passed.ogg") << "";
    }
};

class PlayerRoom : public ::testing::Test {
  protected:
    QuietAssets assets;
    Input input;
    Scene scene{"player", services()};
    PhysicsWorld& world = scene.add_system<PhysicsWorld>();
    GameObject& root = scene.create_object("CircuitManager");
    Camera* camera = nullptr;

    Services services() {
        Services s;
        s.input = &input;
        s.audio = &assets.audio;
        s.resources = &assets.loader;
        return s;
    }

    PlayerRoom() {
        register_player_templates(scene.templates());
        GameObject& cam = scene.create_object("MainCamera");
        cam.set_tag("MainCamera");
        cam.transform().set_local_position(Vec3(0.0f, 0.0f, -10.0f));
        camera = &cam.add_component<Camera>();
        // 64 pixels per unit: presses on whole and half units convert to
        // and from the screen exactly.
        camera->pixel_size = PixelSize{1024, 1024};
        camera->orthographic_size = 8.0f;
    }

    // A copy of a template under the level root, as the builder places it.
    GameObject& build(const std::string& name, const Vec3& at) {
        GameObject& o = scene.instantiate(name, at, kIdentityRotation, &root);
        return o;
    }
    GameObject& player(const Vec3& at) {
        GameObject& p = build("player", at);
        p.set_name("Player");
        return p;
    }
    // A static block of the given size centred at `at`.
    GameObject& wall(const Vec3& at, const Vec3& scale = Vec3(1.0f)) {
        GameObject& o = scene.create_object("wall", &root);
        o.transform().set_local_position(at);
        o.transform().set_local_scale(scale);
        o.add_component<BoxCollider>();
        return o;
    }

    static PlayerMover& mover(GameObject& p) { return *p.get_component<PlayerMover>(); }
    static RigidBody& body(GameObject& o) { return *o.get_component<RigidBody>(); }
    static Vec3 position(const GameObject& o) { return o.transform().position(); }

    // Queues a press of the primary pointer on a world point, for the next frame.
    void press_at(const Vec2& world_point) {
        const Vec3 s = camera->world_to_screen(Vec3(world_point, 10.0f));
        input.queue_press(Vec2(s.x, s.y));
        input.queue_release(Vec2(s.x, s.y));
    }
    void frame(double dt = kFixedStep) {
        input.begin_frame();
        scene.run_frame(dt);
    }
    void frames(int n, double dt = kFixedStep) {
        for (int i = 0; i < n; ++i) frame(dt);
    }
};

}  // namespace nal::test
