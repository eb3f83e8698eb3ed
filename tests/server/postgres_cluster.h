#pragma once
// A throw-away PostgreSQL server for one test: initdb into a temp folder and
// pg_ctl start on a Unix socket in that folder (no TCP port, so parallel
// tests never collide). PostgreSQL refuses to run as root, so as root it
// runs as "nobody". available() is false, with the reason, when the
// binaries are missing or it cannot start.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace nal::test {

class PostgresCluster {
  public:
    explicit PostgresCluster(const std::filesystem::path& folder) : dir_(folder / "pg") {
        bin_ = find_bin();
        if (bin_.empty()) {
            reason_ =
                "PostgreSQL server binaries not found (/usr/lib/postgresql/*/bin/initdb); "
                "scripts/setup.sh installs the postgresql package";
            return;
        }
        std::filesystem::create_directories(dir_);
        if (::geteuid() == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            if (!nobody) {
                reason_ = "running as root and there is no user \"nobody\" to run PostgreSQL as";
                return;
            }
            if (::chown(dir_.c_str(), nobody->pw_uid, nobody->pw_gid) != 0) {
                reason_ = "cannot hand " + dir_.string() + " to the user \"nobody\"";
                return;
            }
            as_user_ = "setpriv --reuid=" + std::to_string(nobody->pw_uid) +
                       " --regid=" + std::to_string(nobody->pw_gid) + " --clear-groups ";
        }
        const std::string data = "'" + (dir_ / "data").string() + "'";
        if (!run(bin_ + "/initdb -D " + data +
                 " -U nalstats --auth=trust -E UTF8 -N --no-instructions")) {
            reason_ = "initdb failed (see " + (dir_ / "setup.log").string() + ")";
            return;
        }
        if (!run(bin_ + "/pg_ctl -D " + data + " -l '" + (dir_ / "server.log").string() +
                 "' -w -t 30 -s -o \"-c listen_addresses='' -c unix_socket_directories='" +
                 dir_.string() + "' -c max_connections=50\" start")) {
            reason_ = "pg_ctl start failed (see " + (dir_ / "server.log").string() + ")";
            return;
        }
        running_ = true;
    }
    ~PostgresCluster() {
        if (running_)
            run(bin_ + "/pg_ctl -D '" + (dir_ / "data").string() + "' -m immediate -s stop");
    }
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    bool available() const { return running_; }
    const std::string& reason() const { return reason_; }
    // The connection URL nal-stats takes.
    std::string url() const {
        return "postgresql:///postgres?host=" + dir_.string() + "&user=nalstats";
    }

  private:
    static std::string find_bin() {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", ec))
            if (std::filesystem::exists(entry.path() / "bin" / "initdb"))
                return (entry.path() / "bin").string();
        return {};
    }
    bool run(const std::string& command) const {
        const std::string line =
            "cd / && " + as_user_ + command + " >>'" + (dir_ / "setup.log").string() + "' 2>&1";
        return std::system(line.c_str()) == 0;
    }

    std::filesystem::path dir_;
    std::string bin_;
    std::string as_user_;
    std::string reason_;
    bool running_ = false;
};

}  // namespace nal::test
