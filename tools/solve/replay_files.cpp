#include "solve/replay_files.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "game/level_registry.h"
#include "levels/level_abstract.h"

namespace nal::solve {

std::filesystem::path replay_path(const std::filesystem::path& folder, std::int32_t level) {
    char name[32];
    std::snprintf(name, sizeof name, "level_%03d.replay", static_cast<int>(level));
    return folder / name;
}

std::filesystem::path waypoints_path(const std::filesystem::path& folder, std::int32_t level) {
    char name[32];
    std::snprintf(name, sizeof name, "level_%03d.waypoints", static_cast<int>(level));
    return folder / name;
}

std::string format_replay(std::int32_t level, const std::string& level_name, const std::vector<std::string>& presses,
                          std::int64_t length_frames) {
    std::ostringstream out;
    out << "# Level " << level << " (\"" << level_name << "\"): a winning run found by nal-solve.\n"
        << "# Play: nal --headless --level " << level << " --frames " << length_frames << " --replay <this file>\n"
        << "# length: " << length_frames << " frames\n";
    for (const std::string& p : presses) out << p << "\n";
    return out.str();
}

std::optional<StoredReplay> read_replay(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    StoredReplay r;
    std::string line;
    while (std::getline(in, line)) {
        long long n = 0;
        if (std::sscanf(line.c_str(), "# length: %lld frames", &n) == 1) r.length_frames = n;
        else if (!line.empty() && line[0] != '#') r.presses.push_back(line);
    }
    if (r.length_frames < 0) return std::nullopt;
    return r;
}

std::vector<Waypoint> read_waypoints(const std::filesystem::path& file) {
    std::vector<Waypoint> out;
    std::ifstream in(file);
    if (!in) return out;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream fields(line);
        Waypoint w;
        if (!(fields >> w.cell.x)) continue;  // blank or comment
        std::string rest;
        if (!(fields >> w.cell.y) || (fields >> w.radius && w.radius < 0) || (fields.clear(), fields >> rest))
            throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": expected \"X Y\" or \"X Y R\"");
        out.push_back(w);
    }
    return out;
}

std::vector<std::int32_t> levels_with_exit() {
    std::vector<std::int32_t> out;
    LevelList levels = numbered_catalogue();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        levels[i]->parseLevel();
        for (const Element& e : levels[i]->elements)
            if (e.type == "exit") {
                out.push_back(static_cast<std::int32_t>(i));
                break;
            }
    }
    return out;
}

}  // namespace nal::solve
