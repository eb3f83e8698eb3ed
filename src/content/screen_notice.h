#pragma once
// A line (or two) of text on a panel over everything else, for a few
// seconds: what the game tells the player about the desktop around it
// ("Progress cannot be saved: REASON", "Screenshot saved: PATH"). Each kind
// of notice has its own name (its objects are NAMECanvas, NAMETextBg and
// NAMEText), its own colours and place; showing it again replaces its text
// and starts its time again. The objects are made at the first showing.
// Its time is the wall's, so a notice goes when it should even while the
// scene stands frozen.
#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nal {

class GameObject;
class Scene;
class Text;

struct NoticeStyle {
    Color ink;
    Color paper;
    float top = 0.0f;  // canvas units from the screen centre to the panel's top
    int lines = 1;     // the panel's height in lines; longer texts wrap into them
};

class ScreenNotice : public Component {
  public:
    std::string name;
    NoticeStyle style;

    void show(const std::string& text, double seconds);
    void update(double dt) override;
    // The text on screen, "" when none is shown.
    std::string shown_text() const;

  private:
    void build();

    double until_ = 0.0;  // wall seconds the notice goes at
    ComponentHandle<Text> text_;
};

// The notice `name` on `level` (the object that lives for the whole
// session), added with `style` the first time.
ScreenNotice& screen_notice(GameObject& level, const std::string& name, const NoticeStyle& style);

// F12's answer: "Screenshot saved: PATH" for two seconds.
inline constexpr double kScreenshotNoticeSeconds = 2.0;
void show_screenshot_notice(Scene& scene, const std::string& path);

}  // namespace nal
