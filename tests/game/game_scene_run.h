#pragma once
// The real game scene on a bare Scene with a physics world and stored
// settings in a temporary folder, stepped at a fixed frame time. The play
// loop starts levels by itself; tests drive the player by its flags.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "construction/generate_level.h"
#include "content/game_scene.h"
#include "engine/core/scene.h"
#include "engine/device/display.h"
#include "engine/physics/physics_world.h"
#include "engine/render/gui_pass.h"
#include "engine/settings/settings_store.h"
#include "game/game.h"
#include "player/player_mover.h"
#include "support/temp_dir.h"

namespace nal::test {

class GameSceneRun : public ::testing::Test {
  protected:
    static constexpr double kDt = 0.02;  // seconds per frame
    TempDir dir;
    SettingsStore settings{dir.path()};
    HeadlessDisplay display;
    std::unique_ptr<Scene> scene;
    Game* game = nullptr;

    // Builds the scene; the first frame (start-up, then the loop) is the
    // caller's. A preset level is what --level gives.
    void open(std::optional<std::int32_t> preset = std::nullopt) {
        Services services;
        services.settings = &settings;
        services.display = &display;
        scene = std::make_unique<Scene>("Game", services);
        scene->add_system<PhysicsWorld>();
        build_game_scene(*scene);
        game = scene->find("Level")->get_component<Game>();
        if (preset) game->current_level = *preset;
    }

    // One frame as the engine runs it undrawn: the frame, then the drawing
    // pass that advances the fade.
    void frame() {
        scene->run_frame(kDt);
        GuiPass pass(display.render_size());
        run_gui_pass(*scene, pass);
    }

    // Runs frames until done() holds, at most max_frames; true if it held.
    bool run_until(const std::function<bool()>& done, int max_frames = 1500) {
        for (int i = 0; i < max_frames; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }

    // Until the attempt is being played and its player has been found.
    bool run_until_playing() {
        return run_until([this] { return game->inGame && game->player.get() != nullptr; });
    }

    GenerateLevel* builder() const {
        GameObject* root = game->circuit_manager_instance.get();
        return root != nullptr ? root->get_component<GenerateLevel>() : nullptr;
    }

    PlayerMover& mover() const {
        GameObject* p = game->player.get();
        EXPECT_NE(p, nullptr);
        return *p->get_component<PlayerMover>();
    }
};

}  // namespace nal::test
