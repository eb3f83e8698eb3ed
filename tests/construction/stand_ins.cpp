/*
 * Fills a template table with simple objects for the element types whose templates are not there
 * yet. It walks the element type table, skips names that the room templates make or that are
 * already registered, and adds a nearly bare object for a plain type and one with a circuit
 * component for a device. The devices are all given the same circuits list. The two lookups at the
 * end return plain pointers, to that list and to the list a copy holds now, which can be compared
 * by address.
 */
#include <memory>
#include <string>

#include "circuits/antigravity.h"
#include "circuits/bouncer.h"
#include "circuits/button.h"
#include "circuits/circuit_element.h"
#include "circuits/giver.h"
#include "circuits/gun.h"
#include "circuits/power.h"
#include "construction/builder_room_stand_ins.h"
#include "construction/element_types.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/scene.h"
#include "player/player_mover.h"

namespace nal::test {
namespace {

// The templates the room templates (register_room_templates) do not give.
bool made_by_room_templates(const std::string& name) {
    // rfind with position 0 can match only at the start, so this accepts wall_tri_ with any
    // ending.
    return name == "wall" || name.rfind("wall_tri_", 0) == 0 || name == "text";
}

const std::shared_ptr<std::vector<std::int32_t>>& shared_template_list() {
    // Made on the first call and kept until the program ends, so a write through one pointer to it
    // is seen through the others.
    static const auto list =
        std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{7});
    return list;
}

}  // namespace

void register_stand_ins(TemplateTable& table) {
    for (const ElementType& row : element_types()) {
        const std::string name = row.template_name;
        // The name test keeps these names free even if the room templates are registered later.
        // The lookup covers rows that share a template name.
        if (made_by_room_templates(name) || table.find(name)) continue;
        if (!row.device) {
            // name is captured by value, so the stored function does not depend on the loop's
            // variable.
            table.add({name, [name](GameObject& o) {
                           if (name == "player") o.add_component<PlayerMover>();
                       }});
            continue;
        }
        // The devices whose options the builder writes carry their real
        // component; the others a plain circuit element.
        table.add({name, [name](GameObject& o) {
                       // Each branch adds one component derived from CircuitElement, so the
                       // SetCircuits call below the chain serves them all.
                       CircuitElement* element = nullptr;
                       if (name == "button")
                           element = &o.add_component<Button>();
                       else if (name == "power")
                           element = &o.add_component<Power>();
                       else if (name == "mini_gun")
                           element = &o.add_component<Gun>();
                       else if (name == "antigravity")
                           element = &o.add_component<Antigravity>();
                       else if (name == "giver")
                           element = &o.add_component<Giver>();
                       else
                           element = &o.add_component<CircuitElement>();
                       element->SetCircuits(shared_template_list());
                       // A bouncer gets the plain element from the last branch and also a child
                       // object, and the Bouncer component sits on that child.
                       if (name == "bouncer")
                           o.scene().create_object("Bouncer", &o).add_component<Bouncer>();
                   }});
    }
}

const std::vector<std::int32_t>* template_circuits() {
    return shared_template_list().get();
}

const std::vector<std::int32_t>* circuits_of(const GameObject& copy) {
    const auto* element = copy.get_component<CircuitElement>();
    // Null has two meanings: the copy has no CircuitElement, or its element holds no list.
    return element ? element->circuits.get() : nullptr;
}

}  // namespace nal::test
