#pragma once
// The HUD never hides a text of the room. When a wall text (or the touch
// label at a pressed point) would fall under a HUD label, the label moves
// out of its way: the level labels at the top move down below it, the
// times at the bottom left move up above it; with the text gone they go
// back. Only where things are drawn changes, never what the game holds.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nal {

class Text;

class HudClearance : public Component {
  public:
    // Pixels kept between a moved label and the text it makes way for.
    static constexpr float kGap = 6.0f;

    void start() override;
    // After the panels have been fitted to their texts (late_update too,
    // made earlier), before drawing.
    void late_update(double dt) override;

    // How far (canvas units) the top labels and the times are moved now.
    float top_shift() const { return groups_.empty() ? 0.0f : groups_[0].shift; }
    float bottom_shift() const { return groups_.size() < 2 ? 0.0f : groups_[1].shift; }

  private:
    struct Group {
        std::vector<ObjectHandle> objects;
        std::vector<float> rest_y;  // local y of each, canvas units
        float direction = -1.0f;    // -1: moves down, +1: moves up
        float shift = 0.0f;
    };
    std::vector<Group> groups_;
    // The scene's texts, found again only when components come or go.
    std::vector<const Text*> texts_;
    std::uint64_t texts_seen_ = ~std::uint64_t{0};
};

void add_hud_clearance(GameObject& level);

}  // namespace nal
