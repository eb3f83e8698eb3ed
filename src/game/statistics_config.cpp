/*
 * Picks the statistics address from the command line or the config file, and falls back to an
 * empty string on every failure, so a bad config cannot stop the start.
 */
#include "game/statistics_config.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/log.h"
#include "engine/device/safe_file.h"

namespace nal {

std::string resolve_statistics_base_url(const std::optional<std::string>& command_line,
                                        const std::filesystem::path& data_folder) {
    if (command_line) return *command_line;
    // Joining an empty folder would give a bare "config.json", looked up in the working directory.
    if (data_folder.empty()) return {};
    const std::filesystem::path file = data_folder / "config.json";
    // A config file is a few lines; a link, a device or a huge file is not one.
    constexpr std::size_t kMaxConfigBytes = 64 * 1024;
    std::string text;
    std::string error;
    const FileRead read = read_regular_file(file, kMaxConfigBytes, text, error);
    // Having no config file is normal, so nothing is logged.
    if (read == FileRead::missing) return {};
    if (read != FileRead::ok) {
        log_warning(file.string(), " ", read == FileRead::failed ? error : describe(read),
                    "; no statistics service");
        return {};
    }
    try {
        const nlohmann::json config = nlohmann::json::parse(text);
        // Thrown into the handler below, so a wrong shape is logged just like a parse error.
        if (!config.is_object()) throw std::runtime_error("not a JSON object");
        auto it = config.find("stats_url");
        if (it == config.end() || it->is_null()) return {};
        if (!it->is_string()) throw std::runtime_error("\"stats_url\" is not a string");
        return it->get<std::string>();
    } catch (const std::exception& e) {
        log_warning(file.string(), ": ", e.what(), "; no statistics service");
        return {};
    }
}

}  // namespace nal
