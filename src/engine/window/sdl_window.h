#pragma once
// The game's window over SDL2: resizable, high-DPI (drawing at the
// renderer's output size in pixels, not at window points), full screen on
// request and toggled by F11 or Alt+Enter. Its events feed Input: the
// primary pointer is the left mouse button or the first finger; mouse
// events SDL synthesises from touches are ignored, or one touch would push
// twice. F12 asks for a screenshot; Escape calls a hook (the menu).
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/math.h"
#include "engine/device/display.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace nal {

class FrameRenderer;
class Input;

struct WindowOptions {
    std::string title = "NAL";
    int width = 1280;  // window points
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
};

// No display could be opened (no X server, no Wayland, a bare console).
class WindowUnavailable : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class SdlWindow final : public Display {
  public:
    explicit SdlWindow(const WindowOptions& options);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Display
    PixelSize screen_size() const override;
    PixelSize render_size() const override;
    // A smaller drawing saves nothing here: it is stretched to the window
    // every frame (a core's worth on a software renderer at full HD).
    bool render_cap_saves_work() const override { return false; }
    // Under a cap smaller than the window, frames are drawn into a texture
    // of the capped size and scaled up to the window when presented.
    void set_render_resolution(PixelSize size) override;
    void set_screen_sleep(bool allowed) override;
    bool screen_sleep() const override { return screen_sleep_; }
    void set_vsync(int count) override;
    int vsync() const override { return vsync_; }

    // Reads every pending event; false once the window was closed (or the
    // process got SIGINT or SIGTERM, which SDL turns into a quit event).
    bool pump_events(Input& input);
    void handle_event(const SDL_Event& event, Input& input);
    bool quit_requested() const { return quit_; }

    void toggle_fullscreen();
    bool fullscreen() const;

    FrameRenderer& renderer() { return *frame_renderer_; }
    SDL_Window* native() const { return window_; }
    void present();
    // Saves what was drawn this frame (call before present).
    bool save_screenshot(const std::string& file) const;
    // Saves folder/screenshot-N.png with the first free N; returns its path
    // (empty when nothing was saved).
    std::filesystem::path save_numbered_screenshot(const std::filesystem::path& folder) const;
    // Taken by the driver when it saves one.
    bool take_screenshot_request();

    // Seconds a frame should last at least: one refresh of the display.
    double frame_budget() const;

    std::function<void()> on_escape;
    std::function<void()> on_audio_device_lost;

  private:
    Vec2 to_pixels(float window_x, float window_y) const;
    // The window's drawable size in pixels, whatever the render target.
    PixelSize window_pixels() const;
    // Draws the next frame into a texture of render_size() when that is
    // smaller than the window, else straight into the window.
    void choose_render_target();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_renderer_ = nullptr;
    std::unique_ptr<FrameRenderer> frame_renderer_;
    PixelSize requested_resolution_{};
    SDL_Texture* target_ = nullptr;  // the capped drawing, or none
    PixelSize target_size_{};
    bool screen_sleep_ = true;
    int vsync_ = 1;
    bool quit_ = false;
    bool screenshot_requested_ = false;
    long long finger_ = -1;  // the finger that is the primary pointer, -1: none
};

}  // namespace nal
