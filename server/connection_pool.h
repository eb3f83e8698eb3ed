#pragma once
// The HTTP server's threads, with a cap on connections: `threads` workers
// serve connections, at most `max_connections` are being served or waiting
// for a worker, and any connection past that is answered "503 too many
// connections" by one extra thread and closed.
#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace nal::stats {

class ConnectionPool : public httplib::TaskQueue {
  public:
    ConnectionPool(std::size_t threads, std::size_t max_connections);
    ~ConnectionPool() override;

    void enqueue(std::function<void()> fn) override;
    // Serves every connection already accepted, then joins the threads.
    void shutdown() override;

    // True on the thread that answers connections past the cap.
    static bool over_limit();
    // Connections accepted and waiting for a worker.
    std::size_t waiting() const;

  private:
    struct Queue {
        std::deque<std::function<void()>> jobs;
    };
    void work(Queue& queue, bool over_limit);

    const std::size_t max_connections_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    Queue served_;
    Queue refused_;
    std::size_t open_ = 0;  // connections in served_ or being served
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace nal::stats
