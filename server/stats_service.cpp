#include "server/stats_service.h"

#include <sys/socket.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <variant>

#include "server/report_query.h"
#include "server/service_log.h"

namespace nal::stats {

namespace {

using Clock = std::chrono::steady_clock;

// When the request on this thread began (for the log line).
thread_local Clock::time_point t_request_start{};

// Connections the kernel may hold for accept (it caps this at somaxconn).
constexpr int kListenBacklog = 1024;

// Requests one connection may carry before the server closes it.
constexpr std::size_t kKeepAliveRequests = 1000;

void answer(httplib::Response& res, int status, const std::string& text) {
    res.status = status;
    res.set_content(text + "\n", "text/plain; charset=utf-8");
}

// The first line of a refusal's body: the reason, which names fields only.
std::string reason_of(const httplib::Response& res) {
    if (res.status < 400) return {};
    const std::size_t end = res.body.find('\n');
    return res.body.substr(0, std::min<std::size_t>(end, 200));
}

// A path for the log: printable ASCII only and not too long, since the
// library has decoded it and it comes from anyone.
std::string loggable(const std::string& path) {
    std::string out;
    for (char c : path.substr(0, 120)) out.push_back(c >= 0x21 && c < 0x7F ? c : '?');
    if (path.size() > 120) out += "...";
    return out;
}

}  // namespace

StatsService::StatsService(const ServiceOptions& options)
    : options_(options), rate_(options.rate_per_second, options.rate_burst) {
    store_ = open_stats_store(options_.db);
    snapshot_ = std::make_unique<StatsSnapshot>(
        *store_, options_.limits.level_count,
        std::chrono::milliseconds(
            static_cast<std::int64_t>(std::llround(options_.snapshot_interval_seconds * 1000.0))));
    writer_ = std::make_unique<ReportWriter>(*store_, options_.max_batch);

    if (!options_.cert_file.empty()) {
        auto tls = std::make_unique<httplib::SSLServer>(options_.cert_file.c_str(),
                                                        options_.key_file.c_str());
        if (!tls->is_valid())
            throw std::runtime_error("cannot use the certificate " + options_.cert_file +
                                     " with the key " + options_.key_file);
        server_ = std::move(tls);
    } else {
        server_ = std::make_unique<httplib::Server>();
    }
    const std::size_t threads = options_.threads;
    const std::size_t max_connections = options_.max_connections;
    server_->new_task_queue = [this, threads, max_connections] {
        pool_ = new ConnectionPool(threads, max_connections);
        return pool_;
    };
    server_->set_read_timeout(options_.read_timeout_seconds, 0);
    server_->set_write_timeout(options_.read_timeout_seconds, 0);
    server_->set_keep_alive_timeout(options_.keep_alive_seconds);
    server_->set_keep_alive_max_count(kKeepAliveRequests);
    // Small answers go out at once: with Nagle's algorithm a kept-alive
    // client waits for the delayed ACK (40 ms) on every request.
    server_->set_tcp_nodelay(true);
    server_->set_payload_max_length(options_.max_body_bytes);
    add_routes();

    // The library listens with a backlog of 5, which drops (or, with SYN
    // cookies, resets) connections when many players connect at once; the
    // socket is kept here to listen again with a longer queue. Without
    // SO_REUSEPORT, a second service on the same port fails to start
    // instead of silently sharing it.
    int listening = -1;
    server_->set_socket_options([&listening](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listening = sock;
    });
    if (options_.port == 0) {
        port_ = server_->bind_to_any_port(options_.host);
    } else {
        port_ = server_->bind_to_port(options_.host, options_.port) ? options_.port : -1;
    }
    if (port_ <= 0)
        throw std::runtime_error("cannot listen on " + options_.host + ":" +
                                 std::to_string(options_.port));
    if (listening >= 0) ::listen(listening, kListenBacklog);
}

StatsService::~StatsService() = default;

std::string StatsService::url() const {
    const bool v6 = options_.host.find(':') != std::string::npos;
    return std::string(options_.cert_file.empty() ? "http" : "https") + "://" +
           (v6 ? "[" + options_.host + "]" : options_.host) + ":" + std::to_string(port_) +
           options_.path_prefix;
}

void StatsService::run() {
    log_line("nal-stats ", NAL_VERSION, ": listening on ", url(), " (", store_->describe(), ")");
    server_->listen_after_bind();  // returns after stop(), once the workers are done
    writer_.reset();               // commits whatever was still queued
    log_line("nal-stats: stopped");
}

void StatsService::stop() {
    server_->stop();
}

void StatsService::add_routes() {
    const std::string& p = options_.path_prefix;
    server_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        t_request_start = Clock::now();
        return refuse(req, res) ? httplib::Server::HandlerResponse::Handled
                                : httplib::Server::HandlerResponse::Unhandled;
    });
    server_->Post(
        p + "/set_player_stat",
        [this](const httplib::Request& req, httplib::Response& res) { set_player_stat(req, res); });
    server_->Get(p + "/get_game_stats", [this](const httplib::Request&, httplib::Response& res) {
        const std::shared_ptr<const std::string> json = snapshot_->json();
        res.set_content(*json, "application/json");
    });
    server_->Get("/healthz", [this](const httplib::Request&, httplib::Response& res) {
        if (snapshot_->healthy())
            answer(res, 200, "ok");
        else
            answer(res, 503, "database unavailable");
    });
    // A kept-alive connection holds its worker; when connections wait for
    // one, the current answer closes its connection so they get a turn.
    server_->set_post_routing_handler([this](const httplib::Request&, httplib::Response& res) {
        if (pool_ && pool_->waiting() > 0) res.set_header("Connection", "close");
    });
    server_->set_logger([this](const httplib::Request& req, const httplib::Response& res) {
        log_request(req, res);
    });
}

