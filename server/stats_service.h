#pragma once
// The HTTP side of nal-stats: the two requests the game makes, /healthz,
// and every refusal (rate, connections, unknown paths and methods, bad
// reports), each logged as one line without the query's values.
#include <httplib.h>

#include <memory>
#include <string>

#include "server/connection_pool.h"
#include "server/rate_limiter.h"
#include "server/report_writer.h"
#include "server/service_options.h"
#include "server/stats_snapshot.h"
#include "server/stats_store.h"

namespace nal::stats {

class StatsService {
  public:
    // Opens the database and binds the address; throws std::runtime_error
    // (StoreError for the database) when either fails.
    explicit StatsService(const ServiceOptions& options);
    ~StatsService();

    // The bound port (the chosen one for port 0).
    int port() const { return port_; }
    std::string url() const;
    // Serves until stop(); then lets the requests in progress finish and
    // writes every acknowledged report before returning.
    void run();
    // Safe from any thread.
    void stop();

  private:
    void add_routes();
    bool refuse(const httplib::Request& req, httplib::Response& res);
    void set_player_stat(const httplib::Request& req, httplib::Response& res);
    void log_request(const httplib::Request& req, const httplib::Response& res);
    // The player's address: the peer, or what a trusted proxy says it is.
    std::string client_address(const httplib::Request& req) const;

    ServiceOptions options_;
    std::unique_ptr<StatsStore> store_;
    std::unique_ptr<StatsSnapshot> snapshot_;
    std::unique_ptr<ReportWriter> writer_;
    RateLimiter rate_;
    std::unique_ptr<httplib::Server> server_;
    ConnectionPool* pool_ = nullptr;  // owned by server_ while it listens
    int port_ = 0;
};

}  // namespace nal::stats
