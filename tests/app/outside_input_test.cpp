// What comes from outside the game, given to the real executable: hostile
// statistics replies, settings files that are not ours, a data folder that
// cannot be written or that another game holds, replay paths that are not
// files. The game starts, plays and says what is wrong; it never stops.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "support/loopback_server.h"
#include "support/nal_process.h"
#include "support/temp_dir.h"

namespace nal {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Bytes are read unchanged, so two reads can be compared exactly. A file that cannot be opened
// reads as an empty string.
std::string read_all(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces what the file held. The stream closes on return, so the content is in place before a
// test starts the game on it.
void write_all(const fs::path& p, const std::string& data) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << data;
}

// Gives a null value when the trace is missing or empty, so a caller can check for an object
// before it reads fields.
json last_trace_line(const fs::path& trace) {
    std::ifstream in(trace);
    std::string line;
    std::string last;
    while (std::getline(in, line))
        if (!line.empty()) last = line;
    return last.empty() ? json() : json::parse(last);
}

// Every trace line's save notice, in order, without repeats.
std::vector<std::string> save_notices(const fs::path& trace) {
    std::vector<std::string> seen;
    std::ifstream in(trace);
    std::string line;
    while (std::getline(in, line)) {
        const json j = json::parse(line);
        const auto it = j["texts"].find("SaveProblemText");
        if (it == j["texts"].end()) continue;
        // Only the last notice kept is compared: A, A, B, A gives A, B, A. Frames without a notice
        // are skipped above and do not reset this, so the same text coming back after a gap adds
        // nothing.
        if (seen.empty() || seen.back() != it->get<std::string>()) seen.push_back(*it);
    }
    return seen;
}

TEST(OutsideInput, StatisticsRepliesThatCannotBeReadLeaveTheGameRunning) {
    // The first two bodies follow JSON's grammar but hold numbers past the end of a double, near
    // 1.8e308; the third is not JSON at all. A reader can fail on the two kinds in different ways.
    const std::pair<const char*, std::string> replies[] = {
        {"a number beyond double range", R"({"data": [], "total_players": 1e400})"},
        {"the same deep inside", R"({"data": [{"level_id": 0, "data": {"min_time": -1e999}}]})"},
        {"not JSON", "<html>busy</html>"},
    };
    for (const auto& [what, body] : replies) {
        SCOPED_TRACE(what);
        test::LoopbackServer server;
        // Atomic because the handler counts on a thread of the server while the test waits for the
        // game.
        std::atomic<int> gets{0};
        // The handler has to be registered before start(), or an early request would find no such
        // path. The body is copied into the lambda under its own name because a structured binding
        // cannot be captured directly before C++20.
        server.server().Get("/get_game_stats",
                            [&, body = body](const httplib::Request&, httplib::Response& res) {
                                ++gets;
                                res.set_content(body, "application/json");
                            });
        server.start();
        test::TempDir dir;
        const fs::path trace = dir.path() / "trace.jsonl";
        // Level 16 starts at once; its frames run long enough for the reply
        // from the loopback server to arrive and be read.
        const test::NalRun r = test::run_nal_process(
            "--headless --level 16 --frames 3000 --stats-url " + server.url() + " --data-dir " +
                (dir.path() / "data").string() + " --trace " + trace.string(),
            true, "timeout -k 5 60");
        // timeout ends a hung run after 60 s, and kills it 5 s later if it is still there. Its
        // exit code is then not 0, so a hang fails here instead of blocking the tests.
        EXPECT_EQ(r.exit_code, 0) << r.out;
        // Without a request the reply would never have been tried, and the other checks would
        // prove nothing.
        EXPECT_GE(gets.load(), 1);
        const json last = last_trace_line(trace);
        ASSERT_TRUE(last.is_object());
        // Frames count from 0, so the last of 3000 is 2999.
        EXPECT_EQ(last["frame"], 2999) << "every frame ran";
        EXPECT_EQ(last["texts"]["LevelText"].get<std::string>().find("Ancestors = ["),
                  std::string::npos);
    }
}

TEST(OutsideInput, SettingsFilesThatAreNotOursAreSetAsideAndTheGamePlays) {
    // Each plant is a function rather than a text because one of them makes a folder. The 2 MiB
    // one is blanks before an empty object, still valid JSON, so its size is what sets it apart.
    const std::pair<const char*, std::function<void(const fs::path&)>> plants[] = {
        {"a 13-byte file", [](const fs::path& f) { write_all(f, R"({"format": 1})"); }},
        {"one value nested 100,000 deep",
         [](const fs::path& f) {
             // The brackets balance, so the text is valid JSON and the trial is its depth: a
             // reader that calls itself once per level would go 100,000 calls deep.
             write_all(f, R"({"format": "nal-settings", "version": 1, "checksum": "0", )"
                          R"("values": {"k": )" +
                              std::string(100000, '[') + std::string(100000, ']') + "}}");
         }},
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }},
        {"2 MiB", [](const fs::path& f) { write_all(f, std::string(2 << 20, ' ') + "{}"); }},
    };
    for (const auto& [what, plant] : plants) {
        SCOPED_TRACE(what);
        test::TempDir dir;
        const fs::path settings = dir.path() / "settings.json";
        plant(settings);
        const test::NalRun r = test::run_nal_process(
            "--headless --frames 30 --level 16 --data-dir " + dir.path().string(), false,
            "timeout -k 5 60");
        EXPECT_EQ(r.exit_code, 0) << r.err;
        // Stderr is not merged in this test, so the path has to appear among the error messages
        // themselves.
        EXPECT_NE(r.err.find(settings.string()), std::string::npos) << "named: " << r.err;
        EXPECT_TRUE(fs::exists(dir.path() / "settings.json.damaged-1"));
        // Asking for a regular file matters in the folder case, where a planted folder left in its
        // place would still exist.
        EXPECT_TRUE(fs::is_regular_file(settings)) << "the level start wrote a good file";
    }
}

