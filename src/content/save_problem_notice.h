#pragma once
// When progress cannot be saved (a read-only or full disk, a folder another
// game holds), the player is told once a session, on screen:
// "Progress cannot be saved: REASON" for a few seconds over everything else
// (a ScreenNotice named "SaveProblem"). The store keeps retrying at every
// flush; a later good flush changes nothing on screen. The notice's objects
// are made only when needed, so a session that saves fine has none.
#include <string>

#include "engine/core/component.h"

namespace nal {

class GameObject;

class SaveProblemNotice : public Component {
  public:
    static constexpr double kShownSeconds = 8.0;

    void update(double dt) override;
    // The text on screen, "" when none is shown.
    std::string shown_text() const;

  private:
    bool told_ = false;  // once per session
};

// Puts the notice on `level` (the object that lives for the whole session).
void add_save_problem_notice(GameObject& level);

}  // namespace nal
