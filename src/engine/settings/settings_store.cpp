#include "engine/settings/settings_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/core/log.h"

namespace nal {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

constexpr const char* kFileName = "settings.json";
constexpr const char* kFormat = "nal-settings";
constexpr int kVersion = 1;

// FNV-1a over the serialised values: catches a file that still parses as
// JSON but was damaged on disk.
std::string checksum_of(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

json float_to_json(float f) {
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
    return static_cast<double>(f);  // a double holds every float exactly
}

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

json values_to_json(const std::map<std::string, SettingsStore::Value, std::less<>>& values) {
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

// Writes all of data to path and syncs it; false on any failure.
bool write_synced(const fs::path& path, const std::string& data, std::string& error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "open " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = "write " + path.string() + ": " + std::strerror(errno);
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        error = "fsync " + path.string() + ": " + std::strerror(errno);
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        error = "close " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

void sync_folder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

SettingsStore::SettingsStore(fs::path folder) : folder_(std::move(folder)) {
    load();
}

fs::path SettingsStore::file_path() const {
    return folder_ / kFileName;
}
fs::path SettingsStore::backup_path() const {
    return folder_ / (std::string(kFileName) + ".bak");
}

std::int32_t SettingsStore::get_int(std::string_view key, std::int32_t fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<std::int32_t>(&it->second)) return *v;
    return fallback;
}

float SettingsStore::get_float(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return fallback;
}

std::string SettingsStore::get_string(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return std::string(fallback);
}

bool SettingsStore::has_key(std::string_view key) const {
    return values_.find(key) != values_.end();
}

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

void SettingsStore::delete_all() {
    values_.clear();
    dirty_ = true;
}

bool SettingsStore::flush() {
    if (folder_.empty()) {
        dirty_ = false;
        return true;
    }
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        log_warning("settings: cannot create ", folder_.string(), ": ", ec.message());
        return false;
    }
    const json values = values_to_json(values_);
    const std::string values_text = values.dump();
    json doc = {{"format", kFormat},
                {"version", kVersion},
                {"checksum", checksum_of(values_text)},
                {"values", values}};
    const std::string text = doc.dump(1) + "\n";

    const fs::path main = file_path();
    const fs::path temp = folder_ / (std::string(kFileName) + ".tmp");
    std::string error;
    if (!write_synced(temp, text, error)) {
        log_warning("settings: flush failed: ", error);
        return false;
    }
    // Keep the current generation as the backup. A hard link means the main
    // file never goes missing, even for an instant.
    if (fs::exists(main, ec)) {
        const fs::path backup_temp = folder_ / (std::string(kFileName) + ".bak.tmp");
        fs::remove(backup_temp, ec);
        fs::create_hard_link(main, backup_temp, ec);
        if (ec) {
            ec.clear();
            fs::copy_file(main, backup_temp, fs::copy_options::overwrite_existing, ec);
        }
        if (!ec) fs::rename(backup_temp, backup_path(), ec);
        if (ec) log_warning("settings: could not keep a backup: ", ec.message());
    }
    fs::rename(temp, main, ec);
    if (ec) {
        log_warning("settings: flush failed: rename: ", ec.message());
        return false;
    }
    sync_folder(folder_);
    dirty_ = false;
    return true;
}

bool SettingsStore::read_file(const fs::path& path, std::map<std::string, Value, std::less<>>& out,
                              std::string& problem) const {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = "cannot be opened";
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    if (text.empty()) {
        problem = "is empty";
        return false;
    }
    json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) {
        problem = "is not valid JSON";
        return false;
    }
    if (doc.value("format", "") != kFormat || !doc.contains("values") ||
        !doc["values"].is_object()) {
        problem = "is not a settings file";
        return false;
    }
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
        if (entry.contains("i") && entry["i"].is_number_integer()) {
            const auto v = entry["i"].get<std::int64_t>();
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
    std::error_code ec;
    fs::path aside;
    for (int n = 1; n < 1000; ++n) {
        aside = path;
        aside += ".damaged-" + std::to_string(n);
        if (!fs::exists(aside, ec)) break;
    }
    fs::rename(path, aside, ec);
    if (ec)
        log_warning("settings: ", path.string(), " ", problem,
                    "; could not set it aside: ", ec.message());
    else
        log_warning("settings: ", path.string(), " ", problem, "; kept it as ",
                    aside.filename().string());
}

void SettingsStore::load() {
    values_.clear();
    load_source_ = LoadSource::none;
    std::error_code ec;
    bool damage = false;
    for (const fs::path& candidate : {file_path(), backup_path()}) {
        if (!fs::exists(candidate, ec)) continue;
        std::string problem;
        if (read_file(candidate, values_, problem)) {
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
