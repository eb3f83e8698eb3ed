#pragma once
// The real nal-stats as a child process on 127.0.0.1 with a free port. Its
// log (standard output and error) goes to a file; the port is read from its
// "listening on" line.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace nal::test {

inline std::string read_text_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class StatsServerProcess {
  public:
    // Starts nal-stats with args after "--listen 127.0.0.1:0"; started()
    // says whether it came up within a few seconds.
    StatsServerProcess(const std::vector<std::string>& args, std::filesystem::path log_file)
        : log_file_(std::move(log_file)) {
        std::vector<std::string> argv_text = {NAL_STATS_BINARY, "--listen", "127.0.0.1:0"};
        argv_text.insert(argv_text.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : argv_text) argv.push_back(a.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, log_file_.c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);

        // Up to 10 s for the line (a cold database start included).
        const std::regex listening("listening on https?://127\\.0\\.0\\.1:([0-9]+)");
        for (int i = 0; i < 1000 && pid_ > 0 && port_ == 0; ++i) {
            std::smatch m;
            const std::string text = log();
            if (std::regex_search(text, m, listening)) {
                port_ = std::stoi(m[1]);
                break;
            }
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                exit_status_ = status;
                pid_ = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~StatsServerProcess() {
        if (pid_ > 0) stop(SIGKILL);
    }
    StatsServerProcess(const StatsServerProcess&) = delete;
    StatsServerProcess& operator=(const StatsServerProcess&) = delete;

    bool started() const { return port_ > 0; }
    int port() const { return port_; }
    std::string log() const { return read_text_file(log_file_); }
    // Whether the log comes to hold text within 2 s (a request's line is
    // written just after its answer).
    bool log_shows(const std::string& text) const {
        for (int i = 0; i < 200; ++i) {
            if (log().find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // Sends sig and waits (up to 20 s, then SIGKILL) for the process to end;
    // its exit code, or -1 when a signal ended it.
    int stop(int sig = SIGTERM) {
        if (pid_ > 0) {
            kill(pid_, sig);
            int status = 0;
            for (int i = 0; i < 2000; ++i) {
                if (waitpid(pid_, &status, WNOHANG) == pid_) break;
                if (i == 1999) {
                    kill(pid_, SIGKILL);
                    waitpid(pid_, &status, 0);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            exit_status_ = status;
            pid_ = -1;
        }
        return WIFEXITED(exit_status_) ? WEXITSTATUS(exit_status_) : -1;
    }
    // The exit code of a process that ended by itself (-1 for a signal or
    // while it runs).
    int exit_code() const {
        return pid_ < 0 && WIFEXITED(exit_status_) ? WEXITSTATUS(exit_status_) : -1;
    }

  private:
    std::filesystem::path log_file_;
    pid_t pid_ = -1;
    int port_ = 0;
    int exit_status_ = 0;
};

}  // namespace nal::test
