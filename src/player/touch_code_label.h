#pragma once
// Keeps the touch-code label's background as large as its text (plus a
// margin), so the play loop can read the label's extent off the background
// when it draws the line from the label to the player.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace nal {

class Text;
class UiRect;

class TouchCodeLabel : public Component {
  public:
    ComponentHandle<Text> text;
    ComponentHandle<UiRect> background;
    Vec2 margin{12.0f, 6.0f};  // canvas units on each side

    void late_update(double dt) override;

  private:
    std::string fitted_;
    bool fitted_once_ = false;
};

}  // namespace nal
