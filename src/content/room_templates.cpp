// The room's own pieces: the level root, the backdrop, walls, slopes and
// map texts. One grid cell is one unit; every piece is centred on its cell,
// and blocks span z -0.5 to 0.5 around the play plane.
#include <string>

#include "circuits/circuit_manager.h"
#include "common/scene_names.h"
#include "construction/element_types.h"
#include "construction/generate_level.h"
#include "content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/scene.h"
#include "engine/physics/colliders.h"
#include "engine/render/render_components.h"
#include "engine/ui/ui_components.h"
#include "game/statistics_download.h"
#include "player/show_text_on_here.h"
#include "presentation/auto_adaptative_text_background.h"

namespace nal {
namespace {

// The laboratory: light walls with dark edges on a white backdrop.
constexpr Color kWallColor{0.88f, 0.89f, 0.91f, 1.0f};
constexpr Color kBackdropColor{0.97f, 0.97f, 0.98f, 1.0f};
constexpr Color kTextColor{0.12f, 0.13f, 0.15f, 1.0f};
constexpr Color kTextPanelColor{1.0f, 1.0f, 1.0f, 0.85f};

// Map texts: canvas units are a hundredth of a cell, so a 30-unit font is
// 0.3 of a cell high and a 600-unit line six cells wide.
constexpr float kTextCanvasScale = 0.01f;
constexpr Vec2 kTextArea{600.0f, 400.0f};
constexpr float kTextFontSize = 30.0f;
// In front of the blocks (their faces are at z -0.5), so a text painted on a
// wall is not hidden by it.
constexpr float kTextDepth = -0.6f;
// The player reveals a waiting text within this box around its cell.
constexpr Vec3 kTextTriggerSize{4.0f, 4.0f, 1.0f};

void add_block(GameObject& o) {
    o.add_component<BoxCollider>();
    auto& shape = o.add_component<ShapeRenderer>();
    shape.shape = ShapeRenderer::Shape::box;
    shape.color = kWallColor;
    shape.outline = true;
}

// A slope: the prism fills the lower-left half of its cell; the child's
// scale signs move the right angle into the named corner. Signs rather than
// turns, so that a flip or a rotation of the copy composes exactly.
ObjectTemplate slope(std::string name, float sx, float sy) {
    return {name, [name, sx, sy](GameObject& root) {
                GameObject& piece = root.scene().create_object(name + "_shape", &root);
                piece.transform().set_local_scale(Vec3(sx, sy, 1.0f));
                piece.add_component<PrismCollider>();
                auto& shape = piece.add_component<ShapeRenderer>();
                shape.shape = ShapeRenderer::Shape::prism;
                shape.color = kWallColor;
                shape.outline = true;
            }};
}

void build_text(GameObject& root) {
    Scene& scene = root.scene();
    root.add_component<ShowTextOnHere>();
    auto& trigger = root.add_component<BoxCollider>();
    trigger.set_trigger(true);
    trigger.set_size(kTextTriggerSize);

    GameObject& canvas_object = scene.create_object("Canvas", &root);
    canvas_object.transform().set_local_position(Vec3(0.0f, 0.0f, kTextDepth));
    canvas_object.transform().set_local_scale(Vec3(kTextCanvasScale));
    auto& canvas = canvas_object.add_component<Canvas>();
    canvas.world_space = true;
    canvas.size = kTextArea;

    GameObject& text_object = scene.create_object("Text", &canvas_object);
    auto& text = text_object.add_component<Text>();
    text.rect().set_size(kTextArea);
    text.font_size = kTextFontSize;
    text.color = kTextColor;
    text.h_align = Text::HAlign::center;
    text.v_align = Text::VAlign::middle;

    // Behind the text: a little farther from the camera than it.
    GameObject& bg = scene.create_object("Bg", &text_object);
    bg.transform().set_local_position(Vec3(0.0f, 0.0f, 1.0f));
    auto& panel = bg.add_component<Image>();
    panel.color = kTextPanelColor;
    panel.rect().set_size(Vec2(0.0f));  // sized once there is text
    // The panel follows the text as it types out; comment-style texts ("//
    // ...") lose it.
    text_object.add_component<AutoAdaptativeTextBackground>().background =
        bg.component_handle<UiRect>();
}

// A large pale plane behind the room.
void build_world(GameObject& root) {
    GameObject& backdrop = root.scene().create_object("Backdrop", &root);
    backdrop.transform().set_local_position(Vec3(0.0f, 0.0f, 5.0f));
    auto& shape = backdrop.add_component<ShapeRenderer>();
    shape.shape = ShapeRenderer::Shape::quad;
    shape.size = Vec3(400.0f, 400.0f, 0.0f);
    shape.color = kBackdropColor;
}

// The level root: the builder with every template of the scene's table,
// and the circuits of one attempt.
void build_level_root(GameObject& root) {
    const TemplateTable& table = root.scene().templates();
    auto& g = root.add_component<GenerateLevel>();
    g.world = table.find("world");
    for (const ElementType& row : element_types())
        g.templates[row.template_name] = table.find(row.template_name);
    // Every level root downloads the all-players line of the level it starts,
    // however it was made.
    install_statistics_download(g);
    root.add_component<CircuitManager>();
}

}  // namespace

void register_room_templates(TemplateTable& table) {
    table.add({kLevelRootName, build_level_root});
    table.add({"world", build_world});
    table.add({"wall", add_block});
    table.add(slope("wall_tri_lb", 1.0f, 1.0f));
    table.add(slope("wall_tri_rb", -1.0f, 1.0f));
    table.add(slope("wall_tri_lt", 1.0f, -1.0f));
    table.add(slope("wall_tri_rt", -1.0f, -1.0f));
    table.add({"text", build_text});
}

}  // namespace nal
