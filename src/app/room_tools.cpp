/*
 * Prints one room to standard output, either a numbered level as room file text or a room file as
 * the level dump, and returns the exit code.
 */
#include "app/room_tools.h"

#include <cstdio>
#include <iostream>

#include "app/level_dump.h"
#include "game/level_registry.h"
#include "levels/level_abstract.h"
#include "levels/room_file.h"

namespace nal {

int run_export_room(std::int32_t level) {
    const LevelList levels = numbered_catalogue();
    if (level < 0 || static_cast<std::size_t>(level) >= levels.size()) {
        std::fprintf(stderr,
                     "nal: --export-room: there is no level %d (levels run from 0 to %zu)\n",
                     static_cast<int>(level), levels.size() - 1);
        return 2;
    }
    std::cout << format_room_file(*levels[static_cast<std::size_t>(level)]) << std::flush;
    // The flush above makes a failed write show in the stream's state before it is tested here.
    return std::cout ? 0 : 1;
}

int run_dump_room(const std::filesystem::path& file) {
    const auto room = load_room_file(file);
    return dump_level_json(*room, std::cout, std::cerr);
}

}  // namespace nal
