// The statistics service under load, as the real nal-stats on 127.0.0.1
// over SQLite (WAL, synchronous=FULL: every answer waits for its fsync).
// Goals: at least 5,000 acknowledged reports a second from 4 client
// threads (many reports in flight, as from many players), and GET /get_game_stats under 5 ms at the
// 99th percentile with 100,000 players stored, also while reports keep arriving.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "game/statistics_report.h"
#include "server/player_report.h"
#include "server/stats_server_process.h"
#include "server/stats_store.h"
#include "support/temp_dir.h"

namespace nal {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kClients = 4;
constexpr int kStoredPlayers = 100000;

// Player `seed`'s progress: levels 0..level, tries 1 to 5, passed below
// `level` in 1 to 10 s.
std::vector<LevelStatsEntry> progress(std::int32_t level, int seed) {
    std::vector<LevelStatsEntry> levels;
    for (std::int32_t i = 0; i <= level; ++i)
        levels.push_back({1 + (seed + i) % 5,
                          i < level ? 1000.0f + static_cast<float>((seed * 7 + i) % 9000) : -1.0f});
    return levels;
}

// The request path of a player's report, as the game encodes it.
std::string report_path(const std::string& device, std::int32_t level, int seed) {
    PlayerStatsReport r;
    r.platform = "unknown";
    r.name = "bench";
    r.device_id = device;
    r.level = level;
    r.total = 1000.0 * seed;
    r.levels_data = progress(level, seed);
    r.total_try = seed;
    r.total_start = 1;
    return "/set_player_stat?" + stats_query(r);
}

httplib::Client keep_alive_client(int port) {
    httplib::Client c("127.0.0.1", port);
    c.set_url_encode(false);
    c.set_keep_alive(true);
    c.set_tcp_nodelay(true);  // as libcurl, the game's client
    c.set_read_timeout(10, 0);
    return c;
}

// kClients threads send reports of new players until finish(), each
// keeping `in_flight` requests open at once on its own connections (as that
// many players reporting together would), through libcurl's multi
// interface with the game's empty multipart form.
class ReportFlood {
  public:
    ReportFlood(int port, const std::string& prefix, int in_flight) {
        for (int t = 0; t < kClients; ++t)
            threads_.emplace_back([this, port, prefix, t, in_flight] {
                run(port, prefix + std::to_string(t) + "-", in_flight);
            });
    }
    ~ReportFlood() { finish(); }
    // Stops the clients and waits for their last answers.
    void finish() {
        stop_ = true;
        for (std::thread& t : threads_)
            if (t.joinable()) t.join();
    }
    std::int64_t acked() const { return acked_; }
    std::int64_t failed() const { return failed_; }

  private:
    struct Request {
        CURL* easy = nullptr;
        curl_mime* form = nullptr;
        std::string url;
    };

    void start(CURLM* multi, Request& r, const std::string& url) {
        r.url = url;
        curl_easy_setopt(r.easy, CURLOPT_URL, r.url.c_str());
        curl_easy_setopt(r.easy, CURLOPT_MIMEPOST, r.form);
        curl_multi_add_handle(multi, r.easy);
    }

    void run(int port, const std::string& prefix, int in_flight) {
        CURLM* multi = curl_multi_init();
        std::vector<Request> requests(static_cast<std::size_t>(in_flight));
        const std::string base = "http://127.0.0.1:" + std::to_string(port);
        int next = 0;
        auto next_url = [&] {
            const int i = next++;
            return base + report_path(prefix + std::to_string(i), i % 20, i);
        };
        for (Request& r : requests) {
            r.easy = curl_easy_init();
            r.form = curl_mime_init(r.easy);
            curl_easy_setopt(r.easy, CURLOPT_PRIVATE, &r);
            curl_easy_setopt(r.easy, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(r.easy, CURLOPT_TIMEOUT_MS, 10000L);
            curl_easy_setopt(
                r.easy, CURLOPT_WRITEFUNCTION,
                +[](char*, size_t size, size_t n, void*) { return size * n; });
            start(multi, r, next_url());
        }
        int running = in_flight;
        while (running > 0) {
            curl_multi_perform(multi, &running);
            int queued = 0;
            while (CURLMsg* m = curl_multi_info_read(multi, &queued)) {
                if (m->msg != CURLMSG_DONE) continue;
                long status = 0;
                curl_easy_getinfo(m->easy_handle, CURLINFO_RESPONSE_CODE, &status);
                if (m->data.result == CURLE_OK && status == 200)
                    ++acked_;
                else
                    ++failed_;
                Request* r = nullptr;
                curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, &r);
                curl_multi_remove_handle(multi, m->easy_handle);
                if (!stop_) {
                    start(multi, *r, next_url());
                    ++running;
                }
            }
            if (running > 0) curl_multi_wait(multi, nullptr, 0, 100, nullptr);
        }
        for (Request& r : requests) {
            curl_mime_free(r.form);
            curl_easy_cleanup(r.easy);
        }
        curl_multi_cleanup(multi);
    }

