/*
 * Fills the template table with three named zone recipes, each a function that builds on the root
 * object it is handed. The three share make_zone for tag, trigger box and coloured quad, and
 * differ in tag and colour.
 */
#include "content/zone_templates.h"

#include <string>

#include "circuits/lava.h"
#include "common/scene_names.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/physics/colliders.h"
#include "engine/render/render_components.h"

namespace nal {

namespace {

constexpr Color kLavaGlow{1.0f, 0.38f, 0.05f, 0.9f};
constexpr Color kWater{0.25f, 0.55f, 0.95f, 0.35f};
constexpr Color kMultijump{0.35f, 0.85f, 0.45f, 0.3f};

void make_zone(GameObject& root, const std::string& tag, const Color& color) {
    root.set_tag(tag);
    auto& trigger = root.add_component<BoxCollider>();
    trigger.set_trigger(true);
    auto& tile = root.add_component<ShapeRenderer>();
    tile.shape = ShapeRenderer::Shape::quad;
    tile.color = color;
}

}  // namespace

void register_zone_templates(TemplateTable& table) {
    table.add({"lava", [](GameObject& root) {
                   make_zone(root, kLavaTag, kLavaGlow);
                   // Lava is the one zone that gets a behaviour here; the other two add nothing
                   // beyond make_zone, so other code has to tell them apart by tag.
                   root.add_component<Lava>();
               }});
    table.add({"water", [](GameObject& root) { make_zone(root, kWaterTag, kWater); }});
    table.add({"multijump", [](GameObject& root) { make_zone(root, kMultijumpTag, kMultijump); }});
}

}  // namespace nal
