/*
 * Turns the program's arguments into a filled ServiceOptions, or into a text and exit code when
 * help is asked for or something is wrong. A table maps each option that takes a value to a
 * function that parses it, stores it and says whether it is acceptable. The loop walks the
 * arguments from left to right and stops at the first mistake. The rule that ties two options
 * together is tested after the loop, so their order does not matter.
 */
#include "server/service_options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace nal::stats {

namespace {

// Succeeds only when the whole text is one number that fits T: empty text, a leading space or plus
// sign, and trailing characters are refused. For "12x" out has already become 12 when false is
// returned, so callers must drop it on failure.
template <typename T>
bool parse_number(const std::string& text, T& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// "ADDR:PORT", "[v6addr]:PORT" or ":PORT" (all addresses).
bool parse_listen(const std::string& text, ServiceOptions& o) {
    std::string host;
    std::string port;
    if (!text.empty() && text.front() == '[') {
        // In "[::1]:8080" close is 4, so the host is the 3 characters from index 1, "::1", and the
        // port starts at index 6.
        const std::size_t close = text.find("]:");
        if (close == std::string::npos) return false;
        host = text.substr(1, close - 1);
        port = text.substr(close + 2);
    } else {
        const std::size_t colon = text.rfind(':');
        if (colon == std::string::npos) return false;
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
        if (host.empty()) host = "0.0.0.0";
    }
    int p = -1;
    // A missing port is empty text, which does not parse. The host can still be empty here only
    // for "[]:PORT".
    if (host.empty() || !parse_number(port, p) || p < 0 || p > 65535) return false;
    o.host = host;
    o.port = p;
    return true;
}

}  // namespace

std::string usage_text() {
    return R"(nal-stats: the statistics service of NAL
usage: nal-stats [options]
  --help, --version
  --listen ADDR:PORT        address to serve (default 127.0.0.1:8080; [::1]:PORT
                            for IPv6, :PORT for every address, port 0 for any free)
  --db PATH|URL             SQLite file (default nal-stats.db) or a PostgreSQL
                            URL postgresql://user@host:port/database
  --cert FILE --key FILE    serve HTTPS with this certificate chain and key (PEM)
  --path-prefix /P          serve /P/set_player_stat and /P/get_game_stats
  --trusted-proxy ADDR      a reverse proxy's address: its requests count as from
                            the last address it adds to X-Forwarded-For
  --levels N                levels in the game's catalogue (default 116)
  --threads N               request threads (default 128)
  --max-connections N       connections served or waiting (default 1024)
  --rate R --burst B        requests per second per client address on average,
                            and in a row (default 20 and 100; --rate 0: no limit)
  --max-query-bytes N       longest report query (default 8000)
  --max-body-bytes N        largest request body (default 4096)
  --max-id-bytes N          longest player id (default 128)
  --max-name-bytes N        longest user name (default 256; names are not stored)
  --read-timeout S          seconds a client may take to send a request (default 5)
  --keep-alive S            seconds an idle connection stays open (default 2)
  --snapshot-interval S     seconds between refreshes of /get_game_stats (default 1)
  --max-batch N             reports committed in one transaction at most (default 512)
SIGTERM or Ctrl+C finishes the requests in progress and exits.
)";
}

CommandLine parse_command_line(const std::vector<std::string>& args) {
    ServiceOptions o;
    // This helper and the two below return a parser bound to one field. The field is captured by
    // reference, so the parser writes straight into o and must not outlive it; min is copied
    // because the helper has returned by the time the parser runs.
    auto size_option = [](std::size_t& field, std::size_t min) {
        return
            [&field, min](const std::string& v) { return parse_number(v, field) && field >= min; };
    };
    auto seconds_option = [](double& field, double min) {
        return [&field, min](const std::string& v) {
            // from_chars reads "inf" as a double, and infinity would pass the minimum, so
            // finiteness is tested separately.
            return parse_number(v, field) && std::isfinite(field) && field >= min;
        };
    };
    auto int_option = [](int& field, int min) {
        return
            [&field, min](const std::string& v) { return parse_number(v, field) && field >= min; };
    };
    // Starts from the default, which stays when --levels is absent; the range check in the table
    // makes the narrowing after the loop lossless.
    std::int64_t levels = o.limits.level_count;
    const std::map<std::string, std::function<bool(const std::string&)>> options = {
        {"--listen", [&](const std::string& v) { return parse_listen(v, o); }},
        {"--db",
         [&](const std::string& v) {
             o.db = v;
             return !v.empty();
         }},
        {"--cert",
         [&](const std::string& v) {
             o.cert_file = v;
             return !v.empty();
         }},
        {"--key",
         [&](const std::string& v) {
             o.key_file = v;
             return !v.empty();
         }},
        {"--path-prefix",
         [&](const std::string& v) {
             // "/nal/" becomes "/nal" and "/" becomes empty, so appending a route that starts with
             // a slash never doubles it. "nal" is refused.
             o.path_prefix = v;
             while (!o.path_prefix.empty() && o.path_prefix.back() == '/') o.path_prefix.pop_back();
             return o.path_prefix.empty() || o.path_prefix.front() == '/';
         }},
        {"--trusted-proxy",
         [&](const std::string& v) {
             o.trusted_proxy = v;
             return !v.empty();
         }},
        {"--levels",
         [&](const std::string& v) {
             return parse_number(v, levels) && levels >= 1 && levels <= 10000;
         }},
        {"--threads", size_option(o.threads, 1)},
        {"--max-connections", size_option(o.max_connections, 1)},
        {"--rate", seconds_option(o.rate_per_second, 0.0)},
        {"--burst", seconds_option(o.rate_burst, 1.0)},
        {"--max-query-bytes", size_option(o.limits.max_query_bytes, 1)},
        {"--max-body-bytes", size_option(o.max_body_bytes, 1)},
        {"--max-id-bytes", size_option(o.limits.max_id_bytes, 3)},
        {"--max-name-bytes", size_option(o.limits.max_name_bytes, 0)},
        {"--read-timeout", int_option(o.read_timeout_seconds, 1)},
        {"--keep-alive", int_option(o.keep_alive_seconds, 0)},
        {"--snapshot-interval", seconds_option(o.snapshot_interval_seconds, 0.01)},
        {"--max-batch", size_option(o.max_batch, 1)},
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") return PrintAndExit{usage_text(), 0};
        if (a == "--version") return PrintAndExit{"nal-stats " NAL_VERSION "\n", 0};
        auto it = options.find(a);
        if (it == options.end())
            return PrintAndExit{"nal-stats: unknown option " + a + " (see --help)\n", 2};
        if (i + 1 == args.size())
            return PrintAndExit{"nal-stats: " + a + " needs a value (see --help)\n", 2};
        // The increment consumes the value, so the loop's own step lands on the next option. The
        // value is taken as it stands even if it begins with dashes, and a repeated option keeps
        // its last value.
        if (!it->second(args[++i]))
            return PrintAndExit{"nal-stats: bad value for " + a + " (see --help)\n", 2};
    }
    o.limits.level_count = static_cast<std::int32_t>(levels);
    // True when exactly one of the two is set.
    if (o.cert_file.empty() != o.key_file.empty())
        return PrintAndExit{"nal-stats: --cert and --key go together (see --help)\n", 2};
    return o;
}

}  // namespace nal::stats
