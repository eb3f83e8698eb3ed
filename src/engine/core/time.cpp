/*
 * Counts wall seconds from the moment the clock object was constructed.
 */
#include "engine/core/time.h"

namespace nal {

double SystemWallClock::now_seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin_).count();
}

}  // namespace nal
