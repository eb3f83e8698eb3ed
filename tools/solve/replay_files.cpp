/*
 * Writes stored runs as text and reads them back, parses waypoint hints and lists the levels whose
 * map holds an exit. The two format functions put the frame count in a "# length:" header that
 * read_replay looks for, so the writers and the reader must change together. Press lines pass
 * through as plain strings; nothing here checks them.
 */
#include "solve/replay_files.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "game/level_registry.h"
#include "levels/level_abstract.h"

namespace nal::solve {

// The number is padded to at least three digits: level 7 gives level_007.replay.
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

std::string format_replay(std::int32_t level, const std::string& level_name,
                          const std::vector<std::string>& presses, std::int64_t length_frames,
                          const std::string& search) {
    std::ostringstream out;
    out << "# Level " << level << " (\"" << level_name << "\"): a winning run found by nal-solve.\n"
        << "# Play: nal --headless --level " << level << " --frames " << length_frames
        << " --replay <this file>\n"
        << "# length: " << length_frames << " frames\n";
    // Written with the same "# search: " prefix that read_replay cuts off, so the text comes back
    // unchanged.
    if (!search.empty()) out << "# search: " << search << "\n";
    for (const std::string& p : presses) out << p << "\n";
    return out.str();
}

std::string format_room_replay(const std::filesystem::path& room,
                               const std::vector<std::string>& presses,
                               std::int64_t length_frames) {
    std::ostringstream out;
    // The header names the room without its folder, and has no search line, so a room's run reads
    // back with an empty search.
    out << "# Room " << room.filename().string() << ": a winning run found by nal-solve.\n"
        << "# Play: nal --headless --room " << room.filename().string() << " --frames "
        << length_frames << " --replay <this file>\n"
        << "# length: " << length_frames << " frames\n";
    for (const std::string& p : presses) out << p << "\n";
    return out.str();
}

std::string search_effort(std::int64_t states, std::int64_t moves, double seconds, int jobs) {
    char buf[128];
    // The casts match %lld whatever type std::int64_t is. Example: 1200 states, 60000 moves, 3.2
    // seconds and 8 jobs give "1200 states, 60000 moves, 3.2 s on 8 jobs".
    std::snprintf(buf, sizeof buf, "%lld states, %lld moves, %.1f s on %d jobs",
                  static_cast<long long>(states), static_cast<long long>(moves), seconds, jobs);
    return buf;
}

std::optional<StoredReplay> read_replay(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    StoredReplay r;
    std::string line;
    while (std::getline(in, line)) {
        long long n = 0;
        // The header lines are tested before the general "#" case, which drops other comments. If
        // a header occurs twice, the later one wins.
        if (std::sscanf(line.c_str(), "# length: %lld frames", &n) == 1)
            r.length_frames = n;
        else if (line.rfind("# search: ", 0) == 0)
            r.search = line.substr(10);
        else if (!line.empty() && line[0] != '#')
            r.presses.push_back(line);
    }
    // The length starts at -1, so a negative value here means no usable length line was read. A
    // length of 0 is accepted.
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
        // Blank and comment lines count too, so the number in an error matches the line in an
        // editor.
        ++number;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream fields(line);
        std::vector<std::string> words;
        for (std::string w; fields >> w;) words.push_back(w);
        if (words.empty()) continue;
        Waypoint w;
        // The whole word must be a number: "12" passes, "12x" and "1.5" do not, since from_chars
        // stops before the end of the text.
        auto integer = [](const std::string& text, int& value) {
            auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            return ec == std::errc() && p == text.data() + text.size();
        };
        bool ok = words.size() >= 2 && integer(words[0], w.cell.x) && integer(words[1], w.cell.y);
        if (ok && words.size() == 3)
            ok = integer(words[2], w.radius) && w.radius >= 0;
        else if (ok && words.size() == 4 && (words[2] == "circuit" || words[2] == "held")) {
            w.held = words[2] == "held";
            // Negative circuits are refused because -1 in a Waypoint means that it has no circuit.
            ok = integer(words[3], w.circuit) && w.circuit >= 0;
        } else if (ok && words.size() == 4 && words[2] == "body") {
            w.body = true;
            ok = integer(words[3], w.radius) && w.radius >= 0;
        } else if (words.size() != 2)
            ok = false;
        if (!ok)
            throw std::runtime_error(file.string() + ":" + std::to_string(number) +
                                     ": expected \"X Y\", \"X Y R\", \"X Y circuit C\", \"X Y held "
                                     "C\" or \"X Y body R\"");
        out.push_back(w);
    }
    return out;
}

std::vector<std::int32_t> levels_with_exit() {
    std::vector<std::int32_t> out;
    LevelList levels = numbered_catalogue();
    // The index in the catalogue serves as the level number. The break after a match lists a level
    // once even if it has several exits.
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
