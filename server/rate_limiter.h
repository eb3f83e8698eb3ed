#pragma once
// A token bucket per client address: each address may make `per_second`
// requests a second on average and `burst` in a row. Idle full buckets are
// dropped, and the table is capped, so many addresses cannot grow it
// without bound (past the cap, new addresses share one bucket).
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace nal::stats {

class RateLimiter {
  public:
    using Clock = std::chrono::steady_clock;

    // per_second <= 0 lets everything through.
    RateLimiter(double per_second, double burst, std::size_t max_addresses = 100000);

    // Takes one token for address; when there is none, false and the
    // seconds until there will be one.
    bool allow(const std::string& address, Clock::time_point now, double* retry_after = nullptr);

  private:
    struct Bucket {
        double tokens;
        Clock::time_point last;
    };
    void drop_full_buckets(Clock::time_point now);

    const double per_second_;
    const double burst_;
    const std::size_t max_addresses_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace nal::stats
