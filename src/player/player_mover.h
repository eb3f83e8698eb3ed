#pragma once
// The player. Nobody steers it: a press on the screen pushes the body away
// from the pressed point, harder the farther away (clamped), with a little
// spin, and only while the body touches something or left a contact less
// than kReleaseDelay ago. It counts those contacts, dies in lava, on an
// active bullet or outside the play area, finishes in the exit trigger, and
// shows black while alive and red once dead.
//
// Units: world units, seconds; forces and torques are scaled by the body's
// mass so a push changes the velocity the same for any mass.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace nal {

// Scene objects of the touch-code label: an anchor placed at the pressed
// world point, and the label text under it.
inline constexpr const char* kTouchCodeEmpty = "TouchCodeEmpty";
inline constexpr const char* kTouchCodeText = "TouchCodeText";

class PlayerMover : public Component {
  public:
    static constexpr float kPushScale = 100.0f;  // force per unit of clamped offset, per kg
    static constexpr float kOffsetFactor = 2.0f;
    static constexpr float kOffsetClamp = 4.0f;
    static constexpr float kSpinScale = 200.0f;
    static constexpr float kReleaseDelay = 0.2f;     // seconds an ended contact still counts
    static constexpr float kPushCooldown = 0.2f;     // seconds
    static constexpr float kPlayAreaBound = 100.0f;  // world units on each axis, strict

    bool is_dead = false;
    bool did_start = false;
    bool did_finish = false;
    std::int32_t collisions = 0;
    ObjectHandle coloredElement;  // the visible part, set by the template
    bool can_move = true;
    float timeout = 0.0f;   // remaining release delay, seconds; 0: none pending
    float didclick = 0.0f;  // remaining push cooldown, seconds; may go below 0
    // For feedback only (the touch mark), never read by the game: how many
    // pushes were taken and the world point of the last one.
    std::int32_t pushes_taken = 0;
    Vec2 last_push_point{0.0f};

    // Force component for an offset d (world units, one axis) from the body
    // to the pressed point.
    float forceFromClick(float d) const;
    void Die();

    void update(double dt) override;
    void on_collision_enter(GameObject& other) override;
    void on_collision_exit(GameObject& other) override;
    void on_trigger_enter(GameObject& other) override;
    void on_trigger_exit(GameObject& other) override;

  private:
    void start_release();
    void push(const Vec2& pressed_world);
};

// A touched world coordinate as the player reads it: to a thousandth of a
// unit, rounded half away from zero (so -v reads as the negation of v).
float to_thousandths(float v);

// The label shown at a push of force (-fx, -fy): "<j(A" "deg, M);>" with A
// the angle from the vertical in whole degrees and M the force / 100.
std::string touch_code_text(float fx, float fy);

}  // namespace nal
