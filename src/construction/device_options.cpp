/*
 * Writes legend options into the fields of a built device. apply_device_options finds the type's
 * row in the element table and calls its reader, which looks up its keys, converts the text and
 * sets the component's fields. A reader asks for the component only once it has found a key, so a
 * template without that component is an error only when such an option is given.
 */
#include "construction/device_options.h"

#include <stdexcept>

#include "circuits/antigravity.h"
#include "circuits/bouncer.h"
#include "circuits/button.h"
#include "circuits/giver.h"
#include "circuits/gun.h"
#include "circuits/power.h"
#include "construction/element_types.h"
#include "construction/option_values.h"
#include "engine/core/game_object.h"
#include "player/show_text_on_here.h"

namespace nal {
namespace {

using Options = std::map<std::string, std::string>;

// The result points into the map, so it is valid only while options lives. A key with an empty
// value still gives a pointer, not null.
const std::string* find(const Options& options, const char* key) {
    const auto it = options.find(key);
    return it == options.end() ? nullptr : &it->second;
}

template <class T>
T& component_on(GameObject& object, const char* what) {
    if (T* c = object.get_component<T>()) return *c;
    throw std::logic_error(std::string("the template of ") + what + " has no " + what +
                           " component");
}

}  // namespace

void button_options(const Options& o, GameObject& copy) {
    const auto* before = find(o, "delay_before");
    const auto* after = find(o, "delay_after");
    if (!before && !after) return;
    auto& b = component_on<Button>(copy, "button");
    // Written before delay_after is converted, so if that conversion throws, this field has
    // already changed.
    if (before) b.delay_before = decimal_option("delay_before", *before);
    if (after) b.delay_after = decimal_option("delay_after", *after);
}

void power_options(const Options& o, GameObject& copy) {
    if (const auto* clock = find(o, "clock"))
        component_on<Power>(copy, "power").clock = decimal_option("clock", *clock);
}

void bouncer_options(const Options& o, GameObject& copy) {
    const auto* force = find(o, "force");
    if (!force) return;
    GameObject* child = copy.find_child("Bouncer");
    if (!child) throw std::logic_error("the bouncer template has no child \"Bouncer\"");
    component_on<Bouncer>(*child, "bouncer").force = decimal_option("force", *force);
}

void gun_options(const Options& o, GameObject& copy) {
    // Any integer other than 1 switches the gun off, unlike nogravity, where other values change
    // nothing.
    if (const auto* active = find(o, "active"))
        component_on<Gun>(copy, "gun").active = integer_option("active", *active) == 1;
}

void antigravity_options(const Options& o, GameObject& copy) {
    // Only 1 makes the field weightless; any other value leaves the template's.
    if (const auto* nogravity = find(o, "nogravity"))
        if (integer_option("nogravity", *nogravity) == 1)
            component_on<Antigravity>(copy, "antigravity").noforce = true;
}

void giver_options(const Options& o, GameObject& copy) {
    if (const auto* type = find(o, "type")) component_on<Giver>(copy, "giver").type = *type;
}

void text_options(const Options& o, GameObject& copy) {
    const auto* animated = find(o, "animated");
    const auto* wait = find(o, "wait_player");
    if (!animated && !wait) return;
    auto& reveal = component_on<ShowTextOnHere>(copy, "text");
    // Compared as text, not converted: "1" turns it on, while "01" or "true" turns it off without
    // an error.
    if (animated) reveal.animated = *animated == "1";
    if (wait) reveal.wait_player = decimal_option("wait_player", *wait);
}

void apply_device_options(const std::string& type, const Options& options, GameObject& copy) {
    if (options.empty()) return;
    const ElementType* row = element_type(type);
    // A type without a row, or a row without a reader, is passed over without an error.
    if (row && row->options) row->options(options, copy);
}

}  // namespace nal
