#pragma once
// The keys, shown in the game. F1 (or "?") during play freezes the scene and
// lays a list of the keys over it; F1, "?", Return, Escape or a click closes
// it again. R retries as the retry control does (a death, counted as that
// control counts it), where that control is shown: never on level 0. On the
// first launch in a window, a one-line hint "F1: keys" shows for a few
// seconds once the player appears. Objects are made when first shown, so a
// run that never shows them has none (nor their texts among the scene's).
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nal {

class GameObject;
class Scene;
class Text;

inline constexpr const char* kKeyHintShownKey = "desktop_key_hint_shown";

class KeyHelp : public Component {
  public:
    static constexpr double kHintSeconds = 5.0;

    void update(double dt) override;

    bool is_open() const;
    void open();
    void close();
    // The hint's text while it shows, else "".
    std::string hint_text() const;

  private:
    bool can_open() const;
    void retry();
    void build_overlay();
    void update_hint(double dt);

    ObjectHandle overlay_;
    ObjectHandle hint_;
    double hint_left_ = 0.0;
    bool hint_done_ = false;
};

void add_key_help(GameObject& level);
// Closes the key list if it is open (the window's Escape); false if it was not.
bool close_key_help(Scene& scene);
// The first-launch hint is for someone at a window: the window driver turns
// it on; headless runs and tests never show it unless asked.
void enable_first_launch_hint(bool enabled);

}  // namespace nal
