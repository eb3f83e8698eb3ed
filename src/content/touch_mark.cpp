/*
 * Turns a change in the player's push counter into a timed mark. update ages the mark and compares
 * the counter with the last seen value, copying the push point at a change; on_gui draws four bars
 * around that point, sized and faded by age. A negative age_ means there is no mark.
 */
#include "content/touch_mark.h"

#include <algorithm>

#include "common/scene_names.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/gui_pass.h"
#include "game/game.h"
#include "player/player_mover.h"

namespace nal {

namespace {
// Sizes in pixels of a 720-pixel-high screen, scaled with the screen.
constexpr float kStartSize = 14.0f;
constexpr float kEndSize = 46.0f;
constexpr float kThickness = 3.0f;
constexpr Color kMark{0.15f, 0.17f, 0.22f, 0.85f};
}  // namespace

void TouchMark::update(double dt) {
    // Aged before the early returns below, so a mark still runs out after its player is gone.
    if (age_ >= 0.0) {
        age_ += dt;
        if (age_ > kSeconds) age_ = -1.0;
    }
    GameObject* level = scene().find(kLevelName);
    const Game* game = level != nullptr ? level->get_component<Game>() : nullptr;
    GameObject* player = game != nullptr ? game->player.get() : nullptr;
    const PlayerMover* mover = player != nullptr ? player->get_component<PlayerMover>() : nullptr;
    if (mover == nullptr) return;
    if (player != seen_player_) {
        // A new attempt's player: its count starts afresh.
        seen_player_ = player;
        seen_pushes_ = mover->pushes_taken;
        return;
    }
    if (mover->pushes_taken != seen_pushes_) {
        seen_pushes_ = mover->pushes_taken;
        point_ = mover->last_push_point;
        age_ = 0.0;
    }
}

void TouchMark::on_gui(GuiPass& pass) {
    if (age_ < 0.0 || !pass.drawing()) return;
    const Camera* camera = Camera::main(scene());
    if (camera == nullptr) return;
    const Vec3 at = camera->world_to_screen(Vec3(point_, 0.0f));
    // Halfway, at 0.175 seconds, t is 0.5: the ring is 30 pixels wide on a 720-pixel-high screen
    // and its alpha is half of 0.85.
    const float t = static_cast<float>(std::clamp(age_ / kSeconds, 0.0, 1.0));
    const float scale = static_cast<float>(pass.screen_height()) / 720.0f;
    const float size = (kStartSize + (kEndSize - kStartSize) * t) * scale;
    const float w = kThickness * scale;
    Color color = kMark;
    color.a *= 1.0f - t;
    const float x0 = at.x - size * 0.5f;
    const float y0 = at.y - size * 0.5f;
    pass.draw_rect({x0, y0, size, w}, color);
    pass.draw_rect({x0, y0 + size - w, size, w}, color);
    // The side bars leave out the corners, which the top and bottom bars already cover; drawn
    // twice, a translucent colour would look denser there.
    pass.draw_rect({x0, y0 + w, w, size - 2.0f * w}, color);
    pass.draw_rect({x0 + size - w, y0 + w, w, size - 2.0f * w}, color);
}

}  // namespace nal
