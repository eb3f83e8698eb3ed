/*
 * Opens an SDL window with a renderer, translates SDL events into queued Input calls and shows the
 * finished frames. Drawing goes straight into the window, or into target_ when the requested
 * resolution leads to a smaller size; present copies that texture to the window and then chooses
 * the target for the next frame. Pointer positions are given in render_size() pixels with y
 * growing upwards, so they match the drawing with or without a cap. The window size is asked from
 * SDL whenever it is needed, and only the size of target_ is remembered.
 */
#include "engine/window/sdl_window.h"

#include <SDL2/SDL.h>

#include <cstring>
#include <optional>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/software_target.h"

namespace nal {

namespace {

// The game's keys among the keyboard's; Return only without Alt (Alt+Return
// is full screen). Both the main and the keypad keys count.
std::optional<Key> game_key(SDL_Keycode key, Uint16 mod) {
    const bool shift = (mod & KMOD_SHIFT) != 0;
    switch (key) {
        case SDLK_UP:
            return Key::up;
        case SDLK_DOWN:
            return Key::down;
        case SDLK_LEFT:
            return Key::left;
        case SDLK_RIGHT:
            return Key::right;
        case SDLK_PAGEUP:
            return Key::page_up;
        case SDLK_PAGEDOWN:
            return Key::page_down;
        case SDLK_HOME:
            return Key::home;
        case SDLK_END:
            return Key::end;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if ((mod & KMOD_ALT) != 0) return std::nullopt;
            return Key::enter;
        case SDLK_F1:
            return Key::f1;
        case SDLK_QUESTION:
            return Key::question;
        case SDLK_SLASH:  // "?" is Shift+/ on most layouts
            if (shift) return Key::question;
            return std::nullopt;
        case SDLK_r:
            return Key::r;
        case SDLK_m:
            return Key::m;
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            return Key::minus;
        case SDLK_PLUS:
        case SDLK_KP_PLUS:
        case SDLK_EQUALS:  // "+" is Shift+= on many layouts; = alone is fine too
            return Key::plus;
        default:
            return std::nullopt;
    }
}

}  // namespace

// The destructor does not run when a constructor throws, so each failure path here releases the
// earlier steps itself, newest first, before it throws.
SdlWindow::SdlWindow(const WindowOptions& options) : vsync_(options.vsync ? 1 : 0) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw WindowUnavailable(std::string("no display could be opened (") + SDL_GetError() + ")");
    // Without any display SDL falls back to drivers that show nothing; a
    // window nobody can see is no window, unless one was asked for (tests).
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // The hint has to equal the driver's name exactly: with the hint "dummy" the dummy driver is
    // accepted, without it the same driver is refused.
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        !(requested && std::strcmp(requested, driver) == 0)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw WindowUnavailable("no display could be opened (no X11 or Wayland display found)");
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!window_) {
        // Copied before the cleanup, because later SDL calls may overwrite the error text.
        const std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw WindowUnavailable("no window could be opened (" + why + ")");
    }
    const Uint32 vsync_flag = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    // The software renderer is tried only when this fails, and without the vsync flag; the
    // constructor gives up only if both fail.
    sdl_renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync_flag);
    if (!sdl_renderer_) {
        log_info("window: no accelerated renderer (", SDL_GetError(), "); drawing in software");
        sdl_renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!sdl_renderer_) {
        const std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw WindowUnavailable("no renderer for the window (" + why + ")");
    }
    frame_renderer_ = std::make_unique<FrameRenderer>(sdl_renderer_);
    // Touches are read as fingers; the mouse events SDL makes from them are
    // dropped in handle_event (their "which" is SDL_TOUCH_MOUSEID).
}

