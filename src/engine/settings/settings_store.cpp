/*
 * Holds typed settings in memory and moves them to and from one checksummed JSON file.
 * Construction runs load, which tries the main file and then the backup through read_file; a
 * candidate that fails is renamed by set_aside, and the first that passes fills values_. Getters
 * consult only values_, setters change it and raise dirty_, and flush serialises it, copies the
 * current main file to the backup and then replaces the main file. values_to_json and read_file
 * must agree on the entry form and on the exact text that checksum_of hashes, or a file just
 * written will not load again.
 */
#include "engine/settings/settings_store.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/device/safe_file.h"

namespace nal {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

constexpr const char* kFileName = "settings.json";
constexpr const char* kFormat = "nal-settings";
constexpr int kVersion = 1;
// Full progress of all 116 levels is about 18 KB; anything far larger is not
// ours, and reading it would cost the start-up its memory and time.
constexpr std::size_t kMaxFileBytes = 1024 * 1024;
// The document is {"values": {key: {"i": 1}}}: three levels. Deeper nesting is
// damage, and serialising a deep value again would exhaust the stack.
constexpr int kMaxDepth = 8;
// Set-aside copies of damaged files kept for a curious user; older ones go.
constexpr int kKeptDamagedCopies = 3;

// FNV-1a over the serialised values: catches a file that still parses as
// JSON but was damaged on disk.
std::string checksum_of(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull;
    // Read as unsigned char, since a signed char above 127 would sign-extend and flip the upper
    // bits of h in the xor.
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    // Room for 16 hex digits and the terminator; the zero padding keeps the text at a fixed width.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

// JSON has no literal for NaN or the infinities, so they travel as strings that float_from_json
// turns back.
json float_to_json(float f) {
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
    return static_cast<double>(f);  // a double holds every float exactly
}

// Leaves out untouched when it returns false. Whole numbers such as 3 are accepted too, because
// is_number covers integers.
bool float_from_json(const json& j, float& out) {
    if (j.is_number()) {
        out = static_cast<float>(j.get<double>());
        return true;
    }
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "nan")
            out = std::nanf("");
        else if (s == "inf")
            out = INFINITY;
        else if (s == "-inf")
            out = -INFINITY;
        else
            return false;
        return true;
    }
    return false;
}

// The one-letter key records the stored type, so an int 3 becomes {"i": 3} and a float 3 stays a
// float under "f" after a reload.
json values_to_json(const std::map<std::string, SettingsStore::Value, std::less<>>& values) {
    // An explicit object makes an empty store dump as {} and not null, which read_file would
    // refuse.
    json out = json::object();
    for (const auto& [key, value] : values) {
        if (auto* i = std::get_if<std::int32_t>(&value))
            out[key] = {{"i", *i}};
        else if (auto* f = std::get_if<float>(&value))
            out[key] = {{"f", float_to_json(*f)}};
        else
            out[key] = {{"s", std::get<std::string>(value)}};
    }
    return out;
}

}  // namespace

// Construction can already rename files on disk, because load sets damaged ones aside. folder_ has
// to be set first, as both candidate paths are built from it.
SettingsStore::SettingsStore(fs::path folder) : folder_(std::move(folder)) {
    load();
}

fs::path SettingsStore::file_path() const {
    return folder_ / kFileName;
}
fs::path SettingsStore::backup_path() const {
    return folder_ / (std::string(kFileName) + ".bak");
}

void SettingsStore::report_wrong_type(std::string_view key, const char* wanted) const {
    // Once per key: a getter may run every frame.
    if (reported_keys_.insert(std::string(key)).second)
        log_warning("settings: '", key, "' is not stored as ", wanted, "; using the default");
}

std::int32_t SettingsStore::get_int(std::string_view key, std::int32_t fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<std::int32_t>(&it->second)) return *v;
    // A number written as text (by hand, or by an old tool) keeps its value,
    // so the next flush does not write the default over a player's progress.
    if (auto* text = std::get_if<std::string>(&it->second)) {
        std::int32_t parsed = 0;
        const char* end = text->data() + text->size();
        const auto [ptr, err] = std::from_chars(text->data(), end, parsed);
        // The whole text must be one int32: "42" gives 42, while "42x" stops before end and
        // "99999999999" is out of range, so both end at the fallback. The stored value itself
        // remains text.
        if (err == std::errc() && ptr == end && !text->empty()) return parsed;
    }
    report_wrong_type(key, "an integer");
    return fallback;
}

// Does no conversion, unlike get_int: a key stored as the int 1 gives the fallback, not 1.0.
float SettingsStore::get_float(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    report_wrong_type(key, "a number");
    return fallback;
}

std::string SettingsStore::get_string(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    report_wrong_type(key, "text");
    return std::string(fallback);
}

bool SettingsStore::has_key(std::string_view key) const {
    return values_.find(key) != values_.end();
}

