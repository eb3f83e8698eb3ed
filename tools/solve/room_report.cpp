/*
 * Builds a table with a row per catalogue level and splices it into a text file between two marker
 * lines. room_rows fills what can be read from the map, the locale table and the stored replay;
 * room_report then also plays the stored runs in child processes for the mirror check and the
 * longest still time. report_table turns the finished rows into Markdown, and write_report_into
 * replaces the old table. Rows must stay in playing order, since a voice may carry on over the
 * levels after its own.
 */
#include "solve/room_report.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "construction/generate_level.h"
#include "game/level_registry.h"
#include "levels/level_abstract.h"
#include "presentation/locale.h"
#include "presentation/subtitle_schedule.h"
#include "solve/playout.h"
#include "solve/replay_files.h"
#include "solve/stillness.h"

namespace nal::solve {

namespace {

bool one_of(const std::string& type, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (type == n) return true;
    return false;
}

// Each element falls into the first branch that matches its type; types that match no branch are
// left out of the row.
void count_elements(const LevelAbstract& level, const Locale& table, ReportRow& row) {
    std::map<std::string, int> devices;
    std::set<std::int32_t> circuits;
    for (const Element& e : level.elements) {
        if (one_of(e.type, {"wall", "wall_bottom", "wall_top", "wall_left", "wall_right",
                            "wall_complete_left", "wall_complete_right"}))
            ++row.walls;
        else if (one_of(e.type, {"wall_lt", "wall_rt", "wall_lb", "wall_rb"}))
            ++row.slopes;
        else if (one_of(e.type, {"cube", "sphere", "redcube", "redsphere"}))
            ++row.bodies;
        else if (e.type == "lava")
            ++row.lava;
        else if (e.type == "water")
            ++row.water;
        else if (e.type == "multijump")
            ++row.multijump;
        else if (e.type == "text") {
            ++row.texts;
            // A text element counts even without a key. Its key is listed only if the locale table
            // has it, and once per level, in the order of the map.
            const std::string* key = e.option("text");
            if (key != nullptr && table.text.count(*key) != 0 &&
                std::find(row.story_keys.begin(), row.story_keys.end(), *key) ==
                    row.story_keys.end())
                row.story_keys.push_back(*key);
        } else if (GenerateLevel::hands_circuits(e.type)) {
            ++devices[e.type];
            // Needs e.circuits to be set for every type that hands_circuits accepts. The set drops
            // circuits shared by several devices and gives them in ascending order.
            circuits.insert(e.circuits->begin(), e.circuits->end());
        }
    }
    for (const auto& [type, n] : devices)
        row.devices += (row.devices.empty() ? "" : ", ") + std::to_string(n) + " " + type;
    row.circuits.assign(circuits.begin(), circuits.end());
}

// Drains the schedule and returns the time of the last line taken; no voice, or a voice without
// lines, gives 0.
double voice_length(const Locale& table, const std::string& voice) {
    if (voice.empty()) return 0.0;
    SubtitleSchedule schedule = SubtitleSchedule::for_voice(table, voice);
    double last = 0.0;
    while (auto line = schedule.take_earliest()) last = line->time;
    return last;
}

// The stored runs of many levels played at once: each level in its own
// process (the mirror check forks the game itself), at most jobs at a time;
// the mirror check's result comes back as the exit code, the stillness in
// memory shared with the children.
void play_stored_runs(std::vector<ReportRow>& rows, const std::filesystem::path& replays,
                      int jobs) {
    void* shared = ::mmap(nullptr, rows.size() * sizeof(double), PROT_READ | PROT_WRITE,
                          MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::runtime_error("no memory to share with the checks");
    auto* still = static_cast<double*>(shared);
    // -1 marks a level with no measured stillness, which the table shows as a dash. It stays if
    // the child finds no samples or fails before storing a value.
    for (std::size_t i = 0; i < rows.size(); ++i) still[i] = -1.0;
    std::map<pid_t, std::size_t> running;
    auto reap_one = [&]() {
        int status = 0;
        const pid_t pid = ::wait(&status);
        const auto it = running.find(pid);
        if (it == running.end()) return;
        // A child ended by a signal has no exit code and gets 255. Codes above no_replay are read
        // as lost, so an enumerator added after no_replay would be reported as lost too.
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 255;
        rows[it->second].mirror = code <= static_cast<int>(MirrorCheck::no_replay)
                                      ? static_cast<MirrorCheck>(code)
                                      : MirrorCheck::lost;
        running.erase(it);
    };
    // A new child starts only when fewer than jobs are running; a jobs of 0 or less counts as 1.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        while (static_cast<int>(running.size()) >= std::max(1, jobs)) reap_one();
        // Output still in the buffers would be copied into the child and could appear twice if
        // flushed there.
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid < 0) throw std::runtime_error("fork failed");
        if (pid == 0) {
            // If check_mirror throws, the code stays lost. If a later step throws, the mirror
            // result already stored in code is still returned, and only the stillness is missing.
            int code = static_cast<int>(MirrorCheck::lost);
            try {
                code = static_cast<int>(check_mirror(rows[i].level, replays));
                if (const auto samples = stored_run_samples(rows[i].level, replays))
                    still[i] = longest_still_seconds(*samples, kFrameTime);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "nal-solve: level %d: %s\n", static_cast<int>(rows[i].level),
                             e.what());
            }
            ::_exit(code);
        }
        running.emplace(pid, i);
    }
    while (!running.empty()) reap_one();
    // Read only after the last child has been reaped, so no child can still be writing its slot.
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].still_seconds = still[i];
    ::munmap(shared, rows.size() * sizeof(double));
}

