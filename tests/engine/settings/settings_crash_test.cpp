// A process killed in the middle of flushing leaves either the old or the
// new settings on disk, never a mix and never nothing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/core/log.h"
#include "engine/settings/settings_store.h"
#include "support/temp_dir.h"

namespace nal {
namespace {

// In the child: flushes generation after generation, each one a consistent
// set of keys (all equal to the generation number), and reports each
// completed flush on the pipe.
[[noreturn]] void flush_forever(const std::filesystem::path& folder, int report_fd) {
    SettingsStore s(folder);
    std::int32_t generation = s.get_int("generation", 0);
    for (;;) {
        ++generation;
        s.set_int("generation", generation);
        s.set_float("copy_float", static_cast<float>(generation));
        s.set_string("copy_string", std::to_string(generation));
        for (int k = 0; k < 20; ++k) s.set_int("level_" + std::to_string(k) + "_try", generation);
        if (!s.flush()) _exit(3);
        if (::write(report_fd, &generation, sizeof generation) != sizeof generation) _exit(4);
    }
}

TEST(SettingsCrash, KilledFlushesLeaveOldOrNewStateNeverAMix) {
    test::TempDir dir;
    std::mt19937 rng(2026);
    std::int32_t last_confirmed = 0;
    LogSink previous = set_log_sink([](LogLevel, std::string_view) {});
    constexpr int kKills = 300;
    for (int kill_no = 0; kill_no < kKills; ++kill_no) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            flush_forever(dir.path(), fds[1]);
        }
        ::close(fds[1]);
        // Let the child run a random while: from before its first flush
        // completes to several flushes in.
        std::uniform_int_distribution<int> micros(0, 3000);
        ::usleep(static_cast<useconds_t>(micros(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself, status " << status;
        std::int32_t confirmed;
        while (::read(fds[0], &confirmed, sizeof confirmed) == sizeof confirmed)
            last_confirmed = confirmed;
        ::close(fds[0]);

        SettingsStore s(dir.path());
        const std::int32_t g = s.get_int("generation", 0);
        // Everything a flush confirmed is there; at most the one flush that
        // was under way when the kill came is there too.
        ASSERT_GE(g, last_confirmed) << "kill " << kill_no;
        ASSERT_LE(g, last_confirmed + 1) << "kill " << kill_no;
        if (g == 0) continue;  // nothing flushed yet
        ASSERT_EQ(s.get_float("copy_float", -1), static_cast<float>(g));
        ASSERT_EQ(s.get_string("copy_string", ""), std::to_string(g));
        for (int k = 0; k < 20; ++k)
            ASSERT_EQ(s.get_int("level_" + std::to_string(k) + "_try", -1), g);
        ASSERT_EQ(s.load_source(), SettingsStore::LoadSource::main_file);
        last_confirmed = g;
    }
    set_log_sink(previous);
    EXPECT_GT(last_confirmed, 0);
}

}  // namespace
}  // namespace nal
