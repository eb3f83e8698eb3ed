#pragma once
// Lava, water and multijump zones: one cell each, a trigger tagged with the
// zone's kind on the template's root, drawn as a translucent tile.
namespace nal {

class TemplateTable;

void register_zone_templates(TemplateTable& table);

}  // namespace nal
