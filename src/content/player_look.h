#pragma once
// Sizes, masses and colours of the player, the movable bodies and the lifts.
// Units: scene units (one grid cell), kg, RGBA from 0 to 1.
//
// A push changes the player's velocity by up to 8 units/s per axis (force
// 400 m over one 0.02 s step), about 3.2 units of rise straight up: enough to
// climb the two-cell steps and doorways of the rooms, not enough to clear a
// room in one go. The player is a little smaller than a cell so it drops
// into one-cell gaps and shafts without catching on both sides.
#include "engine/core/color.h"
#include "engine/core/math.h"

namespace nal::player_look {

inline constexpr float kSize = 0.8f;  // edge of the player cube
inline constexpr float kMass = 1.0f;
inline constexpr float kFriction = 1.0f;    // multiplied by the other side's (walls 0.6)
inline constexpr float kBounciness = 0.0f;  // lands dead, so a push starts from rest

inline constexpr float kCubeSize = 0.9f;    // movable cubes: weights for plates
inline constexpr float kSphereSize = 0.9f;  // diameter
inline constexpr float kBodyMass = 1.0f;
inline constexpr float kBodyFriction = 0.6f;

inline constexpr Color kBlueBody{0.22f, 0.45f, 0.85f, 1.0f};
inline constexpr Color kRedBody{0.85f, 0.22f, 0.2f, 1.0f};

// Lift platforms fill their own cell and the next one toward +x.
inline const Vec3 kLiftSize{2.0f, 1.0f, 1.0f};
inline const Vec3 kLiftCenter{0.5f, 0.0f, 0.0f};
inline constexpr Color kLift{0.86f, 0.87f, 0.89f, 1.0f};
// The lamp: a square on the platform's face, in front of the play plane.
inline const Vec3 kLampPosition{0.5f, 0.0f, -0.55f};
inline const Vec3 kLampSize{0.4f, 0.3f, 0.05f};
// The exit's trigger: the cell row above the platform, a hair narrower than
// the two cells so that a player on the neighbouring floor is not taken.
inline const Vec3 kExitTriggerSize{1.9f, 1.0f, 1.0f};
inline const Vec3 kExitTriggerCenter{0.5f, 1.0f, 0.0f};

}  // namespace nal::player_look
