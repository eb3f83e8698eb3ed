#include "common/time_format.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace nal {

std::string GetTimeFormat(double TotalMilliseconds, bool hideMilliseconds) {
    // Stored times are 32-bit floats and never come near these bounds; the
    // clamp only keeps a corrupt value from overflowing the integer cast.
    constexpr double kLimit = 1e15;
    double rounded = std::round(TotalMilliseconds);
    if (std::isnan(rounded)) rounded = 0.0;
    if (rounded > kLimit) rounded = kLimit;
    if (rounded < -kLimit) rounded = -kLimit;
    const auto total = static_cast<std::int64_t>(rounded);
    const std::int64_t hours = total / 3600000 % 24;
    const std::int64_t minutes = total / 60000 % 60;
    const std::int64_t seconds = total / 1000 % 60;
    const std::int64_t millis = total % 1000;

    std::string text;
    if (hours > 0) text += std::to_string(hours) + ".";
    if (TotalMilliseconds > 60000.0) text += std::to_string(minutes) + ".";
    if (TotalMilliseconds > 1000.0) text += std::to_string(seconds);
    if (hideMilliseconds) return text;
    if (TotalMilliseconds > 1000.0) text += ".";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%03lld", static_cast<long long>(millis));
    return text + buffer;
}

std::string GetFormatedTime(float time) {
    // Truncation toward zero to 32 bits; values outside that range (never
    // stored by the game) saturate instead of overflowing.
    std::int32_t t = 0;
    if (std::isnan(time)) {
        t = 0;
    } else if (time >= 2147483647.0f) {
        t = std::numeric_limits<std::int32_t>::max();
    } else if (time <= -2147483648.0f) {
        t = std::numeric_limits<std::int32_t>::min();
    } else {
        t = static_cast<std::int32_t>(time);
    }
    const std::int32_t hours = t / 3600000 % 60;
    const std::int32_t minutes = t / 60000 % 60;
    const std::int32_t seconds = t / 1000 % 60;
    const std::int32_t millis = t % 1000;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%02d.%02d.%02d.%03d", static_cast<int>(hours),
                  static_cast<int>(minutes), static_cast<int>(seconds), static_cast<int>(millis));
    return buffer;
}

}  // namespace nal
