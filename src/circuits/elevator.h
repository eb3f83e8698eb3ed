#pragma once
// The start and exit lifts. The start lift sinks 2 units with the player
// when it first runs, rises back at kSpeed and stops exactly where it was,
// then releases the player. The exit lift waits for the living player in its
// trigger (tagged "ExitTrigger"), then carries its parent (the exit's root)
// and the player upward without end, until the level is removed.
//
// Lamps: the child "Indicator" of the lift's object (start) or of its parent
// (exit) shows red while sunk, white once released, green while carrying.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nal {

class Elevator : public Component {
  public:
    static constexpr float kSpeed = 4.0f;  // units per second
    static constexpr float kSink = 2.0f;   // units

    bool is_exit = true;
    bool start_ok = false;
    float start_position = 0.0f;  // units still below rest, negative while rising
    bool elevate = false;
    ObjectHandle player;

    void start() override;
    void update(double dt) override;
    void on_trigger_enter(GameObject& other) override;

  private:
    float rest_height_ = 0.0f;  // world y of the start lift before it sank
};

}  // namespace nal
