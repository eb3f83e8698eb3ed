/*
 * Checks the replay and screenshot paths of the command line and returns the first problem found
 * as text.
 */
#include "app/input_files.h"

#include <filesystem>
#include <system_error>

namespace nal {

namespace fs = std::filesystem;

std::string check_input_files(const CommandLine& options) {
    std::error_code ec;
    if (!options.replay.empty()) {
        // When the status query fails the result is of type none, which exists() counts as false,
        // so such a path is reported as missing.
        const auto status = fs::status(options.replay, ec);
        if (!fs::exists(status)) return "replay file '" + options.replay + "' does not exist";
        if (!fs::is_regular_file(status))
            return "replay file '" + options.replay + "' is not a regular file";
        const auto size = fs::file_size(options.replay, ec);
        if (ec || size > kMaxReplayBytes)
            return "replay file '" + options.replay + "' is larger than " +
                   std::to_string(kMaxReplayBytes / (1024 * 1024)) + " MiB";
    }
    if (!options.screenshot.empty()) {
        const fs::path folder = fs::path(options.screenshot).parent_path();
        // A bare name such as "a.png" has an empty parent path and means the current folder.
        if (!folder.empty() && !fs::is_directory(folder, ec))
            return "the folder of the screenshot '" + options.screenshot + "' does not exist";
    }
    return "";
}

}  // namespace nal
