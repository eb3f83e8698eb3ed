#include "fuzz/fuzz_targets.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "app/command_line.h"
#include "app/replay_script.h"
#include "common/statistics_records.h"
#include "construction/generate_level.h"
#include "content/templates.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/settings/settings_store.h"
#include "game/level_root.h"
#include "game/statistics_config.h"
#include "levels/level_abstract.h"
#include "server/report_query.h"

namespace nal::fuzz {

namespace fs = std::filesystem;

namespace {

// One folder per process, emptied for every input: the file-reading targets
// read real files, as the game does.
const fs::path& scratch_folder() {
    static const fs::path folder = [] {
        fs::path p = fs::temp_directory_path() / ("nal-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(p);
        set_log_sink([](LogLevel, std::string_view) {});  // refusals are logged by design
        return p;
    }();
    return folder;
}

fs::path fresh_folder() {
    const fs::path& folder = scratch_folder();
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) fs::remove_all(e.path(), ec);
    return folder;
}

void write_file(const fs::path& path, std::string_view data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
}

[[noreturn]] void finding(const std::string& what) {
    std::fprintf(stderr, "fuzz finding: %s\n", what.c_str());
    std::abort();
}

}  // namespace

void replay_script(std::string_view input) {
    try {
        const ReplayScript script = parse_replay_script(std::string(input), "fuzz.replay");
        // Whatever parsed is sorted by frame, as the feeder relies on.
        for (std::size_t i = 1; i < script.presses.size(); ++i)
            if (script.presses[i].frame < script.presses[i - 1].frame)
                finding("presses out of frame order");
    } catch (const ReplayScriptError&) {
    }
}

void settings_file(std::string_view input) {
    const fs::path folder = fresh_folder();
    write_file(folder / "settings.json", input);
    SettingsStore loaded(folder);
    if (loaded.load_source() != SettingsStore::LoadSource::main_file) return;
    // What loads, flushes and loads again to the same values.
    const auto values = loaded.values();
    loaded.set_int("fuzz-touch", 1);  // a flush writes only a dirty store
    if (!loaded.flush()) finding("flush of a loaded store failed");
    SettingsStore again(folder);
    auto expected = values;
    expected.insert_or_assign("fuzz-touch", SettingsStore::Value(std::int32_t{1}));
    auto same = [](const SettingsStore::Value& a, const SettingsStore::Value& b) {
        if (a.index() != b.index()) return false;
        if (auto* fa = std::get_if<float>(&a)) {
            const float fb = std::get<float>(b);
            return (std::isnan(*fa) && std::isnan(fb)) || *fa == fb;
        }
        return a == b;
    };
    if (again.values().size() != expected.size()) finding("reload lost or added values");
    for (const auto& [key, value] : expected) {
        auto it = again.values().find(key);
        if (it == again.values().end() || !same(it->second, value))
            finding("reload changed '" + key + "'");
    }
}

void config_file(std::string_view input) {
    const fs::path folder = fresh_folder();
    write_file(folder / "config.json", input);
    // Any address it gives is the HTTP client's to accept or refuse.
    (void)resolve_statistics_base_url(std::nullopt, folder);
}

void statistics_reply(std::string_view input) {
    try {
        const GameServerData data = parse_game_server_data(std::string(input));
        (void)data;
    } catch (const StatisticsReplyError&) {
    }
}

void level_text(std::string_view input) {
    // The map, then the legend after the first NUL byte.
    const std::size_t split = input.find('\0');
    LevelAbstract level(false);
    level.level = std::string(input.substr(0, split));
    level.specials_types =
        split == std::string_view::npos ? "" : std::string(input.substr(split + 1));
    try {
        level.parseLevel();
    } catch (const LevelFormatError&) {
        return;
    }
    // Sizes the builder can place: a huge map is the parser's to refuse.
    if (level.elements.size() > 4000) return;
    // Built with the game's own templates, for a few frames of its clock.
    Scene scene("fuzz", Services{}, 1);
    register_game_templates(scene.templates());
    try {
        start_level(scene, level, level.x % 2 == 1, 0.0f, -1);
        for (int i = 0; i < 3; ++i) scene.run_frame(0.02);
    } catch (const LevelFormatError&) {
    } catch (const LevelBuildError&) {  // bad content, named by its cell
    }
}

void command_line(std::string_view input) {
    // Arguments separated by NUL bytes, as the kernel hands them over.
    std::vector<std::string> args;
    std::size_t start = 0;
    while (start <= input.size()) {
        const std::size_t end = std::min(input.find('\0', start), input.size());
        args.emplace_back(input.substr(start, end - start));
        start = end + 1;
    }
    const CommandLineResult r = parse_command_line(args);
    if (r.error.empty() && r.options.frames < -1) finding("accepted negative --frames");
}

void report_query(std::string_view input) {
    const stats::ReportLimits limits;
    const stats::ReportOrReason parsed = stats::parse_report_query(input, limits);
    if (const auto* reason = std::get_if<std::string>(&parsed)) {
        // A reason is one line of plain text that never repeats a value.
        for (char c : *reason)
            if (c < 0x20 || c > 0x7E) std::abort();
        return;
    }
    // What is accepted is what the limits allow.
    const stats::PlayerReport& r = std::get<stats::PlayerReport>(parsed);
    if (r.level < -1 || r.level >= limits.level_count ||
        r.levels.size() != static_cast<std::size_t>(r.level + 1) || r.id.empty() ||
        r.id.size() > limits.max_id_bytes ||
        !(r.total_ms >= 0.0 && r.total_ms <= limits.max_total_ms))
        std::abort();
    for (const stats::LevelResult& l : r.levels)
        if (l.tries < 0 || l.tries > limits.max_tries || (l.best_us != -1 && l.best_us <= 0))
            std::abort();
}

}  // namespace nal::fuzz
