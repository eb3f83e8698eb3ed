#pragma once
// Pointer input for the interface, run first in every frame: presses on
// buttons of screen canvases (consumed, so world components ignore them),
// clicks on release, and scrolling lists (wheel and drags). The topmost
// element under the pointer wins: later canvases over earlier ones, later
// children over earlier ones, as they are drawn.
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/scene_system.h"

namespace nal {

class UiButton;
class Scene;
class ScrollList;

class UiSystem final : public SceneSystem {
  public:
    explicit UiSystem(Scene& scene) : scene_(scene) {}
    void on_input() override;

    // A press that moves farther than this (pixels) is a drag, not a click.
    static constexpr float kDragThreshold = 10.0f;

  private:
    struct Hit {
        ComponentHandle<UiButton> button;
        ComponentHandle<ScrollList> list;
        float list_pixels_per_unit = 1.0f;
    };
    Hit hit_test(const Vec2& screen) const;

    Scene& scene_;
    // Marks the button under the pointer as hovered, when the pointer moved.
    void track_hover(const Vec2& pointer);

    ComponentHandle<UiButton> pressed_;
    ComponentHandle<UiButton> hovered_;
    Vec2 hover_position_{-1.0f};
    ComponentHandle<ScrollList> dragging_;
    float drag_pixels_per_unit_ = 1.0f;
    Vec2 press_position_{0.0f};
    Vec2 last_position_{0.0f};
    bool moved_ = false;
};

}  // namespace nal