// Releases in reverse order of creation. The frame renderer was built on sdl_renderer_ and goes
// first; target_ goes before the renderer, since destroying an SDL renderer also frees its
// textures and would leave target_ dangling.
SdlWindow::~SdlWindow() {
    frame_renderer_.reset();
    if (target_) SDL_DestroyTexture(target_);
    if (sdl_renderer_) SDL_DestroyRenderer(sdl_renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

PixelSize SdlWindow::screen_size() const {
    SDL_DisplayMode mode;
    // SDL answers with a negative index on failure; the first display stands in then.
    const int index = std::max(0, SDL_GetWindowDisplayIndex(window_));
    if (SDL_GetDesktopDisplayMode(index, &mode) != 0) return render_size();
    return {mode.w, mode.h};
}

PixelSize SdlWindow::window_pixels() const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    return {w, h};
}

// Computed afresh on each call, so after a resize it can differ from target_size_ until
// choose_render_target runs again.
PixelSize SdlWindow::render_size() const {
    return capped_render_size(window_pixels(), requested_resolution_);
}

void SdlWindow::set_render_resolution(PixelSize size) {
    requested_resolution_ = size;
    choose_render_target();
}

// Leaves the renderer aimed at where the next frame is drawn. If the window has 1920x1080 pixels
// and render_size() gives 1280x720, a texture of 1280x720 is created; later calls with the same
// sizes keep it and only bind it again, which is needed because present unbinds it.
void SdlWindow::choose_render_target() {
    const PixelSize want = render_size();
    const PixelSize full = window_pixels();
    if (want.width == full.width && want.height == full.height) {
        if (target_) {
            SDL_SetRenderTarget(sdl_renderer_, nullptr);
            SDL_DestroyTexture(target_);
            target_ = nullptr;
        }
        return;
    }
    if (!target_ || target_size_.width != want.width || target_size_.height != want.height) {
        // The old texture may be the current target, so it is unbound before it is destroyed. If
        // the creation below fails, drawing then already goes to the window.
        SDL_SetRenderTarget(sdl_renderer_, nullptr);
        if (target_) SDL_DestroyTexture(target_);
        target_ = SDL_CreateTexture(sdl_renderer_, SDL_PIXELFORMAT_RGBA8888,
                                    SDL_TEXTUREACCESS_TARGET, want.width, want.height);
        target_size_ = want;
        if (!target_) {
            log_warning("window: cannot draw at ", want.width, "x", want.height, " (",
                        SDL_GetError(), "); drawing at the window's size");
            // Back to the value this field starts with, instead of asking for the same texture
            // again after the next frame.
            requested_resolution_ = {};
            return;
        }
        SDL_SetTextureScaleMode(target_, SDL_ScaleModeLinear);
    }
    SDL_SetRenderTarget(sdl_renderer_, target_);
}

void SdlWindow::set_screen_sleep(bool allowed) {
    if (allowed == screen_sleep_) return;
    screen_sleep_ = allowed;
    allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

void SdlWindow::set_vsync(int count) {
    // SDL is only asked for on or off here, so a count of 2 is stored as 1 and waits for one
    // refresh, not two.
    vsync_ = count > 0 ? 1 : 0;
    if (SDL_RenderSetVSync(sdl_renderer_, vsync_) != 0)
        log_debug("window: vsync not changed: ", SDL_GetError());
}

// Example: a window of 1280x720 points drawn at 2560x1440 has a scale of 2 on both axes, so the
// window point (100, 50) becomes x = 200 and y = 1440 - 100 = 1340.
Vec2 SdlWindow::to_pixels(float window_x, float window_y) const {
    // Mouse events come in window points; on a high-DPI screen the drawing
    // has more pixels than the window has points.
    int ww = 1;
    int wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    const PixelSize out = render_size();
    // The divisor is at least 1, so a window reported with size 0 does not divide by zero.
    const float sx = static_cast<float>(out.width) / static_cast<float>(std::max(ww, 1));
    const float sy = static_cast<float>(out.height) / static_cast<float>(std::max(wh, 1));
    // Input takes screen points with the origin at the bottom-left.
    return Vec2(window_x * sx, static_cast<float>(out.height) - window_y * sy);
}

bool SdlWindow::pump_events(Input& input) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle_event(e, input);
    // Nothing resets quit_, so after one quit event each later call returns false as well.
    return !quit_;
}

void SdlWindow::handle_event(const SDL_Event& e, Input& input) {
    const PixelSize out = render_size();
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_KEYDOWN: {
            // A held key keeps sending key-down events. Without this, holding F11 would switch
            // full screen back and forth, and one long press would queue the same key many times.
            if (e.key.repeat) break;
            const SDL_Keycode key = e.key.keysym.sym;
            const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
            if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER)))
                toggle_fullscreen();
            if (key == SDLK_F12) {
                screenshot_requested_ = true;
                frame_renderer_->invalidate();  // the saved picture is this frame's
            }
            // Escape has no entry in game_key, so it reaches the hook but is not queued as a game
            // key.
            if (key == SDLK_ESCAPE && on_escape) on_escape();
            if (const std::optional<Key> k = game_key(key, e.key.keysym.mod)) input.queue_key(*k);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                input.queue_press(
                    to_pixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            } else {
                input.queue_release(
                    to_pixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            input.queue_move(
                to_pixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // A flipped wheel reports its values with the opposite sign. Negating them keeps
            // positive meaning away from the user, which UiSystem relies on for its scroll
            // direction.
            input.queue_wheel(static_cast<float>(
                e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        // Example: at a render size of 1280x720, a finger at (0.25, 0.25) gives x = 320 and y =
        // 0.75 * 720 = 540. No window points are involved, so to_pixels is not used.
        case SDL_FINGERMOTION: {
            // Finger positions are 0..1 across the window, y down.
            const Vec2 p(e.tfinger.x * static_cast<float>(out.width),
                         (1.0f - e.tfinger.y) * static_cast<float>(out.height));
            const long long id = static_cast<long long>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                if (finger_ >= 0) break;  // a second finger is not the primary pointer
                finger_ = id;
                input.queue_press(p);
            } else if (id == finger_) {
                if (e.type == SDL_FINGERUP) {
                    input.queue_release(p);
                    // Frees the role for the next finger that comes down. One already resting on
                    // the screen does not take over, because finger_ is set only on a finger-down
                    // event and its moves carry another id.
                    finger_ = -1;
                } else {
                    input.queue_move(p);
                }
            }
            break;
        }
        case SDL_WINDOWEVENT:
            // What the window showed may be gone (covered, resized, brought
            // back): the next frame draws even if nothing changed.
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                e.window.event == SDL_WINDOWEVENT_SHOWN ||
                e.window.event == SDL_WINDOWEVENT_RESTORED)
                frame_renderer_->invalidate();
            break;
        case SDL_AUDIODEVICEREMOVED:
            // Only playback devices matter here; losing a recording device does not call the hook.
            if (!e.adevice.iscapture && on_audio_device_lost) on_audio_device_lost();
            break;
        default:
            break;
    }
}

void SdlWindow::toggle_fullscreen() {
    const bool now = fullscreen();
    if (SDL_SetWindowFullscreen(window_, now ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        log_warning("window: full screen not changed: ", SDL_GetError());
}

bool SdlWindow::fullscreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test also holds for the desktop mode
    // that the constructor and toggle_fullscreen use.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

// Belongs at the end of each frame, even one that painted nothing, because the target for the next
// frame is chosen here on both paths.
void SdlWindow::present() {
    if (!frame_renderer_->painted()) {
        // Nothing was drawn: the window keeps the last picture.
        choose_render_target();
        return;
    }
    if (target_) {
        // SDL_RenderCopy draws into the current target, so the window has to become the target
        // first. The two null rectangles stretch the whole texture over the whole window.
        SDL_SetRenderTarget(sdl_renderer_, nullptr);
        SDL_RenderCopy(sdl_renderer_, target_, nullptr, nullptr);
    }
    SDL_RenderPresent(sdl_renderer_);
    // The window may have changed size: the next frame's target follows.
    choose_render_target();
}

bool SdlWindow::save_screenshot(const std::string& file) const {
    return save_renderer_png(sdl_renderer_, file);
}

std::filesystem::path SdlWindow::save_numbered_screenshot(
    const std::filesystem::path& folder) const {
    return save_renderer_png_numbered(sdl_renderer_, folder, "screenshot");
}

// Reading clears the request, so one F12 leads to one picture, and several presses before this
// call count as one.
bool SdlWindow::take_screenshot_request() {
    const bool was = screenshot_requested_;
    screenshot_requested_ = false;
    return was;
}

// SDL reports a refresh rate of 0 when it does not know it; that case and a failed query both
// count as 60 Hz. So 60 Hz gives about 0.0167 s and 144 Hz about 0.0069 s.
double SdlWindow::frame_budget() const {
    SDL_DisplayMode mode;
    const int index = std::max(0, SDL_GetWindowDisplayIndex(window_));
    const int hz = SDL_GetCurrentDisplayMode(index, &mode) == 0 && mode.refresh_rate > 0
                       ? mode.refresh_rate
                       : 60;
    return 1.0 / static_cast<double>(hz);
}

}  // namespace nal
