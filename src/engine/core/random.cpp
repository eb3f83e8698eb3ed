#include "engine/core/random.h"

namespace nal {

std::int32_t Random::range(std::int32_t min_inclusive, std::int32_t max_exclusive) {
    if (max_exclusive <= min_inclusive) return min_inclusive;
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(max_exclusive) - min_inclusive);
    // Rejection sampling: drop the top partial bucket so every value is equally likely.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    std::uint64_t draw;
    do {
        draw = engine_();
    } while (draw >= limit);
    return static_cast<std::int32_t>(min_inclusive + static_cast<std::int64_t>(draw % span));
}

float Random::value01() {
    // 24 random bits: every float in the result is exactly representable.
    return static_cast<float>(engine_() >> 40) / 16777216.0f;
}

}  // namespace nal
