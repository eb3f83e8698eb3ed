#include "content/templates.h"

#include "engine/core/object_template.h"

namespace nal {

void register_room_templates(TemplateTable& /*table*/) {}

}  // namespace nal
