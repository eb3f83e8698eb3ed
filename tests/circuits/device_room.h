#pragma once
// A level root with its circuit manager in a scene with physics, the device
// templates, and a "Level" whose Sound plays real (empty, never decoded)
// effect files, so tests can see which effect a device asked for.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "circuits/circuit_element.h"
#include "circuits/circuit_manager.h"
#include "content/templates.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/resource_loader.h"
#include "engine/core/scene.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "presentation/sound.h"
#include "support/temp_dir.h"

namespace nal::test {

inline std::shared_ptr<CircuitList> circuit_list(std::vector<std::int32_t> v) {
    return std::make_shared<std::vector<std::int32_t>>(std::move(v));
}

struct DeviceRoom {
    TempDir assets;
    Audio audio{false};
    ResourceLoader loader{assets.path(), audio};
    std::unique_ptr<Scene> scene_ptr;
    Scene& scene;
    Sound* sound = nullptr;
    GameObject* root = nullptr;
    CircuitManager* manager = nullptr;

    DeviceRoom() : scene_ptr(make_scene()), scene(*scene_ptr) {
        scene.add_system<PhysicsWorld>();
        register_game_templates(scene.templates());
        sound = &install_sound(scene.create_object("Level"));
        root = &scene.create_object("CircuitManager");
        manager = &root->add_component<CircuitManager>();
        scene.run_frame(0.0);  // the root's first active frame
    }

    std::unique_ptr<Scene> make_scene() {
        const char* effects[] = {"button_on", "button_off", "circuit_0",   "circuit_1",
                                 "circuit_2", "circuit_3",  "circuit_4",   "circuit_5",
                                 "circuit_6", "circuit_7",  "level_passed"};
        std::filesystem::create_directories(assets.path() / "Sounds/Effects");
        for (const char* e : effects)
            std::ofstream(assets.path() / "Sounds/Effects" / (std::string(e) + ".ogg")) << "";
        Services services;
        services.resources = &loader;
        services.audio = &audio;
        return std::make_unique<Scene>("devices", services, 7);
    }

    // A copy of a template under the level root, with the given circuits
    // handed to its circuit element, as the builder makes it.
    GameObject& build(const std::string& name, Vec3 position,
                      std::vector<std::int32_t> circuits = {}, float quarter_turns = 0.0f,
                      bool flip = false) {
        GameObject& o =
            scene.instantiate(name, position, rotation_z_degrees(90.0f * quarter_turns), root);
        if (flip) {
            Vec3 s = o.transform().local_scale();
            o.transform().set_local_scale(Vec3(-s.x, s.y, s.z));
        }
        if (!circuits.empty()) {
            if (auto* element = o.get_component<CircuitElement>())
                element->SetCircuits(circuit_list(std::move(circuits)));
        }
        return o;
    }

    // A dynamic unit cube (or sphere) body with a tag.
    GameObject& body(const std::string& name, Vec3 position, const std::string& tag = "Untagged",
                     bool sphere = false, float size = 0.8f) {
        GameObject& o = scene.create_object(name, root);
        o.set_tag(tag);
        o.transform().set_position(position);
        o.add_component<RigidBody>();
        if (sphere)
            o.add_component<SphereCollider>().set_radius(size * 0.5f);
        else
            o.add_component<BoxCollider>().set_size(Vec3(size));
        return o;
    }

    void frames(int n, double dt = 0.02) {
        for (int i = 0; i < n; ++i) scene.run_frame(dt);
    }

    // The effect the circuits channel was last given since the last call
    // ("" when none), so each frame's sound can be read on its own.
    std::string take_circuit_sound() {
        AudioSource* channel = sound->circuits_effect.get();
        if (!channel || !channel->clip) return "";
        std::string name = channel->clip->name();
        channel->set_clip(nullptr);
        const std::string prefix = "Sounds/Effects/";
        return name.rfind(prefix, 0) == 0 ? name.substr(prefix.size()) : name;
    }
};

}  // namespace nal::test
