#include "content/templates.h"

#include "engine/core/object_template.h"

namespace nal {

void register_player_templates(TemplateTable& /*table*/) {}

}  // namespace nal