TEST(OutsideInput, ProgressThatCannotBeSavedIsShownOnceAndTheGamePlaysOn) {
    test::TempDir dir;
    // No folder can be made beneath a regular file, whoever runs the test; taking away write
    // permission would not stop root.
    write_all(dir.path() / "file", "a file where the data folder should be");
    const fs::path data = dir.path() / "file" / "nal";
    const fs::path trace = dir.path() / "trace.jsonl";
    const test::NalRun r = test::run_nal_process("--headless --level 16 --frames 700 --data-dir " +
                                                     data.string() + " --trace " + trace.string(),
                                                 true, "timeout -k 5 60");
    EXPECT_EQ(r.exit_code, 0) << r.out;
    const std::vector<std::string> notices = save_notices(trace);
    ASSERT_EQ(notices.size(), 1u) << "one notice, which then goes away";
    // rfind from position 0 can match only at the start, so this asks for a prefix.
    EXPECT_EQ(notices[0].rfind("Progress cannot be saved: ", 0), 0u) << notices[0];
    EXPECT_NE(notices[0].find(data.string()), std::string::npos) << notices[0];
    // Shown for its seconds, then gone (700 frames are past 8 s).
    const json last = last_trace_line(trace);
    EXPECT_EQ(last["frame"], 699);
}

TEST(OutsideInput, ASecondGameOnTheSameFolderPlaysWithoutSaving) {
    test::TempDir dir;
    // A first run leaves progress; then "another game" holds the folder.
    ASSERT_EQ(
        test::run_nal_process("--headless --level 16 --frames 30 --data-dir " + dir.path().string())
            .exit_code,
        0);
    // Taken after the first run has ended and before the second starts, so a difference at the end
    // can only come from the second.
    const std::string before = read_all(dir.path() / "settings.json");
    // The test process plays the other game. O_CREAT makes this work whether or not the first run
    // left a lock file behind.
    const int fd = ::open((dir.path() / "lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    // LOCK_NB makes a lock that is still held fail at once instead of waiting. The lock lasts as
    // long as fd is open, so fd is closed only after the second run.
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    const fs::path trace = dir.path() / "trace.jsonl";
    const test::NalRun r =
        test::run_nal_process("--headless --level 20 --frames 60 --data-dir " +
                                  dir.path().string() + " --trace " + trace.string(),
                              true, "timeout -k 5 60");
    ::close(fd);
    EXPECT_EQ(r.exit_code, 0) << r.out;
    const std::vector<std::string> notices = save_notices(trace);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("another NAL uses"), std::string::npos) << notices[0];
    EXPECT_EQ(read_all(dir.path() / "settings.json"), before) << "the other game's file stays";
}

TEST(OutsideInput, ReplayPathsThatAreNotFilesAreCommandLineErrors) {
    test::TempDir dir;
    const fs::path huge = dir.path() / "huge.replay";
    // The file has to exist before it can be resized.
    write_all(huge, "");
    fs::resize_file(huge, 17u << 20);  // sparse: costs no disk
    // /dev/zero has no end, so a reader that first took in the whole file would never finish; the
    // kind of file has to be checked before its content.
    const std::pair<std::string, std::string> cases[] = {
        {huge.string(), "larger than"},
        {dir.path().string(), "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {(dir.path() / "missing.replay").string(), "does not exist"},
    };
    for (const auto& [path, says] : cases) {
        const test::NalRun r =
            test::run_nal_process("--headless --frames 10 --replay " + path + " --data-dir " +
                                      (dir.path() / "data").string(),
                                  true, "timeout -k 5 30");
        // 2 is the exit code of a bad command line. A replay file that can be read but holds a bad
        // line ends with 1 instead.
        EXPECT_EQ(r.exit_code, 2) << path << "\n" << r.out;
        EXPECT_NE(r.out.find(says), std::string::npos) << r.out;
        // The path has to be refused before the data folder is created.
        EXPECT_FALSE(fs::exists(dir.path() / "data")) << "nothing written";
    }
}

}  // namespace
}  // namespace nal
