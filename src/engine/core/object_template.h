#pragma once
// Object templates: named factories that build an object tree onto a fresh
// root object. Scene content registers them in an explicit table.
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace nal {

class GameObject;

struct ObjectTemplate {
    std::string name;                        // the name the copy's root gets
    std::function<void(GameObject&)> build;  // adds components and children
};

class TemplateTable {
  public:
    void add(ObjectTemplate t);
    // The template registered under name, or nullptr.
    const ObjectTemplate* find(std::string_view name) const;
    const std::map<std::string, ObjectTemplate, std::less<>>& all() const { return table_; }

  private:
    std::map<std::string, ObjectTemplate, std::less<>> table_;
};

}  // namespace nal
