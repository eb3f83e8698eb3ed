/*
 * Keeps templates in a map ordered by name; add() throws on an empty build function or a name
 * already taken.
 */
#include "engine/core/object_template.h"

#include <stdexcept>

namespace nal {

void TemplateTable::add(ObjectTemplate t) {
    if (!t.build) throw std::invalid_argument("template '" + t.name + "' has no build function");
    // Copied because t is moved from below.
    const std::string key = t.name;
    if (!table_.emplace(key, std::move(t)).second)
        throw std::invalid_argument("template '" + key + "' registered twice");
}

const ObjectTemplate* TemplateTable::find(std::string_view name) const {
    auto it = table_.find(name);
    return it == table_.end() ? nullptr : &it->second;
}

}  // namespace nal
