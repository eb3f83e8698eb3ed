/*
 * Writes one text to standard error as a single line led by the UTC time to the millisecond, and
 * may be called from several threads at once.
 */
#include "server/service_log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace nal::stats {

void write_log_line(const std::string& text) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // strftime has no field for fractions of a second, so they are split off here; 1234007 ms
    // gives 7, printed as 007.
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &utc);
    static std::mutex mutex;  // whole lines, never interleaved
    std::lock_guard lock(mutex);
    std::fprintf(stderr, "%s.%03dZ %s\n", stamp, static_cast<int>(millis), text.c_str());
    std::fflush(stderr);
}

}  // namespace nal::stats
