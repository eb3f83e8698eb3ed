#pragma once
// Devices' sound effects go through the Sound of "Level"; a scene without
// one (a bare test room, a tool) plays nothing.
#include <string>

namespace nal {

class Scene;

void play_effect(Scene& scene, const std::string& effect);

}  // namespace nal
