#pragma once
// The engine: owns the platform services and the one loaded scene, runs its
// frames, and carries out scene (re)loads between frames. The window and the
// headless driver both sit on top of this class.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/resource_loader.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/device/data_folder_lock.h"
#include "engine/device/device_services.h"
#include "engine/device/display.h"
#include "engine/dialog/dialog.h"
#include "engine/input/input.h"
#include "engine/net/http_client.h"
#include "engine/settings/settings_store.h"

namespace nal {

struct EngineConfig {
    std::filesystem::path data_folder;  // empty: settings in memory only
    std::uint64_t seed = 0;
    bool deterministic_clock = false;  // headless: the wall clock follows frame times
    EnvLookup env = process_environment();
    bool audio_device = false;  // false: silent (headless runs, --mute)
    // Where Sounds/ lives; unset: searched for (find_assets_folder), and the
    // folder used, or where it looked, is logged. Empty: no sounds.
    std::optional<std::filesystem::path> assets_folder;
    DialogAnswer dialog_answer = DialogAnswer::negative;  // the headless dialog's answer
    // The game's drivers lock the data folder; a second process on the same
    // folder then plays without saving. Tests that build engines side by
    // side on one folder leave it off.
    bool lock_data_folder = false;
    // The web service's base address ("" for none), handed to the HTTP
    // client (HttpClient::service_url).
    std::string service_url;
    // The screen of a run without a window (until a window's display is set).
    PixelSize headless_screen{1280, 720};
};

class FrameRenderer;

// Builds a scene's content (objects, templates) onto a fresh Scene.
using SceneBuilder = std::function<void(Scene&)>;

class Engine {
  public:
    explicit Engine(EngineConfig config);
    ~Engine();

    void register_scene(std::string name, SceneBuilder builder);
    // Replaces the current scene by a fresh one built by name. Throws if no
    // builder has that name.
    void load_scene(const std::string& name);

    // One frame of frame_delta seconds, then any scene load the frame asked for.
    void run_frame(double frame_delta);

    Scene& scene() { return *scene_; }
    bool has_scene() const { return scene_ != nullptr; }
    Services& services() { return services_; }
    SettingsStore& settings() { return *settings_; }
    Input& input() { return input_; }
    HttpClient& http() { return http_; }
    DeviceServices& device() { return *device_; }
    const EngineConfig& config() const { return config_; }

    Audio& audio() { return *audio_; }
    ResourceLoader& resources() { return *resources_; }
    HeadlessDialog& headless_dialog() { return headless_dialog_; }

    // Backends plugged in by the window or by tests (owned elsewhere).
    void set_display(Display* display);
    void set_dialog(Dialog* dialog);
    // Where frames are drawn after their logic. Without one, only the on_gui
    // pass runs (so what it advances, a fade, advances all the same).
    void set_frame_renderer(FrameRenderer* renderer) { renderer_ = renderer; }

    // Flushes the stored settings (on quit).
    void shutdown();

  private:
    EngineConfig config_;
    DataFolderLock folder_lock_;
    std::unique_ptr<SettingsStore> settings_;
    HeadlessDisplay headless_display_;
    Input input_;
    HttpClient http_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<ResourceLoader> resources_;
    HeadlessDialog headless_dialog_;
    FrameRenderer* renderer_ = nullptr;
    std::unique_ptr<DeviceServices> device_;
    std::unique_ptr<WallClock> wall_;
    ManualWallClock* manual_wall_ = nullptr;
    Services services_;
    std::map<std::string, SceneBuilder> builders_;
    std::unique_ptr<Scene> scene_;
    std::uint64_t scene_loads_ = 0;
};

}  // namespace nal
