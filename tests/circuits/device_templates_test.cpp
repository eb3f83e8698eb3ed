// What the device templates must carry for their devices to work: the
// circuit element on the root, the children the devices look up by name,
// lamps of every kind with their indices, and the triggers.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "circuits/antigravity.h"
#include "circuits/bouncer.h"
#include "circuits/button.h"
#include "circuits/device_room.h"
#include "circuits/door.h"
#include "circuits/giver.h"
#include "circuits/gun.h"
#include "circuits/indicators.h"
#include "circuits/logic_gates.h"
#include "circuits/power.h"
#include "engine/render/render_components.h"
#include "player/bullet.h"

namespace nal {
namespace {

using test::DeviceRoom;

// Looks at direct children alone, not at the root or at deeper descendants. The result keeps child
// order, which the threshold check further down depends on, and the pointers stay owned by their
// objects.
template <class T>
std::vector<T*> on_children(const GameObject& root) {
    std::vector<T*> found;
    for (const auto& child : root.children())
        if (T* c = child->get_component<T>()) found.push_back(c);
    return found;
}

// Looks at the colliders of this object and not at those of its children, so the button's plate
// and the bouncer's pad are passed in themselves.
bool has_trigger(const GameObject& o) {
    for (const auto& c : o.components())
        if (auto* collider = dynamic_cast<const Collider*>(c.get());
            collider && collider->is_trigger())
            return true;
    return false;
}

// Not the opposite of has_trigger: an object without colliders fails both, and one carrying a
// solid and a trigger collider passes both.
bool has_solid(const GameObject& o) {
    for (const auto& c : o.components())
        if (auto* collider = dynamic_cast<const Collider*>(c.get());
            collider && !collider->is_trigger())
            return true;
    return false;
}

TEST(DeviceTemplates, EveryWiredTemplateHasOneCircuitElementOnItsRootAndLampsThatReadIt) {
    struct Case {
        const char* name;
        // As a set it records which indices occur, not how many lamps share one. A lamp and a
        // border that both read index 0 count as {0}.
        std::set<std::int32_t> lamp_indices;  // Indicator and IndicatorBorder children
        bool solid;                           // blocks bodies in the play plane
    };
    // For the gate, 0 and 1 are its inputs and 2 its output. The antigravity row is empty because
    // that device shows its state through its Change and Disable children, which are neither lamps
    // nor borders.
    const Case cases[] = {
        {"door", {0}, true},          {"doubledoor", {0}, true},   {"indicator", {0}, true},
        {"airindicator", {0}, false}, {"button", {0}, true},       {"power", {0}, true},
        {"and", {0, 1, 2}, false},    {"inverter", {0, 1}, false}, {"antigravity", {}, false},
        {"giver", {0}, false},        {"mini_gun", {0}, true},     {"transporter", {0}, false},
        {"teleporter", {0}, false},   {"bouncer", {0}, false},
    };
    DeviceRoom room;
    for (const Case& c : cases) {
        GameObject& o = room.build(c.name, Vec3(0.0f));
        int elements = 0;
        // Counted by dynamic_cast rather than fetched with get_component, so that a second circuit
        // element on the root makes the test fail instead of passing unnoticed.
        for (const auto& comp : o.components())
            elements += dynamic_cast<CircuitElement*>(comp.get()) ? 1 : 0;
        EXPECT_EQ(elements, 1) << c.name;
        std::set<std::int32_t> indices;
        for (Indicator* lamp : on_children<Indicator>(o))
            indices.insert(lamp->parent_circuit_index);
        for (IndicatorBorder* border : on_children<IndicatorBorder>(o))
            indices.insert(border->parent_circuit_index);
        EXPECT_EQ(indices, c.lamp_indices) << c.name;
        EXPECT_EQ(has_solid(o), c.solid) << c.name;
        // Every lamp colours a renderer of its own.
        for (const auto& child : o.children())
            if (child->get_component<Indicator>() || child->get_component<IndicatorBorder>() ||
                child->get_component<StateIndicator>() ||
                child->get_component<PowerStateIndicator>()) {
                // The lamp tests read a lamp's colour through this renderer without a null check,
                // so a template that lacks it would crash them.
                EXPECT_NE(child->get_component<ShapeRenderer>(), nullptr)
                    << c.name << " " << child->name();
            }
    }
}

TEST(DeviceTemplates, TheDevicesFindTheChildrenTheyLookFor) {
    DeviceRoom room;
    GameObject& button = room.build("button", Vec3(0.0f));
    ASSERT_NE(button.get_component<Button>(), nullptr);
    GameObject* plate = button.find_child("Plate");
    ASSERT_NE(plate, nullptr);
    EXPECT_NE(plate->get_component<ButtonPlate>(), nullptr);
    EXPECT_TRUE(has_trigger(*plate));
    // Gathered in child order, so the sorted check below is about the order of the children as
    // well as their values. The lamps then light from first to last as the charge grows.
    std::vector<float> thresholds;
    for (StateIndicator* s : on_children<StateIndicator>(button))
        thresholds.push_back(s->parent_circuit_min_state);
    // Stops the test here when lamps are missing, since back() on an empty vector is undefined.
    ASSERT_GE(thresholds.size(), 2u);
    EXPECT_TRUE(std::is_sorted(thresholds.begin(), thresholds.end()));
    EXPECT_FLOAT_EQ(thresholds.back(), 1.0f);  // the last lamp lights as the button latches

    // A multiset, so two lamps with the same position fail the comparison instead of merging into
    // one entry.
    std::multiset<std::int32_t> positions;
    for (PowerStateIndicator* p : on_children<PowerStateIndicator>(room.build("power", Vec3(0.0f))))
        positions.insert(p->position);
    EXPECT_EQ(positions, (std::multiset<std::int32_t>{1, 2, 3, 4}));

    GameObject& field = room.build("antigravity", Vec3(0.0f));
    EXPECT_EQ(field.tag(), "Antigravity");
    EXPECT_TRUE(has_trigger(field));
    EXPECT_NE(field.find_child("Change"), nullptr);
    EXPECT_NE(field.find_child("Disable"), nullptr);

    GameObject& bouncer = room.build("bouncer", Vec3(0.0f));
    // The Bouncer component, its lamp and its trigger all sit on this child, while the circuit
    // element sits on the root.
    GameObject* pad = bouncer.find_child("Bouncer");
    ASSERT_NE(pad, nullptr);
    EXPECT_NE(pad->get_component<Bouncer>(), nullptr);
    EXPECT_NE(pad->get_component<Indicator>(), nullptr);
    EXPECT_TRUE(has_trigger(*pad));

    GameObject& gun = room.build("mini_gun", Vec3(0.0f));
    EXPECT_NE(gun.find_child("Gun"), nullptr);
    EXPECT_TRUE(gun.get_component<Gun>()->active);
    // Built from the template the gun itself refers to, so the checks follow the gun's setting and
    // not a fixed name.
    GameObject& shot = room.scene.instantiate(gun.get_component<Gun>()->bullet);
    EXPECT_EQ(shot.tag(), "Bullet");
    EXPECT_NE(shot.get_component<Bullet>(), nullptr);
    EXPECT_NE(shot.get_component<RigidBody>(), nullptr);

    // The dispenser's four bodies are the game's own body templates.
    Giver& giver = *room.build("giver", Vec3(0.0f)).get_component<Giver>();
    for (const std::string* t : {&giver.cube, &giver.sphere, &giver.red_cube, &giver.red_sphere})
        EXPECT_NE(room.scene.templates().find(*t), nullptr) << *t;
}

}  // namespace
}  // namespace nal
