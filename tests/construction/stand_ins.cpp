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
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/scene.h"
#include "player/player_mover.h"

namespace nal::test {
namespace {

const char* const kStandIns[] = {
    "player",   "moveable", "moveable_sphere", "red_moveable", "red_moveable_sphere",
    "start",    "exit",     "invisible_exit",  "water",        "lava",
    "multijump"};
const char* const kStandInDevices[] = {
    "door",     "doubledoor", "indicator", "airindicator", "button",     "power",       "and",
    "inverter", "giver",      "bouncer",   "transporter",  "teleporter", "antigravity", "mini_gun"};

const std::shared_ptr<std::vector<std::int32_t>>& shared_template_list() {
    static const auto list =
        std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{7});
    return list;
}

}  // namespace

void register_stand_ins(TemplateTable& table) {
    for (const char* name : kStandIns)
        table.add({name, [n = std::string(name)](GameObject& o) {
                       if (n == "player") o.add_component<PlayerMover>();
                   }});
    // The devices whose options the builder writes carry their real
    // component; the others a plain circuit element.
    for (const char* name : kStandInDevices)
        table.add({name, [n = std::string(name)](GameObject& o) {
                       CircuitElement* element = nullptr;
                       if (n == "button")
                           element = &o.add_component<Button>();
                       else if (n == "power")
                           element = &o.add_component<Power>();
                       else if (n == "mini_gun")
                           element = &o.add_component<Gun>();
                       else if (n == "antigravity")
                           element = &o.add_component<Antigravity>();
                       else if (n == "giver")
                           element = &o.add_component<Giver>();
                       else
                           element = &o.add_component<CircuitElement>();
                       element->SetCircuits(shared_template_list());
                       if (n == "bouncer")
                           o.scene().create_object("Bouncer", &o).add_component<Bouncer>();
                   }});
}

const std::vector<std::int32_t>* template_circuits() {
    return shared_template_list().get();
}

const std::vector<std::int32_t>* circuits_of(const GameObject& copy) {
    const auto* element = copy.get_component<CircuitElement>();
    return element ? element->circuits.get() : nullptr;
}

}  // namespace nal::test
