#pragma once
// The reply of "GET /get_game_stats", rebuilt from the database at a fixed
// interval (one second by default) in a thread of its own, so reads cost a
// copy of a string however many reports arrive. With several service
// processes on one database each keeps its own snapshot; they agree within
// the interval.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "server/stats_store.h"

namespace nal::stats {

class StatsSnapshot {
  public:
    // Reads the database once; throws StoreError when it cannot.
    StatsSnapshot(StatsStore& store, std::int32_t level_count, std::chrono::milliseconds interval);
    ~StatsSnapshot();
    StatsSnapshot(const StatsSnapshot&) = delete;
    StatsSnapshot& operator=(const StatsSnapshot&) = delete;

    std::shared_ptr<const std::string> json() const;
    // The last refresh succeeded.
    bool healthy() const { return healthy_; }

  private:
    void refresh();
    void run();

    StatsStore& store_;
    const std::int32_t level_count_;
    const std::chrono::milliseconds interval_;
    mutable std::mutex mutex_;
    std::shared_ptr<const std::string> json_;
    std::atomic<bool> healthy_{true};
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace nal::stats
