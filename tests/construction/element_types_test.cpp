// The element-type table: every type a level of the catalogue names is in
// it, once, with a template the real scene content gives; devices get a
// circuit element; the circuit check reads the table's counts.
#include "construction/element_types.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "circuits/circuit_element.h"
#include "circuits/device_room.h"
#include "content/templates.h"
#include "engine/core/object_template.h"
#include "game/level_registry.h"
#include "levels/level_abstract.h"

namespace nal {
namespace {

TEST(ElementTypes, EveryTypeOfTheCatalogueIsInTheTableOnce) {
    std::set<std::string> seen;
    for (const ElementType& row : element_types())
        EXPECT_TRUE(seen.insert(row.type).second) << row.type << " twice";
    std::set<std::string> missing;
    for (const auto& level : numbered_catalogue()) {
        LevelAbstract copy = *level;
        copy.parseLevel();
        for (const Element& e : copy.elements)
            if (!element_type(e.type)) missing.insert(e.type + " (" + copy.label() + ")");
    }
    EXPECT_TRUE(missing.empty()) << *missing.begin();
}

// A row whose template the game lacks builds nothing in play; a device
// template without a circuit element would ignore its legend's circuits.
TEST(ElementTypes, EveryRowHasARealTemplateAndDevicesCarryCircuits) {
    test::DeviceRoom room;
    for (const ElementType& row : element_types()) {
        const ObjectTemplate* t = room.scene.templates().find(row.template_name);
        ASSERT_NE(t, nullptr) << row.type;
        GameObject& copy = room.scene.instantiate(*t, Vec3(0.0f), kIdentityRotation, room.root);
        EXPECT_EQ(copy.get_component<CircuitElement>() != nullptr, row.device) << row.type;
        if (!row.device) {
            EXPECT_EQ(row.circuits, 0u) << row.type;
        }
    }
}

TEST(ElementTypes, CircuitListsTooShortOrOutOfRangeAreRejected) {
    struct Case {
        std::string type;
        std::vector<std::int32_t> circuits;
        bool ok;
    };
    const Case cases[] = {
        {"and", {0, 1, 2}, true}, {"and", {0, 1}, false},   {"inverter", {3, 4}, true},
        {"inverter", {3}, false}, {"door", {0, 1}, true},   {"door", {}, false},
        {"button", {19}, true},   {"button", {20}, false},  {"power", {-1}, false},
        {"door", {0, 25}, false}, {"teleporter", {}, true},
    };
    for (const Case& c : cases) {
        const auto problem = check_circuits(c.type, c.circuits);
        EXPECT_EQ(!problem.has_value(), c.ok)
            << c.type << " " << c.circuits.size() << " " << problem.value_or("");
    }
}

}  // namespace
}  // namespace nal
