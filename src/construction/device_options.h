#pragma once
// Device options: legend options that set a field of the device component
// on a freshly built copy (a button's delays, a power source's clock, a
// bouncer's force, a gun's switch, a weightless gravity field, what a
// dispenser gives, how a map text is revealed). An absent key leaves the
// template's value; an option given to a type that does not read it does
// nothing.
//
// Takes the options as plain text pairs, so it knows the devices and not the
// parsed level.
#include <map>
#include <string>

namespace nal {

class GameObject;

// Writes the options of an element of `type` onto its copy, before the
// copy's components start. Throws std::invalid_argument for a value that is
// not what the option needs, std::logic_error when the template lacks the
// component (or child) the option addresses.
void apply_device_options(const std::string& type,
                          const std::map<std::string, std::string>& options, GameObject& copy);

// The option readers of the types that have options, one per row of the
// element-type table (element_types.h), with the same errors.
void button_options(const std::map<std::string, std::string>& o, GameObject& copy);
void power_options(const std::map<std::string, std::string>& o, GameObject& copy);
void bouncer_options(const std::map<std::string, std::string>& o, GameObject& copy);
void gun_options(const std::map<std::string, std::string>& o, GameObject& copy);
void antigravity_options(const std::map<std::string, std::string>& o, GameObject& copy);
void giver_options(const std::map<std::string, std::string>& o, GameObject& copy);
void text_options(const std::map<std::string, std::string>& o, GameObject& copy);

}  // namespace nal
