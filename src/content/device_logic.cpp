// Power sources and gates. Gates are panels on the back wall, behind the
// bodies. A power source is a solid block with its panel on the face: rooms
// set sources into floors (a cube beside one must not drop into a hole
// where the source is) as well as into the open air.
#include "circuits/indicators.h"
#include "circuits/logic_gates.h"
#include "circuits/power.h"
#include "content/device_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"

namespace nal {

namespace {

using device_look::kPanelDepth;
constexpr float kOnPanel = kPanelDepth - 0.01f;
constexpr float kOnLamp = kPanelDepth - 0.02f;

void add_panel(GameObject& root, const Vec3& size) {
    add_shape(root, "Panel", Vec3(0.0f, 0.0f, kPanelDepth), size, device_look::kPanel, true);
}

// A source: a border naming its circuit and four phase lamps in a row; 1-3
// count the phase, 4 shows the output.
void build_power(GameObject& root) {
    using device_look::kFaceDepth;
    root.add_component<Power>();
    add_solid_block(root, device_look::kBlock);
    add_shape(root, "Panel", Vec3(0.0f, 0.0f, kFaceDepth * 0.5f), Vec3(0.9f, 0.6f, 1.0f),
              device_look::kPanel, true);
    add_border(root, 0, Vec3(0.0f, 0.13f, kFaceDepth), Vec3(0.7f, 0.1f, 1.0f), 0.0f);
    float x = -0.3f;
    for (int position = 1; position <= 4; ++position) {
        GameObject& lamp =
            add_shape(root, "Phase", Vec3(x, -0.08f, kFaceDepth * 1.5f), Vec3(0.16f, 0.16f, 1.0f),
                      device_look::kLampOff, true, ShapeRenderer::Shape::sphere);
        lamp.add_component<PowerStateIndicator>().position = position;
        x += 0.2f;
    }
}

// A gate: input lamps on the left, the output lamp on the right, with the
// gate's mark between them.
void build_and(GameObject& root) {
    root.add_component<And>();
    add_panel(root, Vec3(0.9f, 0.7f, 1.0f));
    add_circuit_lamp(root, 0, Vec3(-0.28f, 0.16f, kOnLamp), Vec3(0.18f, 0.18f, 1.0f));
    add_circuit_lamp(root, 1, Vec3(-0.28f, -0.16f, kOnLamp), Vec3(0.18f, 0.18f, 1.0f));
    add_shape(root, "Mark", Vec3(0.0f, 0.0f, kOnPanel), Vec3(0.22f, 0.4f, 1.0f),
              device_look::kMetal);
    add_circuit_lamp(root, 2, Vec3(0.28f, 0.0f, kOnLamp), Vec3(0.2f, 0.2f, 1.0f));
}

void build_inverter(GameObject& root) {
    root.add_component<Inverter>();
    add_panel(root, Vec3(0.9f, 0.5f, 1.0f));
    add_circuit_lamp(root, 0, Vec3(-0.28f, 0.0f, kOnLamp), Vec3(0.18f, 0.18f, 1.0f));
    // A triangle pointing at the output, as the inverter's sign.
    GameObject& mark = add_shape(root, "Mark", Vec3(0.0f, 0.0f, kOnPanel), Vec3(0.25f, 0.25f, 1.0f),
                                 device_look::kMetal, false, ShapeRenderer::Shape::prism);
    mark.transform().set_local_rotation(rotation_z_degrees(-45.0f));
    add_circuit_lamp(root, 1, Vec3(0.28f, 0.0f, kOnLamp), Vec3(0.2f, 0.2f, 1.0f));
}

}  // namespace

void register_logic_templates(TemplateTable& table) {
    table.add({"power", build_power});
    table.add({"and", build_and});
    table.add({"inverter", build_inverter});
}

}  // namespace nal