// Replaces value and type together, so an int written over a text entry makes the key an int.
// dirty_ rises even if the value is the same.
void SettingsStore::set_int(std::string_view key, std::int32_t value) {
    values_.insert_or_assign(std::string(key), Value(value));
    dirty_ = true;
}

void SettingsStore::set_float(std::string_view key, float value) {
    values_.insert_or_assign(std::string(key), Value(value));
    dirty_ = true;
}

void SettingsStore::set_string(std::string_view key, std::string value) {
    values_.insert_or_assign(std::string(key), Value(std::move(value)));
    dirty_ = true;
}

// Touches memory only; the files keep the old values until a flush succeeds, and that flush still
// copies the old main file to the backup.
void SettingsStore::delete_all() {
    values_.clear();
    dirty_ = true;
}

// Writes whether or not dirty_ is set. Every failure return leaves dirty_ as it was, so unsaved
// changes remain marked.
bool SettingsStore::flush() {
    // Checked before the read-only reason, so an in-memory store reports success even when it was
    // set read-only.
    if (folder_.empty()) {
        dirty_ = false;
        return true;
    }
    // Comes before any file call, so a read-only store does not even create the folder.
    if (!read_only_reason_.empty()) return flush_failed(read_only_reason_);
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) return flush_failed("cannot create " + folder_.string() + ": " + ec.message());
    const json values = values_to_json(values_);
    // The checksum covers this compact dump, which read_file reproduces from the parsed values;
    // both sides must dump the same way.
    const std::string values_text = values.dump();
    json doc = {{"format", kFormat},
                {"version", kVersion},
                {"checksum", checksum_of(values_text)},
                {"values", values}};
    // The indentation is only in the file and does not enter the checksum.
    const std::string text = doc.dump(1) + "\n";

    const fs::path main = file_path();
    // Keep the current generation as the backup, copied through a new file of
    // our own (never through a link someone left under the backup's name).
    std::string current;
    std::string read_error;
    // With no readable main file, as on a first flush or after load fell back to the backup, this
    // step is skipped and an existing backup stays as it is. A failed copy is logged but does not
    // stop the save.
    if (read_regular_file(main, kMaxFileBytes, current, read_error) == FileRead::ok) {
        std::string backup_error;
        if (!write_file_atomically(folder_, backup_path().filename().string(), current,
                                   backup_error))
            log_warning("settings: could not keep a backup: ", backup_error);
    }
    std::string error;
    if (!write_file_atomically(folder_, kFileName, text, error)) return flush_failed(error);
    dirty_ = false;
    last_flush_error_.clear();
    return true;
}

bool SettingsStore::flush_failed(const std::string& reason) {
    // Once per distinct reason: a full disk must not write a line a frame.
    if (reason != last_flush_error_) log_warning("settings: flush failed: ", reason);
    // Remembered until a flush succeeds and clears it, so the same reason is logged again if it
    // returns after a good save.
    last_flush_error_ = reason;
    return false;
}

void SettingsStore::set_read_only(std::string reason) {
    // An empty reason makes the store writable, since flush tests only whether this string is
    // empty.
    read_only_reason_ = std::move(reason);
}

