// The button: a solid block in a floor (or, turned over, a ceiling) cell
// with the pressure plate on top and a charge gauge on its face.
#include "circuits/button.h"
#include "circuits/indicators.h"
#include "content/device_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/scene.h"
#include "engine/physics/colliders.h"

namespace nal {

namespace {

using device_look::kFaceDepth;

// Charge lamps: four steps of the gauge, the last one lit only when the
// charge is full (the moment the button latches).
constexpr float kGaugeThresholds[] = {0.25f, 0.5f, 0.75f, 1.0f};

void build_button(GameObject& root) {
    // Momentary by default: the legend's delays make it a timed or lasting
    // switch where a room needs one.
    Button& button = root.add_component<Button>();
    button.delay_before = 0.0f;
    button.delay_after = 0.0f;
    add_solid_block(root, device_look::kBlock);

    // The plate is only a sensor: bodies stand on the block, flush with the
    // floor around it, so they slide over a button as over any floor. The
    // sensor reaches a little above the block's top so a body resting there
    // stays inside whether the plate is up or down.
    GameObject& plate = root.scene().create_object("Plate", &root);
    plate.transform().set_local_position(Vec3(0.0f, ButtonPlate::kUpHeight, 0.0f));
    plate.add_component<ButtonPlate>();
    auto& sensor = plate.add_component<BoxCollider>();
    sensor.set_trigger(true);
    sensor.set_size(Vec3(0.7f, 0.25f, 1.0f));
    sensor.set_center(Vec3(0.0f, 0.025f, 0.0f));
    auto& look = plate.add_component<ShapeRenderer>();
    look.size = Vec3(0.8f, 0.1f, 1.0f);
    look.color = device_look::kLampOff;
    look.outline = true;

    add_border(root, 0, Vec3(0.0f, -0.05f, kFaceDepth * 0.5f), Vec3(0.8f, 0.3f, 1.0f));
    float x = -0.27f;
    for (const float threshold : kGaugeThresholds) {
        GameObject& lamp = add_shape(root, "Charge", Vec3(x, -0.05f, kFaceDepth),
                                     Vec3(0.14f, 0.16f, 1.0f), device_look::kLampOff, true);
        lamp.add_component<StateIndicator>().parent_circuit_min_state = threshold;
        x += 0.18f;
    }
}

}  // namespace

void register_button_templates(TemplateTable& table) {
    table.add({"button", build_button});
}

}  // namespace nal
