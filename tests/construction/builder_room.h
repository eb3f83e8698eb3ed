#pragma once
// A bare scene for builder tests: the real room templates (level root,
// walls, slopes, texts) and plain stand-ins for the other families, each a
// copy named after its template. Devices carry a CircuitElement with a list
// of their own, the player a PlayerMover. No physics runs unless a test adds
// the world.

#include <memory>
#include <string>
#include <vector>

#include "construction/builder_room_stand_ins.h"
#include "construction/generate_level.h"
#include "content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/level_root.h"
#include "levels/level_abstract.h"
#include "player/player_mover.h"

namespace nal::test {

struct BuilderRoom {
    explicit BuilderRoom(std::uint64_t seed = 1) : scene("builder", Services{}, seed) {
        register_stand_ins(scene.templates());
        register_room_templates(scene.templates());
    }

    // Starts a level made of these two texts and returns its builder.
    GenerateLevel& start(const std::string& map, const std::string& legend, bool mirror = false,
                         float start_time = 0.0f) {
        level.level = map;
        level.specials_types = legend;
        builder = &start_level(scene, level, mirror, start_time, -1);
        return *builder;
    }
    void frame(double dt = 0.02) { scene.run_frame(dt); }
    GameObject& root() const { return builder->game_object(); }

    // Built copies (children of the root) named after a template, in build order.
    std::vector<GameObject*> built(const std::string& name) const {
        std::vector<GameObject*> found;
        for (const auto& child : root().children())
            if (child->name() == name && !child->destroy_requested()) found.push_back(child.get());
        return found;
    }
    GameObject& only(const std::string& name) const {
        const auto all = built(name);
        if (all.size() != 1)
            throw std::runtime_error("expected one \"" + name + "\", got " +
                                     std::to_string(all.size()));
        return *all.front();
    }

    Scene scene;
    LevelAbstract level{false};
    GenerateLevel* builder = nullptr;
};

}  // namespace nal::test
