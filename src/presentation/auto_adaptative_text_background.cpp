#include "presentation/auto_adaptative_text_background.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace nal {

void AutoAdaptativeTextBackground::late_update(double /*dt*/) {
    UiRect* panel = background.get();
    const Text* text = game_object().get_component<Text>();
    if (!panel || !text) return;
    if (text->text.empty()) {
        panel->set_size(Vec2(0.0f, 0.0f));
        return;
    }
    const Vec3& s = transform().local_scale();
    panel->set_size(
        Vec2(text->preferred_width() * s.x + kMarginX, text->preferred_height() * s.y + kMarginY));
    // Comment-style texts ("// ...") stand on the wall without a panel; the
    // image stays off even when the text changes later.
    if (text->text.front() == '/') {
        if (Image* image = panel->game_object().get_component<Image>()) image->set_enabled(false);
    }
}

}  // namespace nal
