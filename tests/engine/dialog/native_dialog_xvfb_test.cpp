// SDL's native confirmation box on a real X server (Xvfb), answered from
// the keyboard by xdotool: Return and Escape both give the negative answer,
// so a question about something irreversible is never confirmed by a key
// pressed out of habit. The outer test re-runs this executable under
// xvfb-run; without xvfb-run or xdotool it is skipped.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/dialog/dialog.h"

extern char** environ;

namespace nal {
namespace {

bool inside_xvfb() {
    return std::getenv("NAL_INSIDE_XVFB") != nullptr;
}

// Presses `key` on the box titled "Reset game ?" once it is mapped (polled
// every 0.1 s for at most 10 s); the shell's exit code says whether it did.
pid_t press_key_on_the_box(const std::string& key) {
    const std::string script =
        "for i in $(seq 100); do "
        "w=$(xwininfo -root -tree 2>/dev/null | awk '/\"Reset game [?]\"/ {print $1; exit}'); "
        "if [ -n \"$w\" ]; then xdotool windowfocus --sync \"$w\" key " +
        key + "; exit $?; fi; sleep 0.1; done; exit 1";
    const char* argv[] = {"sh", "-c", script.c_str(), nullptr};
    pid_t pid = -1;
    if (posix_spawnp(&pid, "sh", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
        return -1;
    return pid;
}

TEST(NativeDialogUnderXvfb, ReturnAndEscapeAnswerNo) {
    if (!inside_xvfb()) {
        if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0 ||
            std::system("command -v xdotool >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "xvfb-run or xdotool is not installed";
        char self[4096];
        const ssize_t n = ::readlink("/proc/self/exe", self, sizeof(self) - 1);
        ASSERT_GT(n, 0);
        self[n] = '\0';
        const std::string command =
            "NAL_INSIDE_XVFB=1 ASAN_OPTIONS=detect_leaks=0 "
            "timeout 120 xvfb-run -a -s '-screen 0 1280x720x24' '" +
            std::string(self) + "' --gtest_filter=NativeDialogUnderXvfb.* 2>&1";
        FILE* pipe = ::popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string output;
        char buf[4096];
        while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) output.append(buf, n);
        const int status = ::pclose(pipe);
        ASSERT_TRUE(WIFEXITED(status)) << output;
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the run under Xvfb failed:\n" << output;
        if (output.find("[  SKIPPED ]") != std::string::npos) GTEST_SKIP() << output;
        return;
    }
    // SDL could not open its box at all (seen on a heavily loaded machine):
    // that says nothing about which button a key answers.
    std::string not_shown;
    const LogSink previous = set_log_sink([&](LogLevel, std::string_view line) {
        if (line.find("could not be shown") != std::string_view::npos) not_shown = line;
    });
    for (const char* key : {"Return", "Escape"}) {
        SCOPED_TRACE(key);
        const pid_t presser = press_key_on_the_box(key);
        ASSERT_GT(presser, 0);
        NativeDialog dialog;
        dialog.set_button_labels("Yes", "No");
        int positive = 0;
        int negative = 0;
        dialog.show_confirm(
            "Reset game ?", "Reset all your progression ?", [&] { ++positive; },
            [&] { ++negative; });
        int status = 0;
        ASSERT_EQ(::waitpid(presser, &status, 0), presser);
        if (!not_shown.empty()) {
            set_log_sink(previous);
            GTEST_SKIP() << not_shown;
        }
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "the key never reached the box";
        EXPECT_EQ(positive, 0);
        EXPECT_EQ(negative, 1);
    }
    set_log_sink(previous);
}

}  // namespace
}  // namespace nal
