#include "content/hud_objects.h"

#include "content/screen_canvas.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_components.h"
#include "presentation/auto_size_canvas.h"

namespace nal {
namespace {

// Canvas units: the canvas is 720 high whatever the screen, and its width
// follows the screen's shape, so the labels sit at the top centre, where
// every aspect ratio shows them.
constexpr float kCanvasHeight = kScreenCanvasHeight;
constexpr float kTopMargin = 14.0f;
constexpr float kLineWidth = 900.0f;
constexpr float kChapterFont = 26.0f;
constexpr float kLevelFont = 20.0f;
constexpr Color kLabelColor{0.25f, 0.27f, 0.3f, 1.0f};

Text& add_label(Scene& scene, GameObject& canvas, const char* name, float top, float font) {
    GameObject& object = scene.create_object(name, &canvas);
    object.transform().set_local_position(Vec3(0.0f, top, 0.0f));
    auto& text = object.add_component<Text>();
    text.rect().pivot = Vec2(0.5f, 1.0f);
    text.rect().set_size(Vec2(kLineWidth, font * 1.4f));
    text.font_size = font;
    text.color = kLabelColor;
    text.h_align = Text::HAlign::center;
    text.wrap = false;
    return text;
}

}  // namespace

GameObject& add_hud_texts(GameObject& level) {
    Scene& scene = level.scene();
    GameObject& canvas_object = make_screen_canvas(level, "HudCanvas", 10);
    const float top = kCanvasHeight * 0.5f - kTopMargin;
    add_label(scene, canvas_object, "ChapterText", top, kChapterFont);
    add_label(scene, canvas_object, "LevelText", top - kChapterFont * 1.5f, kLevelFont);
    return canvas_object;
}

}  // namespace nal
