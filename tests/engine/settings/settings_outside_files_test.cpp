// Settings files that someone else wrote or planted: odd headers, deep or
// huge documents, links and folders under our names, numbers at the edges.
// Loading never throws or crashes; what is not ours is set aside and named.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/device/device_services.h"
#include "engine/settings/settings_store.h"
#include "support/temp_dir.h"

namespace nal {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Gives an empty string for a file that cannot be opened, so a missing file shows up as a failed
// comparison. Binary mode keeps the bytes as they are.
std::string read_all(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_all(const fs::path& p, const std::string& data) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << data;
}

// A settings document as another tool would write it: the header and the
// FNV-1a checksum of the values as the store serialises them (compact JSON).
// A value too deep to serialise is taken as written: the depth is refused
// before the checksum is looked at.
std::string settings_file(std::string values_text, bool canonical = true) {
    // Parsing and dumping removes spaces and sorts the keys, so the text that is summed matches
    // the store's own form: {"b": 1, "a": 2} becomes {"a":2,"b":1}.
    if (canonical) values_text = json::parse(values_text).dump();
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : values_text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    // Sixteen hex digits, padded with zeros on the left, and the closing null.
    char sum[17];
    std::snprintf(sum, sizeof sum, "%016llx", static_cast<unsigned long long>(h));
    return std::string(R"({"format": "nal-settings", "version": 1, "checksum": ")") + sum +
           R"(", "values": )" + values_text + "}";
}

// Collects log lines for as long as it lives and then puts the earlier sink back. The sink holds a
// pointer to this object, so it must stay where it was built. Declare it before the store under
// test: it then hears the loading, and also outlives the store.
struct Logged {
    std::vector<std::string> lines;
    LogSink previous;
    Logged() {
        previous = set_log_sink([this](LogLevel, std::string_view t) { lines.emplace_back(t); });
    }
    ~Logged() { set_log_sink(previous); }
    bool has(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

std::size_t damaged_copies(const fs::path& folder) {
    std::size_t n = 0;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().find("settings.json.damaged-") == 0) ++n;
    return n;
}

// Every case starts from a good main file and a good backup, spoils the main file alone, and
// expects the same recovery: a log line with the reason and the path, the backup's value, one copy
// set aside, and a main file that loads again after the next flush.
TEST(SettingsOutsideFiles, FilesThatAreNotOursAreSetAsideNamedAndTheBackupLoads) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& main)> plant;
        const char* logged;
    };
    // A depth of 3 gives {"k": [[[]]]}. The text is passed on as written because parsing and
    // dumping it here would itself have to cope with the nesting.
    const auto deep = [](int depth) {
        return settings_file(R"({"k": )" + std::string(depth, '[') + std::string(depth, ']') + "}",
                             false);
    };
    const Case cases[] = {
        {"a format that is a number", [](const fs::path& m) { write_all(m, R"({"format": 1})"); },
         "is not a settings file"},
        {"a null format beside values",
         [](const fs::path& m) { write_all(m, R"({"format": null, "values": {}})"); },
         "is not a settings file"},
        {"one value nested 100,000 deep", [&](const fs::path& m) { write_all(m, deep(100000)); },
         "nested too deep"},
        {"one value nested 10,000 deep", [&](const fs::path& m) { write_all(m, deep(10000)); },
         "nested too deep"},
        {"a file over the size cap",
         [](const fs::path& m) {
             // 2 << 20 is two MiB of text in one value. Header and checksum are made the usual
             // way, so size is the reason left to refuse it.
             write_all(m, settings_file(R"({"a": {"s": ")" + std::string(2 << 20, 'x') + "\"}}"));
         },
         "larger than the size limit"},
        {"a folder under the file's name",
         [](const fs::path& m) {
             // The name has to be free before a folder can take it.
             fs::remove(m);
             fs::create_directory(m);
         },
         "is not a regular file"},
        {"an int beyond 64 bits unsigned",
         [](const fs::path& m) {
             // This is 2^64 - 1, which JSON parsing accepts as an unsigned number but which does
             // not fit a signed 64-bit one. The refusal must therefore come from the store's own
             // range check.
             write_all(m, settings_file(R"({"current_level": {"i": 18446744073709551615}})"));
         },
         "out-of-range int"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        {
            SettingsStore s(dir.path());
            // Two flushes with different values tell the two files apart: reading 4 later can come
            // only from the backup, since the main file held 5.
            s.set_int("current_level", 4);
            ASSERT_TRUE(s.flush());
            s.set_int("current_level", 5);
            ASSERT_TRUE(s.flush());  // 4 is now the backup
        }
        const fs::path main = dir.path() / "settings.json";
        c.plant(main);
        Logged log;
        SettingsStore s(dir.path());
        EXPECT_TRUE(log.has(c.logged)) << (log.lines.empty() ? "" : log.lines.front());
        EXPECT_TRUE(log.has(main.string())) << "the line names the file";
        EXPECT_EQ(s.load_source(), SettingsStore::LoadSource::backup);
        EXPECT_EQ(s.get_int("current_level", 0), 4);
        EXPECT_EQ(damaged_copies(dir.path()), 1u);
        // Nothing was set since loading, yet this flush must write a main file again, or the next
        // start would still depend on the backup.
        ASSERT_TRUE(s.flush());
        EXPECT_EQ(SettingsStore(dir.path()).load_source(), SettingsStore::LoadSource::main_file);
    }
}

