/*
 * Holds the process's one GameSetup and derives from it the session options, the level definition
 * and the level number of a game. A room in the setup overrides the level argument in all three,
 * while mirror affects only the session options. Replacing the setup changes later answers, not
 * options already built.
 */
#include "solve/game_setup.h"

#include <stdexcept>
#include <string>

#include "game/level_registry.h"
#include "levels/level_abstract.h"
#include "solve/playout.h"

namespace nal::solve {

namespace {

GameSetup& setup() {
    static GameSetup s;
    return s;
}

}  // namespace

void set_game_setup(GameSetup s) {
    setup() = std::move(s);
}

const GameSetup& game_setup() {
    return setup();
}

HeadlessSessionOptions solver_session_options(std::int32_t level,
                                              const std::filesystem::path& data_folder) {
    HeadlessSessionOptions options;
    options.data_folder = data_folder;
    options.seed = kSeed;
    options.level = level;
    options.stats_url.emplace();  // "": never talk to a service while searching
    options.frame_time = kFrameTime;
    options.direction = setup().mirror ? 1 : 0;
    if (setup().room) {
        options.room = setup().room;
        options.level.reset();  // the room presets its own level
    }
    return options;
}

std::shared_ptr<LevelAbstract> level_definition(std::int32_t level) {
    if (setup().room) return std::make_shared<LevelAbstract>(*setup().room->room);
    LevelList levels = numbered_catalogue();
    // Levels count from 0, so a catalogue of 30 accepts 0 to 29 and throws for 30.
    if (level < 0 || static_cast<std::size_t>(level) >= levels.size())
        throw std::runtime_error("there is no level " + std::to_string(level));
    // The list is a local one, so its entry can be moved out.
    return std::move(levels[static_cast<std::size_t>(level)]);
}

std::int32_t played_level(std::int32_t level) {
    return setup().room ? kRoomSlot : level;
}

}  // namespace nal::solve
