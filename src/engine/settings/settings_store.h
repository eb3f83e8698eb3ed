#pragma once
// The stored settings: a persistent key-value store of 32-bit ints, 32-bit
// floats and strings, kept as one JSON file.
//
// Reads never create keys; a missing key, or one stored with another type,
// reads as the caller's default (logged once per key; an integer stored as
// text reads as that integer). Writes stay in memory until flush().
// A flush is durable and atomic: the new file is written beside the old one,
// synced, and renamed over it; the previous generation is kept as a backup.
// A damaged file is set aside under a new name, the backup (or nothing) is
// loaded instead, and a line is logged: loading never throws.
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace nal {

class SettingsStore {
  public:
    using Value = std::variant<std::int32_t, float, std::string>;

    // An in-memory store (flush does nothing), for tests and tools.
    SettingsStore() = default;
    // A store kept in folder/settings.json; loads it at once. The folder is
    // created on the first flush.
    explicit SettingsStore(std::filesystem::path folder);

    std::int32_t get_int(std::string_view key, std::int32_t fallback) const;
    float get_float(std::string_view key, float fallback) const;
    std::string get_string(std::string_view key, std::string_view fallback) const;
    bool has_key(std::string_view key) const;

    void set_int(std::string_view key, std::int32_t value);
    void set_float(std::string_view key, float value);
    void set_string(std::string_view key, std::string value);
    void delete_all();

    // Writes the store to disk. Returns false (and logs) when that failed;
    // the values stay in memory and the next flush tries again.
    bool flush();
    // Why the last flush failed ("" after a good one), for the player to see.
    const std::string& last_flush_error() const { return last_flush_error_; }
    // Keeps every value in memory only: each flush fails with reason (another
    // process owns the folder).
    void set_read_only(std::string reason);
    bool dirty() const { return dirty_; }

    const std::map<std::string, Value, std::less<>>& values() const { return values_; }
    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path file_path() const;
    std::filesystem::path backup_path() const;
    // What load found (for tests and the log).
    enum class LoadSource { none, main_file, backup, defaults_after_damage };
    LoadSource load_source() const { return load_source_; }

  private:
    void load();
    bool read_file(const std::filesystem::path& path,
                   std::map<std::string, Value, std::less<>>& out, std::string& problem) const;
    void set_aside(const std::filesystem::path& path, const std::string& problem);
    bool flush_failed(const std::string& reason);
    void report_wrong_type(std::string_view key, const char* wanted) const;

    std::filesystem::path folder_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    LoadSource load_source_ = LoadSource::none;
    std::string last_flush_error_;
    std::string read_only_reason_;
    mutable std::set<std::string, std::less<>> reported_keys_;
};

}  // namespace nal
