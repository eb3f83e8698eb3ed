#include "app/window_driver.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "app/data_location.h"
#include "app/game_start.h"
#include "app/replay_session.h"
#include "app/room_session.h"
#include "app/window_replay_display.h"
#include "content/key_help.h"
#include "content/screen_notice.h"
#include "engine/core/log.h"
#include "engine/dialog/dialog.h"
#include "engine/render/frame_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/window/sdl_window.h"
#include "game/in_game_menu.h"

namespace nal {

int run_window(const CommandLine& options) {
    // Read the room and the script and open the trace first: a bad file
    // fails before a window flashes up (and before anything is written).
    const GameStart start = game_start_from(options);
    ReplaySession session(options);
    const bool replaying = session.replaying();

    WindowOptions window_options;
    window_options.fullscreen = options.fullscreen.value_or(false);
    std::unique_ptr<SdlWindow> window;
    try {
        window = std::make_unique<SdlWindow>(window_options);
    } catch (const WindowUnavailable& e) {
        std::fprintf(stderr, "nal: %s; to run without a window use nal --headless --frames N\n",
                     e.what());
        return 1;
    }

    EngineConfig config = game_engine_config(start);
    config.audio_device = !options.mute;
    // A replay runs on the game's own clock, as headless: subtitles follow
    // the frames instead of the wall.
    config.deterministic_clock = replaying;
    // A replay lays the game out on the headless surface, so it plays the
    // same whatever size the window draws at. (Made before the engine, which
    // uses it until its scene is gone.)
    WindowReplayDisplay replay_display(*window);
    Engine engine(config);
    engine.set_display(replaying ? static_cast<Display*>(&replay_display) : window.get());
    engine.set_frame_renderer(&window->renderer());
    // A menu or a paused game draws the same picture frame after frame:
    // drawn once, it stays on the window until something changes.
    window->renderer().skip_unchanged = true;
    // During a replay the engine's headless dialog answers (no by default,
    // or as the script's dialog lines say): a native box would stop the run
    // until someone clicked it.
    NativeDialog dialog(window->native());
    if (!replaying) engine.set_dialog(&dialog);
    window->on_audio_device_lost = [&engine] { engine.audio().device_lost(); };
    // Escape opens the menu, which would change a replayed game.
    // Escape first closes the key list, if it is open.
    if (!replaying)
        window->on_escape = [&engine] {
            if (!close_key_help(engine.scene())) open_main_menu(engine.scene());
        };
    // Someone is at the window: the first launch tells them where the keys are.
    enable_first_launch_hint(!replaying);

    load_game(engine, start);

    // The frame loop. Game time comes from the engine's frame times: the
    // measured time of the last frame, or the fixed --frame-time during a
    // replay. This clock also keeps a frame from lasting less than one
    // refresh of the display where vsync does not wait.
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    while (!session.finished()) {
        // The player's own clicks and touches are dropped during a replay,
        // so the game stays the script's; the window's keys still work.
        Input discarded;
        if (!window->pump_events(replaying ? discarded : engine.input())) break;
        const Clock::time_point start = Clock::now();
        const double measured = std::chrono::duration<double>(start - last).count();
        last = start;
        const double dt = replaying ? options.frame_time : measured;
        session.before_frame(engine);
        engine.run_frame(dt);
        session.after_frame(engine.scene(), dt);
        if (window->take_screenshot_request()) {
            // Into the data folder even for a room, whose settings stay in memory.
            const std::filesystem::path folder = data_location(options);
            std::error_code ec;
            std::filesystem::create_directories(folder, ec);
            const std::filesystem::path file = window->save_numbered_screenshot(folder);
            if (!file.empty()) {
                log_info("screenshot saved to ", file.string());
                // Shown from the next frame on: the picture saved has no message in it.
                show_screenshot_notice(engine.scene(), file.string());
            }
        }
        window->present();  // with vsync this waits for the display
        const double spent = std::chrono::duration<double>(Clock::now() - start).count();
        const double rest = window->frame_budget() - spent;
        if (rest > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(rest));
    }
    engine.shutdown();
    return session.finish();
}

}  // namespace nal
