/*
 * Refills an address's bucket for the time since its last request, then takes one token or works
 * out the wait. The mutex is held from lookup to result, so drop_full_buckets also runs under it.
 */
#include "server/rate_limiter.h"

#include <algorithm>

namespace nal::stats {

namespace {

// The key that every address past the table's cap shares.
const std::string kOverflowKey = "(other addresses)";

}  // namespace

RateLimiter::RateLimiter(double per_second, double burst, std::size_t max_addresses)
    : per_second_(per_second), burst_(std::max(1.0, burst)), max_addresses_(max_addresses) {}

bool RateLimiter::allow(const std::string& address, Clock::time_point now, double* retry_after) {
    if (per_second_ <= 0.0) return true;
    std::lock_guard lock(mutex_);
    auto it = buckets_.find(address);
    if (it == buckets_.end()) {
        if (buckets_.size() >= max_addresses_) drop_full_buckets(now);
        const std::string& key = buckets_.size() >= max_addresses_ ? kOverflowKey : address;
        it = buckets_.try_emplace(key, Bucket{burst_, now}).first;
    }
    Bucket& b = it->second;
    const double elapsed = std::chrono::duration<double>(now - b.last).count();
    b.tokens = std::min(burst_, b.tokens + std::max(0.0, elapsed) * per_second_);
    // A caller's now may be older than last; keeping the later time stops an interval from being
    // credited twice.
    b.last = std::max(b.last, now);
    if (b.tokens >= 1.0) {
        b.tokens -= 1.0;
        return true;
    }
    // With 0.25 tokens left and 0.5 a second, the wait is 0.75 / 0.5 = 1.5 seconds.
    if (retry_after) *retry_after = (1.0 - b.tokens) / per_second_;
    return false;
}

void RateLimiter::drop_full_buckets(Clock::time_point now) {
    for (auto it = buckets_.begin(); it != buckets_.end();) {
        const double elapsed = std::chrono::duration<double>(now - it->second.last).count();
        // A refilled bucket equals a new one, so dropping it forgets nothing.
        if (it->second.tokens + elapsed * per_second_ >= burst_)
            it = buckets_.erase(it);
        else
            ++it;
    }
}

}  // namespace nal::stats
