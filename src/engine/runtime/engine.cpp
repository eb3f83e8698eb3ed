#include "engine/runtime/engine.h"

#include <stdexcept>

#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/gui_pass.h"
#include "engine/ui/ui_system.h"

namespace nal {

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    settings_ = config_.data_folder.empty() ? std::make_unique<SettingsStore>()
                                            : std::make_unique<SettingsStore>(config_.data_folder);
    if (config_.lock_data_folder && !config_.data_folder.empty()) {
        std::string reason;
        if (!folder_lock_.acquire(config_.data_folder, reason)) {
            // The other process keeps saving; this one plays with what it
            // loaded and says so instead of overwriting the other's progress.
            log_warning("settings: ", reason, "; playing without saving");
            settings_->set_read_only(reason);
        }
    }
    headless_display_.resize(config_.headless_screen);
    device_ =
        std::make_unique<DeviceServices>(config_.data_folder, &headless_display_, config_.env);
    if (config_.deterministic_clock) {
        auto manual = std::make_unique<ManualWallClock>();
        manual_wall_ = manual.get();
        wall_ = std::move(manual);
    } else {
        wall_ = std::make_unique<SystemWallClock>();
    }
    services_.settings = settings_.get();
    services_.device = device_.get();
    services_.display = &headless_display_;
    services_.input = &input_;
    services_.http = &http_;
    http_.set_service_url(config_.service_url);
    audio_ = std::make_unique<Audio>(config_.audio_device);
    if (!config_.assets_folder) config_.assets_folder = default_assets_folder();
    resources_ = std::make_unique<ResourceLoader>(*config_.assets_folder, *audio_);
    headless_dialog_.set_answer(config_.dialog_answer);
    services_.audio = audio_.get();
    services_.resources = resources_.get();
    services_.dialog = &headless_dialog_;
}

void Engine::set_dialog(Dialog* dialog) {
    services_.dialog = dialog ? dialog : &headless_dialog_;
}

Engine::~Engine() {
    scene_.reset();  // components may still use the services while they go
}

void Engine::set_display(Display* display) {
    Display* d = display ? display : &headless_display_;
    services_.display = d;
    device_->set_display(d);
}

void Engine::register_scene(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

void Engine::load_scene(const std::string& name) {
    auto it = builders_.find(name);
    if (it == builders_.end()) throw std::runtime_error("no scene named '" + name + "'");
    scene_.reset();  // the old scene goes completely before the new one is built
    // Each load gets its own seed derived from the run's seed, so a reload
    // repeats exactly in a replay.
    const std::uint64_t seed = config_.seed * 1000003ull + scene_loads_++;
    scene_ = std::make_unique<Scene>(name, services_, seed, wall_.get());
    scene_->add_system<PhysicsWorld>();  // a fresh world: a replayed level repeats exactly
    scene_->add_system<UiSystem>(*scene_);
    it->second(*scene_);
}

void Engine::run_frame(double frame_delta) {
    if (!scene_) throw std::logic_error("run_frame without a scene");
    if (manual_wall_) manual_wall_->advance(std::min(frame_delta, kMaxFrameTime));
    input_.begin_frame();
    http_.poll();  // web requests complete between frames, never inside one
    // Cameras convert with the size we actually draw at.
    const PixelSize surface = services_.display->render_size();
    for (GameObject* o : scene_->find_all_with_tag(kEngineMainCameraTag))
        if (Camera* c = o->get_component<Camera>()) c->pixel_size = surface;
    scene_->run_frame(frame_delta);
    if (renderer_) {
        renderer_->draw(*scene_);
    } else {
        GuiPass pass(surface);
        run_gui_pass(*scene_, pass);
    }
    if (!scene_->requested_load().empty()) {
        const std::string next = scene_->requested_load();
        load_scene(next);
    }
}

void Engine::shutdown() {
    if (settings_->dirty() && !settings_->flush())
        log_warning("settings could not be saved on quit");
}

}  // namespace nal
