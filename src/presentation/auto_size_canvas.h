#pragma once
// Fits an interface canvas to the screen's shape. The canvas keeps the
// height it was made with and takes the camera's aspect ratio each frame; on
// a screen narrower than 3:2 it is drawn at 75 % scale with 1/0.75 as many
// canvas units each way, so the same interface takes less room.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace nal {

class AutoSizeCanvas : public Component {
  public:
    ObjectHandle camera;    // set in the scene; the main camera is used instead
    Vec3 initScale{0.0f};   // the canvas's local scale when it became active
    float initSize = 0.0f;  // canvas height (canvas units) / scale, taken then
    float scale = 1.0f;     // 1, or 0.75 on narrow screens

    void start() override;
    void update(double dt) override;

    // The interface scale for a drawing surface: 0.75 when height x 1.5 >
    // width (strictly), else 1.
    static float scale_for(float width, float height);

    inline static constexpr float kNarrowScale = 0.75f;
};

}  // namespace nal
