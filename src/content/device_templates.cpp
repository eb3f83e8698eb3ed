/*
 * Fills the table with the device templates by running each family's registration in turn, from
 * doors to guns.
 */
#include "content/device_parts.h"
#include "content/templates.h"

namespace nal {

void register_device_templates(TemplateTable& table) {
    register_door_and_lamp_templates(table);
    register_button_templates(table);
    register_logic_templates(table);
    register_field_templates(table);
    register_gun_templates(table);
}

}  // namespace nal