// Six damaged files in a row get the numbers 1 to 6. Three are kept, so 4, 5 and 6 remain, and
// number 6 holds "garbage 5" because the loop counts from 0.
TEST(SettingsOutsideFiles, OnlyTheNewestFewDamagedCopiesAreKept) {
    test::TempDir dir;
    Logged quiet;
    for (int i = 0; i < 6; ++i) {
        write_all(dir.path() / "settings.json", "garbage " + std::to_string(i));
        // Built just for its loading, which moves the garbage aside and frees the name for the
        // next round.
        SettingsStore s(dir.path());
    }
    EXPECT_EQ(damaged_copies(dir.path()), 3u);
    // The newest copy is the highest number and holds the last damage.
    EXPECT_EQ(read_all(dir.path() / "settings.json.damaged-6"), "garbage 5");
    EXPECT_FALSE(fs::exists(dir.path() / "settings.json.damaged-3"));
}

// Each name the store uses in its folder is in turn a link to a file elsewhere. Saving must still
// work, and the file at the other end must keep its text.
TEST(SettingsOutsideFiles, LinksPlantedUnderOurNamesAreNeverWrittenThrough) {
    for (const char* name : {"settings.json", "settings.json.bak", "settings.json.tmp"}) {
        SCOPED_TRACE(name);
        test::TempDir dir;
        test::TempDir elsewhere;
        const fs::path victim = elsewhere.path() / "victim";
        write_all(victim, "keep me");
        fs::create_symlink(victim, dir.path() / name);
        Logged quiet;
        SettingsStore s(dir.path());
        s.set_int("current_level", 7);
        ASSERT_TRUE(s.flush());
        ASSERT_TRUE(s.flush());
        EXPECT_EQ(read_all(victim), "keep me");
        // symlink_status looks at the name itself. A plain is_regular_file on the path would
        // follow a link and pass even if the link were still there.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.path() / "settings.json")));
        EXPECT_EQ(SettingsStore(dir.path()).get_int("current_level", 0), 7);
    }
}

// A value of the wrong type does not condemn the file, which still loads as the main one. Text
// that holds a whole number is read as an int, so "16" gives 16, while "many" gives the default. A
// float stored as text is not converted: "1.5" reads as the default 2.0.
TEST(SettingsOutsideFiles,
     ValuesOfAnotherTypeReadAsDefaultsWithALineAndNumbersAsTextKeepTheirValue) {
    test::TempDir dir;
    write_all(dir.path() / "settings.json",
              settings_file(R"({"current_level": {"s": "16"}, "total_start": {"s": "many"},)"
                            R"( "language": {"i": 3}, "total_time": {"s": "1.5"}})"));
    Logged log;
    SettingsStore s(dir.path());
    ASSERT_EQ(s.load_source(), SettingsStore::LoadSource::main_file);
    EXPECT_EQ(s.get_int("current_level", 0), 16) << "progress written as text survives";
    EXPECT_EQ(s.get_int("total_start", 0), 0);
    // The same read again, so that the count below can tell one line per key from one line per
    // read.
    EXPECT_EQ(s.get_int("total_start", 0), 0);
    EXPECT_EQ(s.get_string("language", "en"), "en");
    EXPECT_EQ(s.get_float("total_time", 2.0f), 2.0f);
    std::size_t about_total_start = 0;
    // The comparison adds 1 for a line that names the key and 0 for the others.
    for (const auto& l : log.lines) about_total_start += l.find("'total_start'") != l.npos;
    EXPECT_EQ(about_total_start, 1u) << "one line per key, not one per read";
    EXPECT_TRUE(log.has("'language'"));
    EXPECT_TRUE(log.has("'total_time'"));
}

