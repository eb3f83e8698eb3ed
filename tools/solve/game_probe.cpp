/*
 * Answers the solver's questions about a running game by finding objects in the scene by name and
 * reading their components, without stepping or changing the game. Questions about the player go
 * through the Game on the "Level" object; those about circuits, loose bodies and mirroring go
 * through the object named kLevelRootName. A failed lookup gives a neutral answer (an absent
 * probe, an empty list, 0, -1 or false), so callers may ask before the level is built. A
 * PlayerProbe is a plain copy, which push_possible and push_taken judge without the scene.
 */
#include "solve/game_probe.h"

#include "circuits/circuit_manager.h"
#include "construction/generate_level.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/rigid_body.h"
#include "game/game.h"
#include "game/level_root.h"
#include "player/bullet.h"
#include "player/player_mover.h"
#include "player/rigid_body_improved.h"

namespace nal::solve {

namespace {

Game* game_of(Scene& scene) {
    GameObject* level = scene.find("Level");
    return level ? level->get_component<Game>() : nullptr;
}

}  // namespace

PlayerProbe probe_player(Scene& scene) {
    PlayerProbe p;
    Game* game = game_of(scene);
    GameObject* body = game ? game->player.get() : nullptr;
    if (!body) return p;
    const PlayerMover* mover = body->get_component<PlayerMover>();
    if (!mover) return p;
    p.present = true;
    const Vec3 at = body->transform().position();
    p.x = at.x;
    p.y = at.y;
    if (const RigidBody* rb = body->get_component<RigidBody>()) {
        const Vec3 v = rb->velocity();
        p.vx = v.x;
        p.vy = v.y;
    }
    p.dead = mover->is_dead;
    p.finished = mover->did_finish;
    p.started = mover->did_start;
    p.can_move = mover->can_move;
    p.collisions = mover->collisions;
    p.timeout = mover->timeout;
    p.didclick = mover->didclick;
    return p;
}

bool push_possible(const PlayerProbe& p, float dt) {
    if (!p.present || p.dead || p.finished || !p.started || !p.can_move) return false;
    // Works on copies counted one frame ahead. A timeout that runs out in that frame uses up one
    // contact: with dt 0.02, timeout 0.01 and collisions 1, no contact is left and the answer is
    // false, while collisions 2 would give true.
    float timeout = p.timeout;
    int collisions = p.collisions;
    if (timeout > 0.0f) {
        timeout -= dt;
        if (timeout <= 0.0f) {
            timeout = 0.0f;
            collisions -= 1;
        }
    }
    const float didclick = p.didclick - dt;
    return (didclick <= 0.0f || timeout <= 0.0f) && collisions >= 1;
}

bool push_taken(const PlayerProbe& p) {
    // The equality is exact, so the probe must come from the frame of the press itself, before any
    // time is taken off the cooldown.
    return p.present && p.didclick == PlayerMover::kPushCooldown;
}

const std::vector<std::int32_t>& circuit_states(Scene& scene) {
    static const std::vector<std::int32_t> none;
    GameObject* root = scene.find(kLevelRootName);
    const CircuitManager* circuits = root ? root->get_component<CircuitManager>() : nullptr;
    return circuits ? circuits->circuit_states : none;
}

std::uint64_t circuit_hash(Scene& scene) {
    const std::vector<std::int32_t>& states = circuit_states(scene);
    if (states.empty()) return 0;
    // FNV-1a over the counts.
    std::uint64_t h = 1469598103934665603ull;
    for (std::int32_t v : states) {
        // The cast to 32 unsigned bits keeps a negative count from spreading its sign over the
        // upper half of the hash.
        h ^= static_cast<std::uint32_t>(v);
        h *= 1099511628211ull;
    }
    return h;
}

namespace {

void collect_bodies(const GameObject& object, std::vector<Cell>& out) {
    if (object.get_component<RigidBodyImproved>() && !object.get_component<PlayerMover>() &&
        !object.get_component<Bullet>()) {
        const Vec3 at = object.transform().position();
        out.push_back(cell_at(at.x, at.y));
    }
    // Children are visited even when their parent was skipped, and two bodies in one cell give two
    // entries.
    for (const auto& child : object.children()) collect_bodies(*child, out);
}

}  // namespace

std::vector<Cell> body_cells(Scene& scene) {
    std::vector<Cell> out;
    if (GameObject* root = scene.find(kLevelRootName)) collect_bodies(*root, out);
    return out;
}

std::int32_t playing_level(Scene& scene) {
    Game* game = game_of(scene);
    return game ? game->current_level : -1;
}

bool level_mirrored(Scene& scene) {
    GameObject* root = scene.find(kLevelRootName);
    const GenerateLevel* builder = root ? root->get_component<GenerateLevel>() : nullptr;
    return builder && builder->current_level_mirror;
}

}  // namespace nal::solve