std::string seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", s);
    return buf;
}

// A bare "|" would end the table cell early and shift the columns after it.
std::string escape_cell(std::string s) {
    std::string out;
    for (char c : s) out += c == '|' ? std::string("\\|") : std::string(1, c);
    return out;
}

}  // namespace

std::vector<ReportRow> room_report(const std::filesystem::path& replays, int jobs) {
    // The rows must be complete before the children are forked: each child reads its level from
    // its own copy of them, and its slot in the shared memory has the same index as the row.
    std::vector<ReportRow> rows = room_rows(replays);
    play_stored_runs(rows, replays, jobs);
    return rows;
}

std::vector<ReportRow> room_rows(const std::filesystem::path& replays) {
    const std::unique_ptr<Locale> table = make_locale("en");
    std::vector<ReportRow> rows;
    for (const auto& level : numbered_catalogue()) {
        ReportRow row;
        row.level = level->level_no;
        row.chapter = level->part_no;
        // The size, the elements and the voice are read after this call, as parsing the level
        // comes before using its map.
        level->parseLevel();
        row.width = level->x;
        row.height = level->y;
        count_elements(*level, *table, row);
        row.voice = level->voice;
        row.voice_seconds = voice_length(*table, level->voice);
        if (const auto stored = read_replay(replay_path(replays, row.level))) {
            row.has_run = true;
            row.presses = stored->presses.size();
            // Frames become seconds at the fixed frame time: 812 frames are about 13.5 s.
            row.play_seconds = static_cast<double>(stored->length_frames) * kFrameTime;
            row.search = stored->search;
        }
        rows.push_back(std::move(row));
    }
    // Runs once all rows are in place: it needs the play times of later levels, and it keeps a
    // pointer into the vector that a further push_back could invalidate.
    add_voice_coverage(rows);
    return rows;
}

// Credits each run's play time to the latest voice started at or before its level. Example: levels
// of 10, 20 and 15 s, with voices on the first and third, give 30 s heard for the first voice and
// 15 s for the second. Levels before the first voice are credited to none, and a level without a
// run adds nothing.
void add_voice_coverage(std::vector<ReportRow>& rows) {
    ReportRow* voiced = nullptr;
    for (ReportRow& r : rows) {
        if (!r.voice.empty()) {
            voiced = &r;
            r.heard_seconds = 0.0;
        }
        if (voiced && r.has_run) voiced->heard_seconds += r.play_seconds;
    }
}

