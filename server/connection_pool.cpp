/*
 * Two queues share one mutex and one condition variable: enqueue picks the queue by whether open_
 * is below the cap, the workers drain served_, and a single extra thread drains refused_. Shutdown
 * lets both queues run empty before the threads are joined.
 */
#include "server/connection_pool.h"

namespace nal::stats {

namespace {

thread_local bool t_over_limit = false;

}  // namespace

ConnectionPool::ConnectionPool(std::size_t threads, std::size_t max_connections)
    : max_connections_(max_connections == 0 ? 1 : max_connections) {
    for (std::size_t i = 0; i < (threads == 0 ? 1 : threads); ++i)
        threads_.emplace_back([this] { work(served_, false); });
    threads_.emplace_back([this] { work(refused_, true); });
}

ConnectionPool::~ConnectionPool() {
    shutdown();
}

bool ConnectionPool::over_limit() {
    return t_over_limit;
}

std::size_t ConnectionPool::waiting() const {
    std::lock_guard lock(mutex_);
    return served_.jobs.size();
}

void ConnectionPool::enqueue(std::function<void()> fn) {
    {
        std::lock_guard lock(mutex_);
        if (open_ < max_connections_) {
            ++open_;
            served_.jobs.push_back(std::move(fn));
        } else {
            refused_.jobs.push_back(std::move(fn));
        }
    }
    // Threads of both queues wait on the same condition, so waking just one could pick the wrong
    // kind and leave the job lying.
    wake_.notify_all();
}

void ConnectionPool::shutdown() {
    {
        std::lock_guard lock(mutex_);
        // A repeated call, such as the destructor's after an explicit shutdown, finds no threads
        // left and returns.
        if (stopping_ && threads_.empty()) return;
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
    threads_.clear();
}

void ConnectionPool::work(Queue& queue, bool over_limit) {
    t_over_limit = over_limit;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queue.jobs.empty(); });
        if (queue.jobs.empty()) return;  // stopping, nothing left
        std::function<void()> fn = std::move(queue.jobs.front());
        queue.jobs.pop_front();
        lock.unlock();
        fn();  // serves the connection and closes it
        lock.lock();
        // The place is given back only after fn returns: with a cap of 2, one connection being
        // served and one waiting send a third to refused_.
        if (!over_limit) --open_;
    }
}

}  // namespace nal::stats
