#pragma once
// Every setting of nal-stats, with its default, and the command line that
// sets them.
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "server/report_query.h"

namespace nal::stats {

struct ServiceOptions {
    std::string host = "127.0.0.1";
    int port = 8080;                  // 0: any free port (the log line names it)
    std::string db = "nal-stats.db";  // a file path, or a postgresql:// URL
    std::string cert_file;            // both set: HTTPS
    std::string key_file;
    std::string path_prefix;  // "/nal" serves /nal/set_player_stat, ...
    // The reverse proxy in front, if any: requests from this address are
    // counted (and logged) by the client address it adds last to
    // X-Forwarded-For. Other peers' X-Forwarded-For is ignored.
    std::string trusted_proxy;
    ReportLimits limits;
    // A report holds its thread until its commit, so the threads bound the
    // reports that share one commit.
    std::size_t threads = 128;
    std::size_t max_connections = 1024;
    double rate_per_second = 20.0;  // per client address; 0: no limit
    double rate_burst = 100.0;
    std::size_t max_body_bytes = 4096;  // the game's POST carries an empty form
    int read_timeout_seconds = 5;
    int keep_alive_seconds = 2;
    double snapshot_interval_seconds = 1.0;
    std::size_t max_batch = 512;
};

// What the command line asks for: run with options, or print text and exit
// with a code (--help, --version, a mistake).
struct PrintAndExit {
    std::string text;
    int code = 0;
};
using CommandLine = std::variant<ServiceOptions, PrintAndExit>;

CommandLine parse_command_line(const std::vector<std::string>& args);

std::string usage_text();

}  // namespace nal::stats
