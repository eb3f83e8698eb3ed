#pragma once
// The player's volume keys: M turns the sound off and on, "-" and "+" make
// the music, the voice and the effects quieter or louder together, 10
// points a press. Each change is stored, applied at once, and shown for a
// moment in a small indicator (a line of text over a level bar) under the
// level labels at the top. The stored levels are applied when the scene starts;
// the indicator's objects are made at the first change.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "presentation/volume_levels.h"

namespace nal {

class GameObject;
class Image;
class Text;

class VolumeControl : public Component {
  public:
    static constexpr double kShownSeconds = 1.5;
    static constexpr std::int32_t kStep = 10;  // percent points a press

    void start() override;
    void update(double dt) override;

    const VolumeLevels& levels() const { return levels_; }
    // The indicator's line, "" while it is hidden.
    std::string shown_text() const;

  private:
    void change(const VolumeLevels& levels);
    void build_indicator();

    VolumeLevels levels_;
    double left_ = 0.0;  // seconds the indicator stays
    ObjectHandle panel_;
    ComponentHandle<Text> text_;
    ComponentHandle<Image> fill_;
};

// Puts the control on `level` (the object that lives for the whole session).
void add_volume_control(GameObject& level);

}  // namespace nal
