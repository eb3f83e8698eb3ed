#pragma once
// Screen facts and switches the game may ask for. The window backend
// implements it over SDL; headless runs use HeadlessDisplay.
#include <cstdint>

namespace nal {

struct PixelSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

class Display {
  public:
    virtual ~Display() = default;
    // Size of the screen (the desktop), in pixels.
    virtual PixelSize screen_size() const = 0;
    // Size we draw at, in pixels (the renderer's output).
    virtual PixelSize render_size() const = 0;
    // Asks to draw at most at this size (a cap; 0 means no cap).
    virtual void set_render_resolution(PixelSize size) = 0;
    // Whether drawing below the output size saves work here (a phone's
    // screen), so a cap is worth asking for.
    virtual bool render_cap_saves_work() const { return true; }
    virtual void set_screen_sleep(bool allowed) = 0;
    virtual bool screen_sleep() const = 0;
    // Vertical synchronisation: 0 off, 1 every refresh.
    virtual void set_vsync(int count) = 0;
    virtual int vsync() const = 0;
};

// The size a window of output pixels draws at under a cap (0 in either
// axis: no cap): the output itself when it fits, else the output scaled
// down, aspect kept, until it fits (never below one pixel).
PixelSize capped_render_size(PixelSize output, PixelSize cap);

class HeadlessDisplay final : public Display {
  public:
    explicit HeadlessDisplay(PixelSize size = {1280, 720}) : size_(size), render_(size) {}
    PixelSize screen_size() const override { return size_; }
    PixelSize render_size() const override { return render_; }
    void set_render_resolution(PixelSize size) override;
    void set_screen_sleep(bool allowed) override { sleep_ = allowed; }
    bool screen_sleep() const override { return sleep_; }
    void set_vsync(int count) override { vsync_ = count; }
    int vsync() const override { return vsync_; }
    void resize(PixelSize size) {
        size_ = size;
        render_ = size;
    }

  private:
    PixelSize size_;
    PixelSize render_;
    bool sleep_ = true;
    int vsync_ = 1;
};

}  // namespace nal
