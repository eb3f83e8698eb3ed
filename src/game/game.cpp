/*
 * Prepares the game when its scene starts: vsync, stored totals, language, level list, starting
 * level and camera handle. The order in start matters where one step uses another's result: the
 * level list has to be complete before the stored level is checked against its size. A language
 * change is stored first and then followed by a load of the same scene, since start is where the
 * language is chosen.
 */
#include "game/game.h"

#include "common/scene_names.h"
#include "common/time_format.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/device/device_services.h"
#include "engine/device/display.h"
#include "engine/settings/settings_store.h"
#include "game/level_registry.h"
#include "game/progress_store.h"

namespace nal {

void Game::start() {
    Services& services = scene().services();
    // Frames run as fast as they come; the game logic does not depend on the rate.
    if (services.display != nullptr)
        services.display->set_vsync(0);
    else if (services.device != nullptr)
        services.device->display().set_vsync(0);

    // The settings service is used without a null check, so it must be set before start; display
    // and device may be missing.
    ProgressStore progress(*services.settings);
    progress.count_launch();
    // The totals are restored whether or not a level was preset (--level):
    // the preset only chooses where to start. Without them the next exit
    // would store this run's times as the whole game's.
    const StoredCounters stored = progress.read_counters();
    total_iteration_time = stored.iteration_time;
    total_game_time = stored.total_time;
    current_iteration = stored.iterations;

    const SystemLanguage system =
        services.device != nullptr ? services.device->system_language() : SystemLanguage::other;
    language = make_language(choose_language_code(
        progress.language(), system == SystemLanguage::french, system == SystemLanguage::english));

    auto chapters = make_chapters();
    total_trailer_count = static_cast<std::int32_t>(PartTrailer().getLevels().size());
    for (auto& level : number_levels(chapters)) levels.push_back(std::move(level));

    const std::int32_t resume = progress.repair_progress_level(
        stored.current_level, static_cast<std::int32_t>(levels.size()));
    // A negative current_level means none was preset. A preset of 0 or more stays, though the
    // stored progress goes through the repair either way.
    if (current_level < 0) current_level = resume;

    GameObject* main_camera = game_object().find_child(kMainCameraName);
    camera = main_camera != nullptr ? main_camera->handle() : ObjectHandle();
}

void Game::NextLanguage(const std::string& lang) {
    ProgressStore(*scene().services().settings).store_language(lang);
    scene().request_load(scene().name());
}

void Game::DestroyLevel() {
    if (GameObject* root = circuit_manager_instance.get()) scene().destroy(*root);
}

std::string Game::TextBugs(const std::string& str, std::int32_t /*coef*/,
                           bool /*desintegration*/) const {
    return str;
}

std::string Game::GetTimeFormat(double TotalMilliseconds, bool hideMilliseconds) const {
    // The nal:: prefix is needed: the plain name would find this member first and call itself
    // without end.
    return nal::GetTimeFormat(TotalMilliseconds, hideMilliseconds);
}

Vec3 Game::getLineEndPlayer(const Vec3& /*PointA*/, const Vec3& Player, const Vec3& /*PlayerSize*/,
                            const Quat& /*PlayerRot*/, float depth) const {
    return Vec3(Player.x, Player.y, depth);
}

// A stored choice wins over the device, so "en" stays "en" on a French one. With nothing stored,
// an English device gets "en_no_sub" and one that is neither French nor English gets "en".
std::string Game::choose_language_code(const std::string& stored, bool device_french,
                                       bool device_english) {
    if (!stored.empty()) return stored;
    if (device_french) return "fr";
    if (device_english) return "en_no_sub";
    return "en";
}

std::unique_ptr<Locale> Game::make_language(const std::string& code) {
    if (code == "en") return std::make_unique<en>();
    if (code == "en_no_sub") return std::make_unique<en_no_sub>();
    // Takes "fr" and also each code not matched above; a stored code arrives here unchecked, so
    // "de" would give fr.
    return std::make_unique<fr>();
}

}  // namespace nal