// Everything answered before a handler runs (and before a body is read).
bool StatsService::refuse(const httplib::Request& req, httplib::Response& res) {
    if (ConnectionPool::over_limit()) {
        answer(res, 503, "too many connections");
        res.set_header("Connection", "close");
        return true;
    }
    double retry_after = 0.0;
    if (!rate_.allow(client_address(req), Clock::now(), &retry_after)) {
        answer(res, 429, "too many requests from this address");
        res.set_header("Retry-After", std::to_string(static_cast<long>(std::ceil(retry_after))));
        return true;
    }
    const std::string& p = options_.path_prefix;
    const bool is_report = req.path == p + "/set_player_stat";
    const bool is_read = req.path == p + "/get_game_stats" || req.path == "/healthz";
    if (!is_report && !is_read) {
        answer(res, 404, "no such path");
        return true;
    }
    const bool allowed =
        is_report ? req.method == "POST" : (req.method == "GET" || req.method == "HEAD");
    if (!allowed) {
        answer(res, 405, "method not allowed");
        res.set_header("Allow", is_report ? "POST" : "GET, HEAD");
        return true;
    }
    if (is_report && req.is_multipart_form_data()) {
        // The game's body is an empty multipart form ("--boundary--"), which
        // the library's form parser refuses; the service reads only the
        // query, so the body is taken as plain bytes. The request is ours
        // to change until the body is read, which happens after this.
        auto& headers = const_cast<httplib::Request&>(req).headers;
        headers.erase("Content-Type");
        headers.emplace("Content-Type", "application/octet-stream");
    }
    if (is_report && !req.has_header("Content-Length") && !req.has_header("Transfer-Encoding")) {
        // No body at all: answered here, or the library would wait for one
        // until the read time-out.
        set_player_stat(req, res);
        return true;
    }
    if (req.has_header("Content-Length")) {
        const std::string length = req.get_header_value("Content-Length");
        std::size_t n = 0;
        const auto [end, ec] = std::from_chars(length.data(), length.data() + length.size(), n);
        if (ec != std::errc() || end != length.data() + length.size() ||
            n > options_.max_body_bytes) {
            answer(res, 400, "body over " + std::to_string(options_.max_body_bytes) + " bytes");
            res.set_header("Connection", "close");  // the body is left unread
            return true;
        }
    }
    return false;
}

void StatsService::set_player_stat(const httplib::Request& req, httplib::Response& res) {
    // The raw query, as the game encoded it: the library's own decoding
    // would read "+" as a space and merge repeated fields.
    const std::size_t q = req.target.find('?');
    const std::string_view query =
        q == std::string::npos ? std::string_view() : std::string_view(req.target).substr(q + 1);
    ReportOrReason parsed = parse_report_query(query, options_.limits);
    if (auto* reason = std::get_if<std::string>(&parsed)) {
        answer(res, 400, *reason);
        return;
    }
    if (writer_->submit(std::move(std::get<PlayerReport>(parsed))).get())
        answer(res, 200, "ok");
    else
        answer(res, 503, "storage unavailable, try again later");
}

std::string StatsService::client_address(const httplib::Request& req) const {
    if (options_.trusted_proxy.empty() || req.remote_addr != options_.trusted_proxy ||
        !req.has_header("X-Forwarded-For"))
        return req.remote_addr;
    // The proxy appends the address it saw; anything before it came from
    // the client and proves nothing.
    const std::string forwarded = req.get_header_value("X-Forwarded-For");
    const std::size_t comma = forwarded.rfind(',');
    std::string last = forwarded.substr(comma == std::string::npos ? 0 : comma + 1);
    while (!last.empty() && last.front() == ' ') last.erase(0, 1);
    while (!last.empty() && last.back() == ' ') last.pop_back();
    return last.empty() || last.size() > 64 ? req.remote_addr : last;
}

void StatsService::log_request(const httplib::Request& req, const httplib::Response& res) {
    std::string line = loggable(client_address(req)) + " " + loggable(req.method) + " " +
                       loggable(req.path) + " " + std::to_string(res.status);
    if (t_request_start != Clock::time_point{}) {
        const double ms =
            std::chrono::duration<double, std::milli>(Clock::now() - t_request_start).count();
        char buf[32];
        std::snprintf(buf, sizeof buf, " %.2f ms", ms);
        line += buf;
        t_request_start = Clock::time_point{};
    }
    const std::string reason = reason_of(res);
    if (!reason.empty()) line += " (" + reason + ")";
    log_line(line);
}

}  // namespace nal::stats
