#include "construction/generate_level.h"

namespace nal {

// Interim: the build pass and the timeline follow in the next commit.
void GenerateLevel::start() {}
void GenerateLevel::update(double) {}
void GenerateLevel::InitLevel(LevelAbstract&, bool, float, std::int32_t) {}
void GenerateLevel::InitiatingLevel() {}
void GenerateLevel::TestDestroy() {}
std::string GenerateLevel::GetFormatedTime(float) const { return {}; }
const ObjectTemplate* GenerateLevel::template_for(const std::string&) const { return nullptr; }
GameObject* GenerateLevel::build_element(Element&) { return nullptr; }
std::string GenerateLevel::cell_label(const Element&) const { return {}; }

}  // namespace nal
