#pragma once
// When progress cannot be saved (a read-only or full disk, a folder another
// game holds), the player is told once a session, on screen:
// "Progress cannot be saved: REASON" for a few seconds over everything else.
// The store keeps retrying at every flush; a later good flush changes
// nothing on screen. The notice's objects are made only when needed, so a
// session that saves fine has none.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nal {

class GameObject;
class Text;

class SaveProblemNotice : public Component {
  public:
    static constexpr double kShownSeconds = 8.0;

    void update(double dt) override;
    // The text on screen, "" when none is shown.
    std::string shown_text() const;

  private:
    void show(const std::string& reason);

    bool told_ = false;  // once per session
    double left_ = 0.0;  // seconds the notice stays
    ComponentHandle<Text> text_;
};

// Puts the notice on `level` (the object that lives for the whole session).
void add_save_problem_notice(GameObject& level);

}  // namespace nal
