#pragma once
// Group commit: request threads hand their report to one writer thread and
// wait; the writer takes everything that queued up while the previous
// transaction ran (up to max_batch) and commits it as one transaction. A
// report never waits on purpose: its wait is the commit in progress plus
// its own, so one fsync serves every report that arrived meanwhile.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

#include "server/player_report.h"
#include "server/stats_store.h"

namespace nal::stats {

class ReportWriter {
  public:
    ReportWriter(StatsStore& store, std::size_t max_batch);
    ~ReportWriter();  // writes what is queued, then ends
    ReportWriter(const ReportWriter&) = delete;
    ReportWriter& operator=(const ReportWriter&) = delete;

    // Becomes true once the report is committed, false when the database
    // refused it (or the writer had stopped).
    std::future<bool> submit(PlayerReport report);

  private:
    using Pending = std::pair<PlayerReport, std::promise<bool>>;
    void run();
    void write(std::deque<Pending>& batch);

    StatsStore& store_;
    const std::size_t max_batch_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Pending> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace nal::stats
