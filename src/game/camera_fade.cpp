#include "game/camera_fade.h"

#include <algorithm>

#include "common/scene_names.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/gui_pass.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_components.h"
#include "presentation/auto_size_canvas.h"
#include "presentation/setup_resolution.h"

namespace nal {

AnimationCurve CameraFade::default_fade_curve() {
    // The end keys are flat; the middle key bends the curve so the white
    // lingers a little before it clears.
    return AnimationCurve({
        CurveKey{0.0f, 1.0f, 0.0f, 0.0f},
        CurveKey{0.6f, 0.7f, -1.8f, -1.2f},
        CurveKey{1.0f, 0.0f, 0.0f, 0.0f},
    });
}

void CameraFade::start() {
    _time = 0.0f;
    _alpha = 1.0f;
    _done = false;
    _direction = true;
}

void CameraFade::FadeIn() {
    // A fade-in that has not advanced yet is left alone, so asking twice in
    // one frame does not matter.
    if (!_done && _time == 0.0f) return;
    _time = 0.0f;
    _alpha = 1.0f;
    _done = false;
    _direction = true;
}

void CameraFade::FadeOut() {
    if (!_done && _time == 1.0f) return;
    _alpha = 0.0f;
    _time = 1.0f;
    _done = false;
    _direction = false;
}

void CameraFade::on_gui(GuiPass& pass) {
    if (_done && _direction) return;  // clear: nothing to draw

    if (!_texture) _texture = std::make_shared<Texture>(1, 1);
    _texture->set_pixel(0, 0, Color{1.0f, 1.0f, 1.0f, _alpha});
    pass.draw_texture(ScreenRect{0.0f, 0.0f, static_cast<float>(pass.screen_width()),
                                 static_cast<float>(pass.screen_height())},
                      *_texture);
    if (_done) return;  // opaque: the white stays until the next fade-in

    const float dt = static_cast<float>(time().delta);
    if (_direction)
        _time += dt;
    else
        _time -= dt / 5.0f;
    _alpha = FadeCurve.evaluate(std::max(0.0f, _time));
    if (_direction ? _alpha <= 0.0f : _alpha >= 1.0f) _done = true;
}

namespace {

void fit_screen_canvases(GameObject& object) {
    if (const Canvas* canvas = object.get_component<Canvas>(); canvas && !canvas->world_space) {
        if (!object.get_component<AutoSizeCanvas>()) object.add_component<AutoSizeCanvas>();
        return;  // a canvas inside it draws as part of it
    }
    for (const auto& child : object.children()) fit_screen_canvases(*child);
}

}  // namespace

void add_fade_and_screen_fitting(GameObject& level) {
    if (GameObject* camera = level.find_child(kMainCameraName))
        if (!camera->get_component<CameraFade>()) camera->add_component<CameraFade>();
    if (!level.get_component<SetupResolution>()) level.add_component<SetupResolution>();
    fit_screen_canvases(level);
}

}  // namespace nal