// Read-only stops the writing, not the setting: the new 9 is visible through this store while the
// file keeps its old bytes. The reason given to set_read_only() comes back as the flush error.
TEST(SettingsOutsideFiles, AReadOnlyStoreKeepsValuesAndSaysWhyEachFlushFails) {
    test::TempDir dir;
    {
        SettingsStore s(dir.path());
        s.set_int("current_level", 3);
        ASSERT_TRUE(s.flush());
    }
    const std::string before = read_all(dir.path() / "settings.json");
    Logged log;
    SettingsStore s(dir.path());
    s.set_read_only("another NAL uses this data folder");
    s.set_int("current_level", 9);
    EXPECT_FALSE(s.flush());
    // Fails for the same reason as the first, which must not add a second log line.
    EXPECT_FALSE(s.flush());
    EXPECT_EQ(s.last_flush_error(), "another NAL uses this data folder");
    EXPECT_EQ(s.get_int("current_level", 0), 9);
    EXPECT_EQ(read_all(dir.path() / "settings.json"), before);
    std::size_t lines = 0;
    for (const auto& l : log.lines) lines += l.find("another NAL") != l.npos;
    EXPECT_EQ(lines, 1u) << "a failure that repeats is logged once";
}

// A plain file occupies the path of the data folder, so the folder cannot be made and the flush
// fails with that path in its reason.
TEST(SettingsOutsideFiles, AFlushThatFailsThenSucceedsClearsItsReason) {
    test::TempDir dir;
    const fs::path blocked = dir.path() / "nal";
    write_all(blocked, "a file where the folder should be");
    Logged quiet;
    SettingsStore s(blocked);
    s.set_int("a", 1);
    EXPECT_FALSE(s.flush());
    EXPECT_NE(s.last_flush_error().find(blocked.string()), std::string::npos)
        << s.last_flush_error();
    fs::remove(blocked);
    // No value was set since the failure, so success here means that the failed flush left its
    // values waiting.
    EXPECT_TRUE(s.flush()) << "retried at the next flush";
    EXPECT_EQ(s.last_flush_error(), "");
}

// Whatever is found under the file's name, the first start must come up with a valid id. Where it
// can be stored, the second start must read the same id back without logging anything.
TEST(DeviceIdFile, DamagedEmptyLinkedOrHugeFilesAreReplacedOnceAndNeverWrittenThrough) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& file, const fs::path& victim)> plant;
    };
    const Case cases[] = {
        {"empty", [](const fs::path& f, const fs::path&) { write_all(f, ""); }},
        {"not a uuid", [](const fs::path& f, const fs::path&) { write_all(f, "not-a-uuid\n"); }},
        {"huge",
         [](const fs::path& f, const fs::path&) { write_all(f, std::string(1 << 20, 'a')); }},
        {"a link to another file",
         [](const fs::path& f, const fs::path& victim) { fs::create_symlink(victim, f); }},
        {"a folder", [](const fs::path& f, const fs::path&) { fs::create_directory(f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        test::TempDir elsewhere;
        const fs::path victim = elsewhere.path() / "victim";
        write_all(victim, "keep me");
        const fs::path file = dir.path() / "device_id";
        c.plant(file, victim);
        Logged log;
        std::string first;
        {
            DeviceServices d(dir.path(), nullptr);
            first = d.device_id();
        }
        EXPECT_TRUE(is_uuid_v4(first));
        EXPECT_TRUE(log.has("device_id")) << "the replacement is logged";
        EXPECT_EQ(read_all(victim), "keep me");
        if (fs::is_directory(file)) continue;  // a folder stays; the id lives in memory
        // For the link case this shows that the link was replaced by a real file and not filled
        // through.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        EXPECT_EQ(read_all(file), first + "\n");
        // Counted before the second start, so that any line it adds, such as another replacement,
        // fails the last check.
        const std::size_t lines = log.lines.size();
        DeviceServices again(dir.path(), nullptr);
        EXPECT_EQ(again.device_id(), first) << "replaced once: the next start keeps it";
        EXPECT_EQ(log.lines.size(), lines);
    }
}

}  // namespace
}  // namespace nal