    std::atomic<bool> stop_{false};
    std::atomic<std::int64_t> acked_{0};
    std::atomic<std::int64_t> failed_{0};
    std::vector<std::thread> threads_;
};

test::StatsServerProcess start_service(const test::TempDir& dir) {
    return test::StatsServerProcess({"--db", (dir.path() / "stats.db").string(), "--rate", "0"},
                                    dir.path() / "nal-stats.log");
}

// Arg: requests each client thread keeps in flight. With 1, every report
// waits for its own fsync, so the figure is about 4 per commit time.
void BM_AcknowledgedReportsPerSecond(benchmark::State& state) {
    const int in_flight = static_cast<int>(state.range(0));
    test::TempDir dir;
    test::StatsServerProcess server = start_service(dir);
    if (!server.started()) return state.SkipWithError("nal-stats did not start");
    std::int64_t acked = 0, failed = 0;
    double seconds = 0.0;
    int round = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        ReportFlood flood(server.port(), "round" + std::to_string(round++) + "-", in_flight);
        std::this_thread::sleep_for(std::chrono::seconds(2));
        flood.finish();
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        acked += flood.acked();
        failed += flood.failed();
    }
    state.counters["reports_per_s"] = static_cast<double>(acked) / seconds;
    state.counters["refused"] = static_cast<double>(failed);
}
BENCHMARK(BM_AcknowledgedReportsPerSecond)
    ->ArgName("in_flight_per_thread")
    ->Arg(1)
    ->Arg(16)
    ->Iterations(3)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// Stores kStoredPlayers players straight through the service's own store
// (progress up to level 0..29), as many reports would have.
void fill(const std::string& db) {
    std::unique_ptr<stats::StatsStore> store = stats::open_stats_store(db);
    std::vector<stats::PlayerReport> batch;
    for (int p = 0; p < kStoredPlayers; ++p) {
        stats::PlayerReport r;
        r.id = "stored-" + std::to_string(p) + "_r0";
        r.platform = "unknown";
        r.level = p % 30;
        for (const LevelStatsEntry& e : progress(r.level, p))
            r.levels.push_back(
                {e.tries, e.best_time > 0 ? static_cast<std::int64_t>(e.best_time) * 1000 : -1});
        batch.push_back(std::move(r));
        if (batch.size() == 2000) {
            store->write(batch);
            batch.clear();
        }
    }
    if (!batch.empty()) store->write(batch);
}

// GET latency percentiles (ms) over `count` requests on one connection.
std::vector<double> get_latencies(int port, int count) {
    httplib::Client c = keep_alive_client(port);
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const auto start = Clock::now();
        auto r = c.Get("/get_game_stats");
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!r || r->status != 200) ms.back() = 1e9;  // a failure counts as the worst
    }
    std::sort(ms.begin(), ms.end());
    return ms;
}

double percentile(const std::vector<double>& sorted, double p) {
    return sorted[static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1))];
}

void BM_GetGameStatsWith100kPlayers(benchmark::State& state) {
    const bool under_reports = state.range(0) != 0;
    test::TempDir dir;
    fill((dir.path() / "stats.db").string());
    test::StatsServerProcess server = start_service(dir);
    if (!server.started()) return state.SkipWithError("nal-stats did not start");
    std::unique_ptr<ReportFlood> flood;
    if (under_reports) flood = std::make_unique<ReportFlood>(server.port(), "flood-", 16);
    std::vector<double> all;
    for (auto _ : state) {
        const std::vector<double> ms = get_latencies(server.port(), 2000);
        all.insert(all.end(), ms.begin(), ms.end());
    }
    if (flood) flood->finish();
    std::sort(all.begin(), all.end());
    state.counters["p50_ms"] = percentile(all, 0.50);
    state.counters["p99_ms"] = percentile(all, 0.99);
    state.counters["max_ms"] = all.back();
    if (flood) state.counters["reports_meanwhile"] = static_cast<double>(flood->acked());
}
BENCHMARK(BM_GetGameStatsWith100kPlayers)
    ->ArgName("reports_arriving")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace nal

BENCHMARK_MAIN();
