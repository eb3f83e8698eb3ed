#pragma once
// The object templates of the game scene, registered by name in explicit
// tables, one table per family. A template's name is the one its element
// types give in construction/element_types.cpp ("player", "moveable",
// "wall", "wall_tri_lb", "mini_gun", ...); the level root is
// "CircuitManager", the room's backdrop "world".
namespace nal {

class TemplateTable;

// Every template of the game.
void register_game_templates(TemplateTable& table);

// The level root, the backdrop, walls, slopes and map texts.
void register_room_templates(TemplateTable& table);
// The player, movable bodies, start and exit lifts, lava, water and
// multijump zones, the invisible exit.
void register_player_templates(TemplateTable& table);
// Every wired device: doors, lamps, buttons, power sources, gates, guns,
// gravity fields, bouncers, dispensers.
void register_device_templates(TemplateTable& table);

}  // namespace nal