// Accepts a file whole or not at all: entries gather in a local map, and out changes only after
// the last one passes, so one bad entry rejects the file and load can go on to the backup with
// nothing half-filled.
bool SettingsStore::read_file(const fs::path& path, std::map<std::string, Value, std::less<>>& out,
                              std::string& problem) const {
    std::string text;
    std::string error;
    const FileRead read = read_regular_file(path, kMaxFileBytes, text, error);
    if (read != FileRead::ok) {
        problem = read == FileRead::failed ? error : describe(read);
        return false;
    }
    if (text.empty()) {
        problem = "is empty";
        return false;
    }
    bool too_deep = false;
    const json::parser_callback_t depth_limit = [&](int depth, json::parse_event_t, json&) {
        if (depth > kMaxDepth) too_deep = true;
        return !too_deep;  // drop what lies below the limit instead of building it
    };
    json doc = json::parse(text, depth_limit, /*allow_exceptions=*/false);
    // Tested before the validity check, because dropped values could otherwise be reported as
    // invalid JSON.
    if (too_deep) {
        problem = "is nested too deep";
        return false;
    }
    // With exceptions off, a syntax error comes back as a discarded value; the second test turns
    // away valid JSON such as [] that is not an object.
    if (doc.is_discarded() || !doc.is_object()) {
        problem = "is not valid JSON";
        return false;
    }
    const auto format = doc.find("format");
    // The order matters: operator[] on a non-const json would insert a missing key as null, so
    // contains runs first.
    if (format == doc.end() || !format->is_string() || *format != kFormat ||
        !doc.contains("values") || !doc["values"].is_object()) {
        problem = "is not a settings file";
        return false;
    }
    // Hashes the parsed values, not the bytes on disk: a re-indented file still passes, while
    // changing a 1 to a 2 without a new checksum fails.
    if (!doc.contains("checksum") || !doc["checksum"].is_string() ||
        doc["checksum"].get<std::string>() != checksum_of(doc["values"].dump())) {
        problem = "fails its checksum";
        return false;
    }
    std::map<std::string, Value, std::less<>> loaded;
    for (const auto& [key, entry] : doc["values"].items()) {
        if (!entry.is_object() || entry.size() != 1) {
            problem = "has a malformed entry '" + key + "'";
            return false;
        }
        // A fraction under "i", such as 1.5, is not an integer and falls through to the malformed
        // case.
        if (entry.contains("i") && entry["i"].is_number_integer()) {
            // An unsigned JSON number read as signed would wrap (2^64-1 as -1).
            const bool too_big = entry["i"].is_number_unsigned() &&
                                 entry["i"].get<std::uint64_t>() > std::uint64_t{INT32_MAX};
            // An unsigned value that is too large becomes 2147483648, one past the int32 range, so
            // the check below rejects it along with the other out-of-range values.
            const auto v = too_big ? std::int64_t{INT32_MAX} + 1 : entry["i"].get<std::int64_t>();
            if (v < INT32_MIN || v > INT32_MAX) {
                problem = "has an out-of-range int '" + key + "'";
                return false;
            }
            loaded.emplace(key, Value(static_cast<std::int32_t>(v)));
        } else if (entry.contains("f")) {
            float f;
            if (!float_from_json(entry["f"], f)) {
                problem = "has a malformed float '" + key + "'";
                return false;
            }
            loaded.emplace(key, Value(f));
        } else if (entry.contains("s") && entry["s"].is_string()) {
            loaded.emplace(key, Value(entry["s"].get<std::string>()));
        } else {
            problem = "has a malformed entry '" + key + "'";
            return false;
        }
    }
    out = std::move(loaded);
    return true;
}

void SettingsStore::set_aside(const fs::path& path, const std::string& problem) {
    // The next number after the highest one there, so the newest copy is the
    // highest; only the newest few are kept.
    const std::string prefix = path.filename().string() + ".damaged-";
    std::vector<int> taken;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder_, ec)) {
        const std::string name = entry.path().filename().string();
        // The prefix includes the full file name, so the main file and the backup are numbered and
        // pruned separately.
        if (name.rfind(prefix, 0) != 0) continue;
        const std::string digits = name.substr(prefix.size());
        // Six digits at most keep stoi within int. A name like settings.json.damaged-old is not
        // counted, and so is not deleted either.
        if (digits.empty() || digits.size() > 6 ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        taken.push_back(std::stoi(digits));
    }
    std::sort(taken.begin(), taken.end());
    const int number = taken.empty() ? 1 : taken.back() + 1;
    fs::path aside = path;
    aside += ".damaged-" + std::to_string(number);
    fs::rename(path, aside, ec);
    // If the rename fails, nothing is pruned and the older copies stay.
    if (ec) {
        log_warning("settings: ", path.string(), " ", problem,
                    "; could not set it aside: ", ec.message());
        return;
    }
    log_warning("settings: ", path.string(), " ", problem, "; kept it as ",
                aside.filename().string());
    taken.push_back(number);
    // taken is in ascending order, so the lowest numbers go first: with 1, 2, 3 and the new 4,
    // only i = 0 passes the test and copy 1 is removed.
    for (std::size_t i = 0; i + kKeptDamagedCopies < taken.size(); ++i) {
        fs::path old = path;
        old += ".damaged-" + std::to_string(taken[i]);
        // remove_all also clears a copy that is a non-empty directory, which a plain remove would
        // refuse.
        fs::remove_all(old, ec);
    }
}

// Source none means neither file existed, as on a first run; defaults_after_damage means something
// was there but nothing could be read.
void SettingsStore::load() {
    values_.clear();
    load_source_ = LoadSource::none;
    std::error_code ec;
    bool damage = false;
    for (const fs::path& candidate : {file_path(), backup_path()}) {
        // symlink_status: a link is looked at, not followed.
        if (!fs::exists(fs::symlink_status(candidate, ec))) continue;
        std::string problem;
        if (read_file(candidate, values_, problem)) {
            // A good main file ends the search, so the backup is then not examined at all.
            load_source_ = candidate == file_path() ? LoadSource::main_file : LoadSource::backup;
            if (load_source_ == LoadSource::backup) {
                log_warning("settings: using the backup ", candidate.filename().string());
                dirty_ = true;  // the next flush restores a main file
            }
            return;
        }
        damage = true;
        set_aside(candidate, problem);
    }
    if (damage) {
        log_warning("settings: no readable settings left; starting from defaults");
        load_source_ = LoadSource::defaults_after_damage;
    }
}

}  // namespace nal
