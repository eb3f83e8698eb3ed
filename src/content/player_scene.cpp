#include "content/player_scene.h"

#include "common/scene_names.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_components.h"
#include "player/follow_cube.h"
#include "player/player_mover.h"
#include "player/touch_code_label.h"

namespace nal {

namespace {

// The label floats just in front of the play plane, at 100 canvas units per
// world unit, so its 40-unit font is 0.4 units tall.
constexpr float kLabelDepth = -1.0f;
constexpr float kCanvasScale = 0.01f;
constexpr Color kLabelInk{0.1f, 0.1f, 0.12f, 1.0f};
constexpr Color kLabelPaper{1.0f, 1.0f, 1.0f, 0.85f};

}  // namespace

void add_player_scene_objects(Scene& scene) {
    GameObject* level = scene.find(kLevelName);
    if (GameObject* camera = scene.find(kMainCameraName))
        if (!camera->get_component<FollowCube>()) camera->add_component<FollowCube>();

    // The anchor is the label's left edge at mid-height, placed at the
    // pressed point by each push.
    GameObject& anchor = scene.create_object(kTouchCodeEmpty, level);
    anchor.transform().set_local_position(Vec3(0.0f, 0.0f, kLabelDepth));

    GameObject& canvas_object = scene.create_object("TouchCodeTextCanvas", &anchor);
    canvas_object.transform().set_local_scale(Vec3(kCanvasScale, kCanvasScale, 1.0f));
    auto& canvas = canvas_object.add_component<Canvas>();
    canvas.world_space = true;

    GameObject& bg = scene.create_object("TouchCodeTextBg", &canvas_object);
    auto& paper = bg.add_component<Image>();
    paper.color = kLabelPaper;
    paper.rect().pivot = Vec2(0.0f, 0.5f);
    paper.rect().set_size(Vec2(0.0f));

    // The text is centred on the background, whose left edge is the anchor.
    GameObject& label = scene.create_object(kTouchCodeText, &bg);
    auto& text = label.add_component<Text>();
    text.font_size = 40.0f;
    text.color = kLabelInk;
    text.wrap = false;
    text.h_align = Text::HAlign::left;
    text.v_align = Text::VAlign::middle;
    text.rect().pivot = Vec2(0.0f, 0.5f);
    text.set_enabled(false);  // shown by the first push
    auto& fit = label.add_component<TouchCodeLabel>();
    fit.text = label.component_handle<Text>();
    fit.background = bg.component_handle<UiRect>();
    label.transform().set_local_position(Vec3(fit.margin.x, 0.0f, 0.0f));
}

}  // namespace nal
