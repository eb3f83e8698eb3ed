// The stored settings: typed values, defaults, durable flushes, and damaged
// files that are set aside instead of crashing the game.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <random>

#include "engine/core/log.h"
#include "engine/settings/settings_store.h"
#include "support/temp_dir.h"

namespace nal {
namespace {

namespace fs = std::filesystem;

// Puts SettingsStore through real files: one store writes into a temporary folder, then a second
// store built on the same folder shows what a new start of the game would load. The raw byte
// helpers let a test overwrite settings.json between those two stores, and the folder scan finds
// what the second store set aside. Loading happens in the constructor, so a log sink that should
// see its messages has to be installed before the store is built and restored before its captures
// go out of scope.
std::string read_all(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Truncation discards the previous content, and the string is written by its length, so zero bytes
// among random data reach the file too. Closing at the end of the function flushes the data before
// a store reads it.
void write_all(const fs::path& p, const std::string& data) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << data;
}

// Looks at the folder itself without descending. The iteration order is unspecified, so callers
// should rely on the count and not on positions.
std::vector<fs::path> damaged_files(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().find(".damaged-") != std::string::npos)
            found.push_back(e.path());
    return found;
}

TEST(SettingsStore, EachTypeRoundTripsThroughAFlushAndAFreshLoad) {
    test::TempDir dir;
    {
        // This store ends with the block, so the later checks read what the flush put on disk and
        // not values still in memory.
        SettingsStore s(dir.path());
        s.set_int("current_level", 12);
        s.set_int("negative", INT32_MIN);
        // As a float this is 123456.7890625. Writing six significant digits would bring back
        // 123457, which the exact comparison below rejects.
        s.set_float("total_time", 123456.789f);
        // Below the smallest normal float (about 1.18e-38), so it checks that subnormal values
        // survive as well.
        s.set_float("tiny", 1e-38f);
        // JSON has no number for infinity, so the store needs its own way to write it.
        s.set_float("infinite", INFINITY);
        s.set_string("language", "fr");
        s.set_string("unicode", "Français • é ’ \"quoted\"\n");
        ASSERT_TRUE(s.flush());
    }
    SettingsStore s(dir.path());
    EXPECT_EQ(s.load_source(), SettingsStore::LoadSource::main_file);
    EXPECT_EQ(s.get_int("current_level", 0), 12);
    EXPECT_EQ(s.get_int("negative", 0), INT32_MIN);
    EXPECT_EQ(s.get_float("total_time", 0), 123456.789f);  // bit-exact
    EXPECT_EQ(s.get_float("tiny", 0), 1e-38f);
    EXPECT_EQ(s.get_float("infinite", 0), INFINITY);
    EXPECT_EQ(s.get_string("language", ""), "fr");
    EXPECT_EQ(s.get_string("unicode", ""), "Français • é ’ \"quoted\"\n");
}

TEST(SettingsStore, MissingKeysAndOtherTypesReadAsTheDefaultWithoutCreatingKeys) {
    SettingsStore s;
    EXPECT_EQ(s.get_int("level_3_try", 0), 0);
    EXPECT_EQ(s.get_float("level_3_best_time", -1.0f), -1.0f);
    EXPECT_EQ(s.get_string("language", ""), "");
    // Three reads with defaults have gone by; an insert-on-read lookup would have left three keys
    // here.
    EXPECT_TRUE(s.values().empty());

    s.set_float("mixed", 2.5f);
    // A float read as an int gives the caller's default 7, not 2.5 cut down to 2: types are not
    // converted.
    EXPECT_EQ(s.get_int("mixed", 7), 7);
    EXPECT_EQ(s.get_string("mixed", "none"), "none");
    EXPECT_EQ(s.get_float("mixed", 0.0f), 2.5f);
    s.set_int("mixed", 3);  // a write replaces the old type
    EXPECT_EQ(s.get_float("mixed", 0.0f), 0.0f);
    EXPECT_EQ(s.get_int("mixed", 0), 3);
}

TEST(SettingsStore, DeleteAllEmptiesTheStoreAndTheFileAfterAFlush) {
    test::TempDir dir;
    SettingsStore s(dir.path());
    s.set_int("a", 1);
    s.set_string("b", "x");
    ASSERT_TRUE(s.flush());
    s.delete_all();
    EXPECT_FALSE(s.has_key("a"));
    // Flushing an empty store must still replace the file, or "a" and "b" would come back in the
    // next store.
    ASSERT_TRUE(s.flush());
    SettingsStore again(dir.path());
    EXPECT_TRUE(again.values().empty());
    // An emptied file counts as a normal load, which tells it apart from falling back to defaults.
    EXPECT_EQ(again.load_source(), SettingsStore::LoadSource::main_file);
}

TEST(SettingsStore, DamagedFilesAreSetAsideAndTheBackupOrDefaultsLoad) {
    struct Case {
        const char* what;
        // Takes the text of an intact settings file and returns what is written in its place.
        std::function<std::string(const std::string& good)> damage;
    };
    const Case cases[] = {
        {"truncated", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
        {"empty", [](const std::string&) { return std::string(); }},
        {"random bytes",
         [](const std::string&) {
             // The fixed seed yields the same 300 bytes on each run, so a failure can be repeated.
             std::mt19937 rng(7);
             std::string junk(300, '\0');
             for (char& c : junk) c = static_cast<char>(rng());
             return junk;
         }},
        {"valid JSON of another shape", [](const std::string&) { return std::string("[1,2,3]"); }},
        {"one value changed on disk",
         [](const std::string& good) {
             std::string bad = good;
             // Swaps six characters for six, leaving well-formed JSON that parsing alone would
             // accept. If the file no longer contains this text, find returns npos and replace
             // throws, so a changed file format shows up here.
             bad.replace(bad.find("\"i\": 5"), 6, "\"i\": 9");
             return bad;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The main file holds 5 and the backup 4, so the level read back tells which of them was
        // loaded.
        for (bool with_backup : {true, false}) {
            test::TempDir dir;
            {
                SettingsStore s(dir.path());
                s.set_int("current_level", 4);
                ASSERT_TRUE(s.flush());
                if (with_backup) {
                    s.set_int("current_level", 5);
                    ASSERT_TRUE(s.flush());  // the first generation becomes the backup
                } else {
                    fs::remove(s.backup_path());
                    s.set_int("current_level", 5);
                    ASSERT_TRUE(s.flush());
                    // The second flush kept the generation holding 4 as the backup; removing it
                    // leaves settings.json as the sole source.
                    fs::remove(s.backup_path());
                }
            }
            const fs::path main = dir.path() / "settings.json";
            const std::string good = read_all(main);
            write_all(main, c.damage(good));

            std::vector<std::string> logged;
            LogSink previous =
                set_log_sink([&](LogLevel, std::string_view t) { logged.emplace_back(t); });
            SettingsStore s(dir.path());
            // Restored before the assertions, because a failing ASSERT leaves the function and the
            // sink refers to the local vector.
            set_log_sink(previous);

            EXPECT_FALSE(logged.empty());
            ASSERT_EQ(damaged_files(dir.path()).size(), 1u);  // kept for inspection, not deleted
            if (with_backup) {
                EXPECT_EQ(s.load_source(), SettingsStore::LoadSource::backup);
                EXPECT_EQ(s.get_int("current_level", 0), 4);
                // The next flush writes a good main file again.
                ASSERT_TRUE(s.flush());
                EXPECT_EQ(SettingsStore(dir.path()).get_int("current_level", 0), 4);
            } else {
                EXPECT_EQ(s.load_source(), SettingsStore::LoadSource::defaults_after_damage);
                EXPECT_TRUE(s.values().empty());
            }
        }
    }
}

TEST(SettingsStore, AFailingFlushReportsFailureAndKeepsTheValues) {
    test::TempDir dir;
    // A regular file stands where a folder is needed, so "nal" cannot be created beneath it,
    // whatever rights the test runs with.
    const fs::path blocked = dir.path() / "file-not-folder";
    write_all(blocked, "x");
    LogSink previous = set_log_sink([](LogLevel, std::string_view) {});
    SettingsStore s(blocked / "nal");
    s.set_int("a", 1);
    EXPECT_FALSE(s.flush());
    set_log_sink(previous);
    // Staying dirty keeps the unsaved change known, so a later flush still has something to write.
    EXPECT_TRUE(s.dirty());
    EXPECT_EQ(s.get_int("a", 0), 1);
}

}  // namespace
}  // namespace nal
