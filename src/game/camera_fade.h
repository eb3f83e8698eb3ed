#pragma once
// The full-screen white layer that hides every change of scene content: a
// component of "MainCamera". Its opacity follows FadeCurve over _time; the
// play loop reads _done to know when a fade has finished.
//
// States (_done, _direction): fading in (false, true), clear (true, true),
// fading out (false, false), opaque (true, false). A scene load starts
// fading in from opaque white.
//
// The fade advances in the immediate-mode drawing pass, by the frame time
// (seconds): a fade-in runs over 1 s (time 0 -> 1), a fade-out over 5 s (time
// 1 -> 0 at a fifth of the rate). The pass runs every frame, drawn or not,
// so headless runs fade exactly as windowed ones.
#include <memory>

#include "engine/core/animation_curve.h"
#include "engine/core/component.h"

namespace nal {

class GameObject;
class Texture;

class CameraFade : public Component {
  public:
    AnimationCurve FadeCurve = default_fade_curve();  // opacity (0..1) over _time
    float _alpha = 1.0f;                              // current opacity
    std::shared_ptr<Texture> _texture;  // the overlay's one pixel, made at the first draw
    bool _done = true;                  // the last fade has finished
    bool _direction = false;            // true: fade-in (opaque to clear)
    float _time = 0.0f;                 // position on FadeCurve

    // Every scene load begins with a fade-in from opaque white.
    void start() override;
    // Starts a fade-in from opaque, unless one is at its very start already.
    void FadeIn();
    // Starts a fade-out from clear, unless one is at its very start already.
    void FadeOut();
    void on_gui(GuiPass& pass) override;

    // Keys (0, 1), (0.6, 0.7, in -1.8, out -1.2), (1, 0).
    static AnimationCurve default_fade_curve();
};

// The game scene's share of this: the overlay on the controller's child
// "MainCamera", SetupResolution on "Level", and AutoSizeCanvas on every
// screen canvas under "Level" that has none yet.
void add_fade_and_screen_fitting(GameObject& level);

}  // namespace nal
