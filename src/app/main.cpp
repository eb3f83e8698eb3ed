// nal: plays in a window, or headless for tests, tools and replays.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/headless_driver.h"
#include "app/input_files.h"
#include "app/level_dump.h"
#include "app/room_picture.h"
#include "app/room_tools.h"
#include "app/text_export.h"
#include "app/window_driver.h"
#include "build_commit.h"
#include "levels/room_file.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const nal::CommandLineResult parsed = nal::parse_command_line(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "nal: %s (see nal --help)\n", parsed.error.c_str());
        return 2;
    }
    const nal::CommandLine& options = parsed.options;
    // Help and version are answered before the input files are checked, so a bad --replay path
    // does not get in their way.
    if (options.help) {
        std::fputs(nal::usage_text().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        // The commit too when built from a git checkout.
        if (*NAL_BUILD_COMMIT)
            std::printf("nal %s (%s)\n", NAL_VERSION, NAL_BUILD_COMMIT);
        else
            std::printf("nal %s\n", NAL_VERSION);
        return 0;
    }
    // Runs ahead of every mode below, so a bad path ends with code 2 even when the chosen mode
    // would not use that file.
    if (const std::string problem = nal::check_input_files(options); !problem.empty()) {
        std::fprintf(stderr, "nal: %s\n", problem.c_str());
        return 2;
    }
    try {
        // The first mode that is set wins and the later ones are ignored; a game run is what
        // remains. The level is tested for being present, not for its value, so level 0 is dumped
        // too.
        if (options.dump_level) return nal::run_dump_level(*options.dump_level);
        if (!options.export_texts.empty()) return nal::run_export_texts(options.export_texts);
        if (options.export_room) return nal::run_export_room(*options.export_room);
        if (!options.dump_room.empty()) return nal::run_dump_room(options.dump_room);
        if (!options.room_picture.empty()) return nal::run_room_picture(options);
        if (options.chapter_sheet) return nal::run_chapter_sheet(options);
        return options.headless ? nal::run_headless(options) : nal::run_window(options);
    } catch (const nal::RoomFileError& e) {
        // A bad room file is a mistake in what was given, like a bad option.
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "nal: %s\n", e.what());
        // A ReplayScriptError that escapes a driver lands here as a std::runtime_error and gives
        // 1, while a replay path refused by check_input_files gives 2.
        return 1;
    }
}
