// Devices that act on bodies: gravity fields, bouncers, dispensers, and the
// two panels no room uses yet (transporter, teleporter).
#include "circuits/antigravity.h"
#include "circuits/bouncer.h"
#include "circuits/giver.h"
#include "circuits/indicators.h"
#include "content/device_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/scene.h"
#include "engine/physics/colliders.h"

namespace nal {

namespace {

using device_look::kFieldDepth;
using device_look::kPanelDepth;

constexpr float kZoneAlpha = 0.22f;
const Color kFieldGrey{0.5f, 0.5f, 0.5f, kZoneAlpha};

GameObject& add_zone(GameObject& root, const std::string& name) {
    return add_shape(root, name, Vec3(0.0f, 0.0f, kFieldDepth), Vec3(1.0f, 1.0f, 1.0f), kFieldGrey,
                     false, ShapeRenderer::Shape::quad);
}

// The field's trigger fills its cell. "Change" shows the pull as an arrow
// (pointing down before the field's rotation turns it); "Disable" shows a
// ring, weightlessness.
void build_antigravity(GameObject& root) {
    root.set_tag("Antigravity");
    root.add_component<Antigravity>();
    auto& trigger = root.add_component<BoxCollider>();
    trigger.set_trigger(true);

    GameObject& change = add_zone(root, "Change");
    GameObject& arrow =
        add_shape(change, "Arrow", Vec3(0.0f, 0.08f, -0.01f), Vec3(0.32f, 0.32f, 1.0f),
                  Color{0.5f, 0.5f, 0.5f, 0.6f}, false, ShapeRenderer::Shape::prism);
    arrow.transform().set_local_rotation(rotation_z_degrees(45.0f));  // right angle pointing down

    GameObject& disable = add_zone(root, "Disable");
    add_shape(disable, "Ring", Vec3(0.0f, 0.0f, -0.01f), Vec3(0.4f, 0.4f, 1.0f),
              Color{0.5f, 0.5f, 0.5f, 0.6f}, false, ShapeRenderer::Shape::sphere);
}

// The root holds the circuits; the child "Bouncer" is the kicking trigger,
// and its own renderer (the pad at the cell's floor) is its circuit lamp.
void build_bouncer(GameObject& root) {
    root.add_component<IndicatorElement>();
    add_shape(root, "Frame", Vec3(0.0f, 0.0f, kPanelDepth), Vec3(0.9f, 0.9f, 1.0f),
              device_look::kPanel, true);
    for (const float y : {-0.05f, 0.2f}) {  // chevrons pointing the kick's way (up before rotation)
        GameObject& chevron =
            add_shape(root, "Chevron", Vec3(0.0f, y, kPanelDepth - 0.01f), Vec3(0.22f, 0.22f, 1.0f),
                      device_look::kMetal, false, ShapeRenderer::Shape::prism);
        chevron.transform().set_local_rotation(rotation_z_degrees(-135.0f));
    }
    GameObject& pad = root.scene().create_object("Bouncer", &root);
    // The lamp first: it updates before the bouncer in each frame, so a body
    // waiting on it is kicked in the very frame the lamp lights.
    pad.add_component<Indicator>().parent_circuit_index = 0;
    pad.add_component<Bouncer>();
    auto& trigger = pad.add_component<BoxCollider>();
    trigger.set_trigger(true);
    trigger.set_size(Vec3(0.9f, 0.9f, 1.0f));
    auto& look = pad.add_component<ShapeRenderer>();
    look.size = Vec3(0.9f, 0.14f, 1.0f);
    look.center = Vec3(0.0f, -0.4f, 0.0f);
    look.color = device_look::kLampOff;
    look.outline = true;
}

// A hopper frame behind the cell where bodies appear, with its lamp on top.
void build_giver(GameObject& root) {
    root.add_component<Giver>();
    add_shape(root, "Hopper", Vec3(0.0f, 0.0f, kPanelDepth), Vec3(0.96f, 0.96f, 1.0f),
              Color{0.82f, 0.84f, 0.87f, 0.5f}, true, ShapeRenderer::Shape::quad);
    add_circuit_lamp(root, 0, Vec3(0.0f, 0.38f, kPanelDepth - 0.01f), Vec3(0.5f, 0.1f, 1.0f));
}

// Panels for devices no room uses: they carry the circuits and show them.
void build_marked_panel(GameObject& root, ShapeRenderer::Shape mark) {
    root.add_component<IndicatorElement>();
    add_shape(root, "Panel", Vec3(0.0f, 0.0f, kPanelDepth), Vec3(0.9f, 0.9f, 1.0f),
              device_look::kPanel, true);
    add_shape(root, "Mark", Vec3(0.0f, -0.05f, kPanelDepth - 0.01f), Vec3(0.4f, 0.4f, 1.0f),
              device_look::kMetal, false, mark);
    add_circuit_lamp(root, 0, Vec3(0.0f, 0.32f, kPanelDepth - 0.02f), Vec3(0.5f, 0.1f, 1.0f));
}

}  // namespace

void register_field_templates(TemplateTable& table) {
    table.add({"antigravity", build_antigravity});
    table.add({"bouncer", build_bouncer});
    table.add({"giver", build_giver});
    table.add({"transporter",
               [](GameObject& root) { build_marked_panel(root, ShapeRenderer::Shape::box); }});
    table.add({"teleporter",
               [](GameObject& root) { build_marked_panel(root, ShapeRenderer::Shape::sphere); }});
}

}  // namespace nal
