#pragma once
// A catalogue level built by the real builder with every template of the
// game, physics, pointer input and the following camera, played by a simple
// scripted hand: whenever the player rests on something, press beside and
// below it so that it hops toward the exit. Shared by the room tests and the
// frame-cost benchmark.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/geometric.hpp>

#include "construction/generate_level.h"
#include "content/player_scene.h"
#include "content/templates.h"
#include "engine/camera/camera.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "game/level_registry.h"
#include "game/level_root.h"
#include "levels/level_abstract.h"
#include "player/player_mover.h"

namespace nal::test {

struct HopPlan {
    Vec2 press{-1.0f, -1.0f};   // pressed point minus the player's centre, toward +x
    int pause_frames = 12;      // frames to wait after a push before the next
    float settle_speed = 0.5f;  // a push waits until the body is nearly still
};

// A route: stand on each x in turn (within `near` units) for its hold time,
// hopping there with pushes sized to the distance.
struct Waypoint {
    float x;
    double hold = 0.0;  // seconds to stand still there
    float lift = 1.0f;  // how far below the player to press: 1 leaves at 4 units/s up
};

class RoomRun {
  public:
    // start_time 0 is a first attempt; retries of most levels start the
    // level clock at 1000, where every timed element is there at once.
    RoomRun(std::int32_t level_number, bool mirror, float start_time = 0.0f, std::uint64_t seed = 1)
        : scene_("room", services(), seed) {
        scene_.add_system<PhysicsWorld>();
        register_game_templates(scene_.templates());
        GameObject& level_object = scene_.create_object("Level");
        GameObject& camera_object = scene_.create_object("MainCamera", &level_object);
        camera_object.set_tag("MainCamera");
        camera_object.transform().set_local_position(Vec3(0.0f, 0.0f, -10.0f));
        camera = &camera_object.add_component<Camera>();
        add_player_scene_objects(scene_);
        levels_ = numbered_catalogue();
        level_ = *levels_.at(static_cast<std::size_t>(level_number));
        builder =
            &start_level(scene_, level_, mirror, start_time, level_number, nullptr, &level_object);
    }

    Scene& scene() { return scene_; }
    GameObject* player() const { return builder->game_object().find_child("Player"); }
    PlayerMover* mover() const {
        GameObject* p = player();
        return p ? p->get_component<PlayerMover>() : nullptr;
    }

    // One frame of dt; presses when the plan says so. Returns whether it pressed.
    bool step(const HopPlan& plan, double dt = 1.0 / 60.0) {
        bool pressed = false;
        PlayerMover* m = mover();
        if (m && m->did_start && !m->did_finish && !m->is_dead && m->collisions >= 1 &&
            wait_ <= 0) {
            const RigidBody* body = player()->get_component<RigidBody>();
            if (body && std::fabs(body->velocity().y) < plan.settle_speed) {
                const Vec3 at = player()->transform().position();
                const float toward = exit_side(at.x);
                press_world(Vec2(at.x + toward * plan.press.x, at.y + plan.press.y));
                wait_ = plan.pause_frames;
                pressed = true;
            }
        }
        --wait_;
        input_.begin_frame();
        scene_.run_frame(dt);
        return pressed;
    }

    // One frame of dt, following the route; returns whether it pressed.
    // A press at (ox, -lift) from the centre leaves at 4 lift units/s up and
    // 4 |ox| across; on flat ground it lands 32 lift |ox| / g units away.
    bool follow(const std::vector<Waypoint>& route, double dt = 1.0 / 60.0) {
        bool pressed = false;
        PlayerMover* m = mover();
        if (m && m->did_start && !m->did_finish && !m->is_dead && route_index_ < route.size()) {
            const Waypoint& w = route[route_index_];
            const Vec3 at = player()->transform().position();
            const float dx = w.x - at.x;
            const RigidBody* body = player()->get_component<RigidBody>();
            const Vec3 v = body ? body->velocity() : Vec3(0.0f);
            const bool still = glm::length(v) < 0.6f;
            const bool touching = m->collisions >= 1 && wait_ <= 0;
            // Sliding past the mark or away from it: a flat press on the side
            // it moves to takes the speed out (4 units/s per unit of offset).
            const bool overshooting =
                std::fabs(v.x) > 0.5f && (std::fabs(dx) <= 0.3f || (v.x > 0.0f) != (dx > 0.0f));
            if (touching && overshooting && std::fabs(v.y) < 0.5f) {
                press_world(Vec2(at.x + v.x / 4.0f, at.y));
                wait_ = 6;
                pressed = true;
            } else if (std::fabs(dx) <= 0.3f) {
                if (m->collisions >= 1) held_ += dt;
                if (held_ >= w.hold) {
                    ++route_index_;
                    held_ = 0.0;
                }
            } else if (still && touching) {
                const float reach = std::fabs(dx) * 9.81f / (32.0f * w.lift);
                const float ox = std::clamp(reach, 0.08f, 2.0f) * (dx > 0.0f ? -1.0f : 1.0f);
                press_world(Vec2(at.x + ox, at.y - w.lift));
                wait_ = 10;
                pressed = true;
            }
        }
        --wait_;
        input_.begin_frame();
        scene_.run_frame(dt);
        return pressed;
    }
    std::size_t route_index() const { return route_index_; }

    Camera* camera = nullptr;
    GenerateLevel* builder = nullptr;

  private:
    void press_world(const Vec2& p) {
        const Vec3 s = camera->world_to_screen(Vec3(p, 10.0f));
        input_.queue_press(Vec2(s.x, s.y));
        input_.queue_release(Vec2(s.x, s.y));
    }
    Services services() {
        Services s;
        s.input = &input_;
        return s;
    }
    // +1 when the exit lies to the right of x, -1 when to the left.
    float exit_side(float x) const {
        GameObject* exit = builder->currentExit.get();
        if (!exit) return 1.0f;
        return exit->transform().position().x >= x ? 1.0f : -1.0f;
    }

    Input input_;
    Scene scene_;
    LevelList levels_;
    LevelAbstract level_{false};
    int wait_ = 0;
    std::size_t route_index_ = 0;
    double held_ = 0.0;
};

}  // namespace nal::test
