#pragma once
// The display the game sees while the window plays a replay: the headless
// surface's sizes, whatever the window's own. A replay places its presses
// through the frame's camera, whose pixel size is the drawing size, and the
// interface lays itself out by that size too; at another size the same
// script pushes by a hair more or less, and the run drifts away from the
// headless one within a few presses. So the game is laid out as headless,
// and the window only draws it at its real size (the world at any size,
// the interface exactly on a 16:9 window). Screen sleep and vsync are the
// window's.
#include "engine/device/display.h"

namespace nal {

class WindowReplayDisplay final : public Display {
  public:
    explicit WindowReplayDisplay(Display& window) : window_(window) {}

    PixelSize screen_size() const override { return headless_.screen_size(); }
    PixelSize render_size() const override { return headless_.render_size(); }
    void set_render_resolution(PixelSize size) override { headless_.set_render_resolution(size); }
    void set_screen_sleep(bool allowed) override { window_.set_screen_sleep(allowed); }
    bool screen_sleep() const override { return window_.screen_sleep(); }
    void set_vsync(int count) override { window_.set_vsync(count); }
    int vsync() const override { return window_.vsync(); }

  private:
    Display& window_;
    HeadlessDisplay headless_;  // answers the sizes as a headless run's display does
};

}  // namespace nal
