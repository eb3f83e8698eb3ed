#pragma once
// How both drivers, the window and the headless one, start the game from
// the command line's choices: the engine configuration they share (data
// folder, seed, assets, the folder lock, the statistics address) and the
// game scene loaded with its preset level and mirroring, or a room file in
// place of the campaign. Each driver adds only what is its own (the window,
// its audio and clock; headless, its deterministic clock and frame time).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/room_session.h"
#include "engine/runtime/engine.h"

namespace nal {

struct CommandLine;

struct GameStart {
    std::filesystem::path data_folder;  // empty: settings kept in memory only
    std::filesystem::path assets_dir;   // as --assets-dir; empty: searched for
    std::uint64_t seed = 0;
    std::optional<std::int32_t> level;     // preset current_level
    std::optional<std::string> stats_url;  // as --stats-url
    // The game's mirroring offset at start-up: 1 builds every level the
    // other way round from the way the game builds it.
    std::int32_t direction = 0;
    std::optional<RoomSource> room;  // play this room instead of the campaign
    std::string volume;              // as --volume: stored before the scene starts
};

// The choices of a command line. A room keeps its settings in memory and
// reports to no service: it is not part of the campaign. Reads the room file
// (throws RoomFileError for a bad one).
GameStart game_start_from(const CommandLine& options);

// The engine configuration both drivers share.
EngineConfig game_engine_config(const GameStart& start);

// Registers the game's scenes (and the room's), loads the game scene and
// presets its level and mirroring.
void load_game(Engine& engine, const GameStart& start);

}  // namespace nal
