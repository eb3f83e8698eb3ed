#pragma once
// Lava acts through its tag alone: its trigger is tagged "Lava", the player
// dies on touching it and bodies inside are braked. The component only marks
// the zone's object.
#include "engine/core/component.h"

namespace nal {

class Lava : public Component {};

}  // namespace nal
