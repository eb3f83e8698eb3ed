#pragma once
// Building blocks of the device templates, so every device shares one look:
// light laboratory blocks with dark outlines, dark lamps that light in the
// circuit colour, panels hung behind the play plane.
//
// Depths (world z, larger is farther): the play plane is 0; a lamp on the
// face of a block sits just in front of it; panels, gates and fields sit
// behind the bodies so a body inside a field is drawn over it.
#include <cstdint>
#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/render_components.h"

namespace nal {

class GameObject;
class TemplateTable;

namespace device_look {

inline constexpr Color kBlock{0.90f, 0.91f, 0.93f, 1.0f};
inline constexpr Color kDoor{0.74f, 0.78f, 0.83f, 1.0f};
inline constexpr Color kPanel{0.82f, 0.84f, 0.87f, 1.0f};
inline constexpr Color kMetal{0.30f, 0.32f, 0.36f, 1.0f};
inline constexpr Color kLampOff{0.2f, 0.2f, 0.2f, 1.0f};

inline constexpr float kFaceDepth = -0.02f;  // lamps on a block's face
inline constexpr float kPanelDepth = 0.6f;   // decorations behind the bodies
inline constexpr float kFieldDepth = 0.55f;  // gravity fields, just in front of panels

}  // namespace device_look

// A solid unit block (static collider) drawn in the laboratory look.
void add_solid_block(GameObject& root, const Color& color, const Vec3& size = Vec3(1.0f),
                     const Vec3& center = Vec3(0.0f));

// A child shape that only draws.
GameObject& add_shape(GameObject& parent, const std::string& name, const Vec3& local_position,
                      const Vec3& size, const Color& color, bool outline = false,
                      ShapeRenderer::Shape shape = ShapeRenderer::Shape::box);

// A circuit lamp (Indicator) showing circuits[index] of the parent's element.
GameObject& add_circuit_lamp(GameObject& parent, std::int32_t index, const Vec3& local_position,
                             const Vec3& size);

// A border (IndicatorBorder) naming circuits[index] of the parent's element:
// a coloured frame `frame` units wide around a light inset, drawn just
// behind whatever sits on it, so a lit lamp stands out from its own frame
// (with `frame` 0, a plain coloured bar).
GameObject& add_border(GameObject& parent, std::int32_t index, const Vec3& local_position,
                       const Vec3& size, float frame = 0.05f);

// The families of device templates (device_*.cpp), registered by
// register_device_templates.
void register_door_and_lamp_templates(
    TemplateTable& table);                             // door, doubledoor, indicator, airindicator
void register_button_templates(TemplateTable& table);  // button
void register_logic_templates(TemplateTable& table);   // power, and, inverter
void register_field_templates(
    TemplateTable& table);  // antigravity, bouncer, giver, transporter, teleporter
void register_gun_templates(TemplateTable& table);  // mini_gun, bullet

}  // namespace nal
