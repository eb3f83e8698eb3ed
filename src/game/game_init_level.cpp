// Starting an attempt at a level: counters, stored progress, a fresh level
// root with its builder, mirroring, the timeline start, music, voice,
// subtitles and the report of a first attempt.
#include <cstddef>
#include <stdexcept>

#include "construction/generate_level.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/settings/settings_store.h"
#include "game/game.h"
#include "game/level_root.h"
#include "game/progress_store.h"
#include "levels/level_abstract.h"
#include "presentation/sound.h"
#include "presentation/subtitles.h"

namespace nal {

namespace {

// A retry of a level whose timeline is not reset starts this far into it
// (seconds on the level clock), so everything timed for a first visit is
// already there.
constexpr float kRetryStartTime = 1000.0f;

}  // namespace

void Game::InitLevel(std::int32_t level) {
    ProgressStore progress(*scene().services().settings);
    level_paused_length = 0.0;
    level_iteration = progress.level_tries(level);
    progress.record_level_start(level);  // stores the larger level and flushes
    level_duration = 0.0;

    if (GameObject* old_root = circuit_manager_instance.get()) {
        // Removal waits for the end of the frame; until then the old root
        // must not answer to its name, or the devices and the loop would
        // find it instead of the new one.
        old_root->set_active(false);
        scene().destroy(*old_root);
    }
    circuit_manager_instance = ObjectHandle();

    // A negative number has no level either (a bad preset must not index
    // the list).
    if (level < 0 || static_cast<std::size_t>(level) >= levels.size()) return;
    LevelAbstract& abstract = *levels[static_cast<std::size_t>(level)];
    if (circuit_manager == nullptr)
        throw std::logic_error("the scene gave the game no \"CircuitManager\" template");

    if (abstract.reset_direction && play_level_first_time) ++i_direction;
    const bool mirror = ((level + i_direction) % 2) == 1;
    const float start_time =
        (abstract.reset_counter_on_retry || play_level_first_time) ? 0.0f : kRetryStartTime;
    // The level start every test and tool uses too.
    GenerateLevel& builder = start_level(scene(), abstract, mirror, start_time, level,
                                         language.get(), &game_object(), circuit_manager);
    circuit_manager_instance = builder.game_object().handle();

    current_level = level;

    Sound* sound = Sound::find(scene());
    if (!abstract.music.empty() && sound != nullptr) sound->PlayMusic(abstract.music);
    if (!abstract.voice.empty() && play_level_first_time) {
        if (sound != nullptr) sound->PlayVoice(abstract.voice);
        if (auto* subtitles = game_object().get_component<Subtitles>()) {
            subtitles->SetLanguage(language.get());
            subtitles->RunSubtitles(abstract.voice);
        }
    }
    if (play_level_first_time) SendPostStats();
    paused = false;
}

}  // namespace nal
