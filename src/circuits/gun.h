#pragma once
// Gun turrets. While circuits[0] is active the barrel (the
// child "Gun") turns toward the player; with `active` and the player closer
// than kRange it fires a bullet along the barrel's actual direction whenever
// more than kFireInterval seconds of in-range time have passed. Its bullets
// are player/bullet.h's.
#include <string>

#include "circuits/circuit_element.h"
#include "engine/core/handle.h"

namespace nal {

class CircuitManager;

class Gun : public CircuitElement {
  public:
    static constexpr float kRange = 7.0f;         // units, strict
    static constexpr float kFireInterval = 0.1f;  // seconds, strict
    static constexpr float kMuzzle = 0.4f;        // units ahead of the barrel's centre
    static constexpr float kBulletDepth = -0.3f;  // bullets fly just in front of the play plane
    static constexpr float kShotAcceleration = 1000.0f;  // force per unit mass for one step

    CircuitManager* circuit_manager = nullptr;
    ObjectHandle circuit_manager_transform;  // the level root: parent of bullets
    ObjectHandle player;
    ObjectHandle gun;      // the barrel
    float smooth = 20.0f;  // per second
    bool active = true;
    float bullet_timeout = 0.0f;    // seconds since the last shot, while it may fire
    std::string bullet = "bullet";  // template name

    void start() override;
    void update(double dt) override;

  private:
    // r: the barrel angle as the level is written; x_sign -1 in a mirrored level.
    void fire(GameObject& barrel, float r, float x_sign);
};

}  // namespace nal
