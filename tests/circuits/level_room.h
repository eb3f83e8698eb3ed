#pragma once
// A catalogue level built for real: the game's templates, physics, pointer
// input, a main camera over the whole room, and a "Level" with Sound, with
// the level started on a fresh level root as the game starts it. Tests then
// press the screen as a player would.
#include <memory>
#include <string>

#include "construction/generate_level.h"
#include "content/templates.h"
#include "engine/camera/camera.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "game/level_registry.h"
#include "game/level_root.h"
#include "levels/level_abstract.h"
#include "player/player_mover.h"
#include "presentation/sound.h"

namespace nal::test {

struct LevelRoom {
    Input input;
    std::unique_ptr<Scene> scene_ptr;
    Scene& scene;
    Camera* camera = nullptr;
    LevelList levels = numbered_catalogue();
    GenerateLevel* builder = nullptr;

    explicit LevelRoom(int level_no, bool mirror = false)
        : scene_ptr(std::make_unique<Scene>("level", services(input), 11)), scene(*scene_ptr) {
        scene.add_system<PhysicsWorld>();
        register_game_templates(scene.templates());
        GameObject& level = scene.create_object("Level");
        install_sound(level);
        GameObject& cam = scene.create_object("MainCamera", &level);
        cam.set_tag("MainCamera");
        cam.transform().set_local_position(Vec3(0.0f, 0.0f, -10.0f));
        camera = &cam.add_component<Camera>();
        camera->pixel_size = PixelSize{1280, 720};
        camera->orthographic_size = 7.0f;
        builder = &start_level(scene, *levels.at(static_cast<std::size_t>(level_no)), mirror, 0.0f,
                               level_no);
    }

    static Services services(Input& input) {
        Services s;
        s.input = &input;
        return s;
    }

    GameObject& root() const { return builder->game_object(); }
    GameObject* player() const { return scene.find("Player"); }
    PlayerMover* mover() const {
        GameObject* p = player();
        return p ? p->get_component<PlayerMover>() : nullptr;
    }

    // Built copies (children of the root) named after their template, left to right.
    std::vector<GameObject*> built(const std::string& name) const {
        std::vector<GameObject*> found;
        for (const auto& child : root().children())
            if (child->name() == name && !child->destroy_requested()) found.push_back(child.get());
        std::stable_sort(found.begin(), found.end(), [](GameObject* a, GameObject* b) {
            return a->transform().position().x < b->transform().position().x;
        });
        return found;
    }

    // A press of the primary pointer on a world point, taken in the next frame.
    void press_at(const Vec2& world_point) {
        const Vec3 s = camera->world_to_screen(Vec3(world_point, 10.0f));
        input.queue_press(Vec2(s.x, s.y));
        input.queue_release(Vec2(s.x, s.y));
    }
    void frame(double dt = 0.02) {
        input.begin_frame();
        scene.run_frame(dt);
    }
    void frames(int n, double dt = 0.02) {
        for (int i = 0; i < n; ++i) frame(dt);
    }
};

}  // namespace nal::test
