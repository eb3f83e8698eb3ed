/*
 * Collects submitted reports in a queue that one thread empties in batches. submit() and run()
 * share the queue and the stopping flag under the mutex, and each report travels with the promise
 * that tells its submitter the outcome. Shutting down refuses new reports but first drains the
 * queue.
 */
#include "server/report_writer.h"

#include <vector>

#include "server/service_log.h"

namespace nal::stats {

ReportWriter::ReportWriter(StatsStore& store, std::size_t max_batch)
    : store_(store), max_batch_(max_batch == 0 ? 1 : max_batch) {
    // Started in the body, once every member run() uses has been initialised.
    thread_ = std::thread([this] { run(); });
}

ReportWriter::~ReportWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

std::future<bool> ReportWriter::submit(PlayerReport report) {
    std::promise<bool> done;
    std::future<bool> result = done.get_future();
    {
        std::lock_guard lock(mutex_);
        if (stopping_) {
            done.set_value(false);
            return result;
        }
        queue_.emplace_back(std::move(report), std::move(done));
    }
    wake_.notify_one();
    return result;
}

void ReportWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, and everything is written
        std::deque<Pending> batch;
        while (!queue_.empty() && batch.size() < max_batch_) {
            batch.push_back(std::move(queue_.front()));
            queue_.pop_front();
        }
        // The lock is released during the database write, so submit() can keep queueing reports
        // for the next batch.
        lock.unlock();
        write(batch);
        lock.lock();
    }
}

void ReportWriter::write(std::deque<Pending>& batch) {
    std::vector<PlayerReport> reports;
    reports.reserve(batch.size());
    // Copied rather than moved, because the reports are needed again if the batch fails and they
    // are written singly.
    for (const Pending& p : batch) reports.push_back(p.first);
    try {
        store_.write(reports);
        for (Pending& p : batch) p.second.set_value(true);
        return;
    } catch (const StoreError& e) {
        log_line("writing ", reports.size(), " reports failed: ", e.what());
    }
    // A batch of one has already been tried alone, so a second pass would only repeat it.
    if (batch.size() == 1) {
        batch.front().second.set_value(false);
        return;
    }
    // One report the database refuses must not cost the others theirs.
    for (Pending& p : batch) {
        try {
            store_.write({p.first});
            p.second.set_value(true);
        } catch (const StoreError& e) {
            log_line("writing a report failed: ", e.what());
            p.second.set_value(false);
        }
    }
}

}  // namespace nal::stats
