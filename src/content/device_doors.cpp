// Doors and wall lamps: solid blocks in the play plane.
#include "circuits/door.h"
#include "circuits/indicators.h"
#include "content/device_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"

namespace nal {

namespace {

using device_look::kFaceDepth;

// A door block of the given height (cells), extending upward from its cell,
// with a lamp strip down its middle in the colour of its circuit and a
// border at the top naming it.
void build_door(GameObject& root, float cells) {
    root.add_component<Door>();
    const float h = cells;
    const Vec3 center(0.0f, (h - 1.0f) * 0.5f, 0.0f);
    add_solid_block(root, device_look::kDoor, Vec3(1.0f, h, 1.0f), center);
    add_border(root, 0, center + Vec3(0.0f, 0.0f, kFaceDepth * 0.5f), Vec3(0.3f, h - 0.2f, 1.0f),
               0.06f);
    add_circuit_lamp(root, 0, center + Vec3(0.0f, 0.0f, kFaceDepth), Vec3(0.14f, h - 0.36f, 1.0f));
}

// A wall block with one round lamp on its face inside a border.
void build_wall_lamp(GameObject& root) {
    root.add_component<IndicatorElement>();
    add_solid_block(root, device_look::kBlock);
    add_border(root, 0, Vec3(0.0f, 0.0f, kFaceDepth * 0.5f), Vec3(0.66f, 0.66f, 1.0f), 0.07f);
    add_circuit_lamp(root, 0, Vec3(0.0f, 0.0f, kFaceDepth), Vec3(0.46f, 0.46f, 1.0f))
        .get_component<ShapeRenderer>()
        ->shape = ShapeRenderer::Shape::sphere;
}

// A lamp hanging free in the air, behind the bodies (nothing collides).
void build_air_lamp(GameObject& root) {
    root.add_component<IndicatorElement>();
    add_border(root, 0, Vec3(0.0f, 0.0f, device_look::kPanelDepth), Vec3(0.5f, 0.5f, 1.0f));
    add_circuit_lamp(root, 0, Vec3(0.0f, 0.0f, device_look::kPanelDepth - 0.01f),
                     Vec3(0.36f, 0.36f, 1.0f))
        .get_component<ShapeRenderer>()
        ->shape = ShapeRenderer::Shape::sphere;
}

}  // namespace

void register_door_and_lamp_templates(TemplateTable& table) {
    table.add({"door", [](GameObject& root) { build_door(root, 1.0f); }});
    table.add({"doubledoor", [](GameObject& root) { build_door(root, 2.0f); }});
    table.add({"indicator", build_wall_lamp});
    table.add({"airindicator", build_air_lamp});
}

}  // namespace nal
