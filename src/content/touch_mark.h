#pragma once
// A short mark where a press pushed the player: a square ring that widens
// and fades out over a third of a second, drawn over the room. Presses that
// push nothing (in the air, on a control) leave no mark.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace nal {

class TouchMark : public Component {
  public:
    static constexpr double kSeconds = 0.35;

    void update(double dt) override;
    void on_gui(GuiPass& pass) override;

    // Seconds the current mark has shown, or a negative value for none.
    double age() const { return age_; }
    Vec2 point() const { return point_; }

  private:
    std::int32_t seen_pushes_ = 0;
    const void* seen_player_ = nullptr;
    Vec2 point_{0.0f};  // world units
    double age_ = -1.0;
};

}  // namespace nal
