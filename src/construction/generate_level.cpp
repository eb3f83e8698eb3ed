// The build pass: one element of the level into one scene object.
#include "construction/generate_level.h"

#include <stdexcept>

#include "circuits/circuit_element.h"
#include "common/scene_names.h"
#include "common/time_format.h"
#include "construction/element_types.h"
#include "construction/map_text.h"
#include "construction/option_values.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "levels/level_abstract.h"
#include "player/player_mover.h"

namespace nal {
namespace {

// Extended walls: what they add to the copy's local scale and position. The
// flipped reach is 499, not 500: the flip has already turned the scale to -1,
// so -1 + 1000 = 999 units wide, and 499 keeps the cell's outer edge.
struct WallReach {
    const char* type;
    Vec3 add_scale;
    float add_x_flipped;
    float add_x;
    float add_y;
};

constexpr WallReach kWallReaches[] = {
    {"wall_bottom", Vec3(0.0f, 1000.0f, 0.0f), 0.0f, 0.0f, -500.0f},
    {"wall_top", Vec3(0.0f, 1000.0f, 0.0f), 0.0f, 0.0f, 500.0f},
    {"wall_right", Vec3(1000.0f, 0.0f, 0.0f), -499.0f, 500.0f, 0.0f},
    {"wall_left", Vec3(1000.0f, 0.0f, 0.0f), 499.0f, -500.0f, 0.0f},
    {"wall_complete_right", Vec3(1000.0f, 1000.0f, 0.0f), -499.0f, 500.0f, 0.0f},
    {"wall_complete_left", Vec3(1000.0f, 1000.0f, 0.0f), 499.0f, -500.0f, 0.0f},
};

void extend_wall(const std::string& type, bool flipped, Transform& t) {
    for (const WallReach& w : kWallReaches) {
        if (type != w.type) continue;
        t.set_local_scale(t.local_scale() + w.add_scale);
        t.set_local_position(t.local_position() +
                             Vec3(flipped ? w.add_x_flipped : w.add_x, w.add_y, 0.0f));
        return;
    }
}

}  // namespace

const ObjectTemplate* GenerateLevel::template_for(const std::string& type) const {
    const ElementType* row = element_type(type);
    if (!row) return nullptr;
    const auto it = templates.find(row->template_name);
    const ObjectTemplate* t = it == templates.end() ? nullptr : it->second;
    if (!t)
        throw LevelBuildError("the scene content has no template for element type \"" + type +
                              "\"");
    return t;
}

bool GenerateLevel::hands_circuits(const std::string& type) {
    const ElementType* row = element_type(type);
    return row && row->device;
}

std::string GenerateLevel::GetFormatedTime(float time) const {
    return nal::GetFormatedTime(time);
}

std::string GenerateLevel::cell_label(const Element& e) const {
    return (level_ ? level_->label() : std::string("level")) + ", cell (" + std::to_string(e.x) +
           ", " + std::to_string(e.y) + "), " + e.type;
}

GameObject* GenerateLevel::build_element(Element& e) {
    // 1. Template; unknown types build nothing.
    const ObjectTemplate* t = template_for(e.type);
    if (!t) return nullptr;
    const ElementType& row = *element_type(e.type);
    try {
        // 2. Copy and place, mirrored in x.
        const float x = static_cast<float>(current_level_mirror ? -e.x : e.x);
        GameObject& copy = scene().instantiate(*t, Vec3(x, static_cast<float>(e.y), 0.0f));
        Transform& tr = copy.transform();
        // 3. Rotation, reversed in a mirrored level.
        if (const std::string* r = e.option("rotation")) {
            const float mirror_factor = current_level_mirror ? -1.0f : 1.0f;
            tr.set_rotation(
                rotation_z_degrees(decimal_option("rotation", *r) * 90.0f * mirror_factor));
        }
        // 4. Flip: `inverted` and the mirror cancel out; texts stay readable.
        const bool flipped = e.has_option("inverted") != current_level_mirror;
        if (flipped && e.type != "text") {
            const Vec3 s = tr.local_scale();
            tr.set_local_scale(Vec3(-s.x, s.y, s.z));
        }
        // 5. Parent, keeping the placement (the root sits at the origin).
        copy.set_parent(&game_object(), true);
        // 6. Name.
        if (e.type == "player") copy.set_name(kPlayerName);
        // 7. Circuits: the parsed level's own list, shared by the legend entry.
        if (row.device && !e.circuits->empty()) {
            auto* element = copy.get_component<CircuitElement>();
            if (!element) throw std::logic_error("the template has no circuit element");
            element->SetCircuits(e.circuits);
        }
        // 8. Options of the type.
        if (e.type == "text") paint_map_text(copy, *e.options, language, current_level_mirror);
        if (e.type == "player") {
            auto* mover = copy.get_component<PlayerMover>();
            if (!mover) throw std::logic_error("the player template has no PlayerMover");
            if (const std::string* v = e.option("can_move")) mover->can_move = *v == "1";
            pass_player_ = copy.handle();
        }
        if (e.type == "start") pass_built_start_ = true;
        if (row.options && !e.options->empty()) row.options(*e.options, copy);
        // 9. Extended walls, in local coordinates after the flip and parenting.
        extend_wall(e.type, flipped, tr);
        // 10. The exit the play loop watches.
        if (e.type == "exit") currentExit = copy.handle();
        // 11. Removal time.
        if (const std::string* d = e.option("destroy_time")) {
            const float when = decimal_option("destroy_time", *d);
            if (when > 0.0f) {
                to_destroy_after.push_back(copy.handle());
                to_destroy_after_time[copy.serial()] = when;
            }
        }
        return &copy;
    } catch (const std::logic_error& problem) {
        throw LevelBuildError(cell_label(e) + ": " + problem.what());
    }
}

}  // namespace nal
