/*
 * Fills one table from the three template families: room, player and devices.
 */
#include "content/templates.h"

namespace nal {

void register_game_templates(TemplateTable& table) {
    register_room_templates(table);
    register_player_templates(table);
    register_device_templates(table);
}

}  // namespace nal