std::string report_table(const std::vector<ReportRow>& rows) {
    std::ostringstream out;
    // The header, the alignment row and the cells written per row must keep the same 20 columns in
    // the same order.
    out << "| level | ch. | size | walls | slopes | bodies | lava | water | jump | texts | devices "
           "| circuits | story keys | voice (s) | heard | presses | play (s) | still (s) | search "
           "| mirrored |\n"
        << "|---:|---:|---|---:|---:|---:|---:|---:|---:|---:|---|---|---|---|---|---:|---:|---:|--"
           "-"
           "|---|\n";
    for (const ReportRow& r : rows) {
        std::string circuits;
        for (std::int32_t c : r.circuits)
            circuits += (circuits.empty() ? "" : ",") + std::to_string(c);
        std::string keys;
        for (const std::string& k : r.story_keys) keys += (keys.empty() ? "" : ", ") + k;
        // The voice's length is shown beside its name. A voice of 42 s with 30 s heard reads "cut
        // at 30.0" in the next column; equal times count as heard in full.
        const std::string voice =
            r.voice.empty() ? "-" : r.voice + " (" + seconds(r.voice_seconds) + ")";
        // Whether a player as quick as the stored runs hears the voice out.
        const std::string heard = r.voice.empty() ? "-"
                                  : r.heard_seconds >= r.voice_seconds
                                      ? "yes"
                                      : "cut at " + seconds(r.heard_seconds);
        out << "| " << r.level << " | " << r.chapter << " | " << r.width << "x" << r.height << " | "
            << r.walls << " | " << r.slopes << " | " << r.bodies << " | " << r.lava << " | "
            << r.water << " | " << r.multijump << " | " << r.texts << " | "
            << (r.devices.empty() ? "-" : r.devices) << " | " << (circuits.empty() ? "-" : circuits)
            << " | " << (keys.empty() ? "-" : escape_cell(keys)) << " | " << escape_cell(voice)
            << " | " << heard << " | " << (r.has_run ? std::to_string(r.presses) : "-") << " | "
            << (r.has_run ? seconds(r.play_seconds) : "-") << " | "
            << (r.still_seconds >= 0.0 ? seconds(r.still_seconds) : "-") << " | "
            << (r.search.empty() ? "-" : r.search) << " | " << mirror_check_name(r.mirror)
            << " |\n";
    }
    return out.str();
}

// The markers are found only as whole lines, equal to the constants. Without a begin marker the
// table is appended at the end, markers included; with a begin but no end marker, it replaces
// everything from there on.
void write_report_into(const std::filesystem::path& file, const std::string& table) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    in.close();
    const auto begin = std::find(lines.begin(), lines.end(), kReportBegin);
    const auto end = begin == lines.end() ? lines.end() : std::find(begin, lines.end(), kReportEnd);
    std::ostringstream out;
    const auto write_lines = [&](auto from, auto to) {
        for (auto it = from; it != to; ++it) out << *it << "\n";
    };
    write_lines(lines.begin(), begin);
    out << kReportBegin << "\n" << table << kReportEnd << "\n";
    // Starts one past the old end marker, because a new one has just been written.
    if (end != lines.end()) write_lines(end + 1, lines.end());
    // Written aside and renamed, so a failed write leaves the old file whole.
    const std::filesystem::path temp = file.string() + ".new";
    {
        std::ofstream o(temp);
        o << out.str();
        if (!o) throw std::runtime_error("cannot write " + temp.string());
    }
    // The inner block has closed the stream by now, so the text has left its buffer. The new file
    // lies in the same folder, which lets the rename replace the old one in a single step.
    std::filesystem::rename(temp, file);
}

}  // namespace nal::solve
