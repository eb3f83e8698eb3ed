/*
 * Serves one prebuilt JSON text to many readers while a single background thread replaces it. The
 * constructor builds the first text before that thread starts, so json() has something to return
 * from the outset. After that run() calls refresh() between timed waits, and the mutex guards both
 * the text's pointer and the stop flag.
 */
#include "server/stats_snapshot.h"

#include "server/game_stats_json.h"
#include "server/service_log.h"

namespace nal::stats {

StatsSnapshot::StatsSnapshot(StatsStore& store, std::int32_t level_count,
                             std::chrono::milliseconds interval)
    : store_(store), level_count_(level_count), interval_(interval) {
    json_ = std::make_shared<const std::string>(game_stats_json(store_.read(), level_count_));
    thread_ = std::thread([this] { run(); });
}

StatsSnapshot::~StatsSnapshot() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

std::shared_ptr<const std::string> StatsSnapshot::json() const {
    std::lock_guard lock(mutex_);
    return json_;
}

void StatsSnapshot::refresh() {
    try {
        auto fresh =
            std::make_shared<const std::string>(game_stats_json(store_.read(), level_count_));
        {
            std::lock_guard lock(mutex_);
            json_ = std::move(fresh);
        }
        // exchange returns the previous state, so an outage logs one line when it begins and one
        // when it ends, not one per interval.
        if (!healthy_.exchange(true)) log_line("statistics snapshot: database readable again");
    } catch (const StoreError& e) {
        // The last good snapshot keeps being served; /healthz says so.
        if (healthy_.exchange(false)) log_line("statistics snapshot: ", e.what());
    }
}

void StatsSnapshot::run() {
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, interval_, [this] { return stopping_; })) {
        // refresh() locks this same non-recursive mutex, so keeping it held here would deadlock.
        lock.unlock();
        refresh();
        lock.lock();
    }
}

}  // namespace nal::stats
