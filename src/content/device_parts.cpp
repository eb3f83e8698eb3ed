/*
 * Turns a few shape parameters into the child objects the device templates are made of. Blocks put
 * their collider and renderer on the root itself, while everything else goes through add_shape,
 * which hangs a render-only child under the parent. Lamps and borders are such children with an
 * indicator component added, and they start in the unlit colour.
 */
#include "content/device_parts.h"

#include "circuits/indicators.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/colliders.h"
#include "engine/render/render_components.h"

namespace nal {

void add_solid_block(GameObject& root, const Color& color, const Vec3& size, const Vec3& center) {
    auto& box = root.add_component<BoxCollider>();
    box.set_size(size);
    box.set_center(center);
    auto& look = root.add_component<ShapeRenderer>();
    look.shape = ShapeRenderer::Shape::box;
    look.size = size;
    look.center = center;
    look.color = color;
    look.outline = true;
}

GameObject& add_shape(GameObject& parent, const std::string& name, const Vec3& local_position,
                      const Vec3& size, const Color& color, bool outline,
                      ShapeRenderer::Shape shape) {
    GameObject& o = parent.scene().create_object(name, &parent);
    o.transform().set_local_position(local_position);
    auto& look = o.add_component<ShapeRenderer>();
    look.shape = shape;
    look.size = size;
    look.color = color;
    look.outline = outline;
    return o;
}

GameObject& add_circuit_lamp(GameObject& parent, std::int32_t index, const Vec3& local_position,
                             const Vec3& size) {
    GameObject& lamp =
        add_shape(parent, "Indicator", local_position, size, device_look::kLampOff, true);
    lamp.add_component<Indicator>().parent_circuit_index = index;
    return lamp;
}

GameObject& add_border(GameObject& parent, std::int32_t index, const Vec3& local_position,
                       const Vec3& size, float frame) {
    GameObject& border =
        add_shape(parent, "Border", local_position, size, device_look::kLampOff, false);
    border.add_component<IndicatorBorder>().parent_circuit_index = index;
    if (frame > 0.0f) {
        // The frame is taken off both sides: a 0.66 wide border with a 0.07 frame leaves a 0.52
        // inset. A frame of half the size or more would leave no inset.
        const Vec3 inset_size(size.x - 2.0f * frame, size.y - 2.0f * frame, size.z);
        // The inset is a sibling of the border, not its child, and sits 0.003 nearer the viewer so
        // it covers the border's middle. With a border at -0.01 it lands at -0.013, still behind a
        // lamp at -0.02.
        add_shape(parent, "Inset", local_position + Vec3(0.0f, 0.0f, -0.003f), inset_size,
                  device_look::kPanel, false);
    }
    return border;
}

}  // namespace nal
