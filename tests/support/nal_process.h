#pragma once
// Runs the nal executable as a real process and collects what it printed.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <string>

namespace nal::test {

struct NalRun {
    int exit_code = -1;  // -1 when it did not exit normally
    std::string out;     // standard output (with standard error when merged)
    std::string err;     // standard error, unless merged
};

// args are appended to the binary's path as they are (shell syntax);
// launcher, if any, goes before it (say "timeout -k 5 60").
inline NalRun run_nal_process(const std::string& args, bool merge_stderr = false,
                              const std::string& launcher = "") {
    static std::atomic<int> counter{0};
    const std::string err_file = std::string(NAL_BUILD_DIR) + "/nal_run_" +
                                 std::to_string(::getpid()) + "_" + std::to_string(counter++) +
                                 ".err";
    const std::string command = launcher + " " + std::string(NAL_BINARY) + " " + args +
                                (merge_stderr ? " 2>&1" : " 2>" + err_file);
    NalRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 8192> buf;
    while (std::size_t n = std::fread(buf.data(), 1, buf.size(), pipe))
        run.out.append(buf.data(), n);
    const int status = ::pclose(pipe);
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (!merge_stderr) {
        if (FILE* f = std::fopen(err_file.c_str(), "r")) {
            while (std::size_t n = std::fread(buf.data(), 1, buf.size(), f))
                run.err.append(buf.data(), n);
            std::fclose(f);
        }
        std::remove(err_file.c_str());
    }
    return run;
}

}  // namespace nal::test
