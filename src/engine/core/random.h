#pragma once
// Seeded random source. The same seed gives the same sequence on every
// platform: mt19937 is fully specified, and the range reduction below is ours
// rather than the standard library's implementation-defined distributions.
#include <cstdint>
#include <random>

namespace nal {

class Random {
  public:
    explicit Random(std::uint64_t seed = 0) : engine_(seed) {}

    void reseed(std::uint64_t seed) { engine_.seed(seed); }

    // Uniform integer in [min_inclusive, max_exclusive); returns min when the
    // range is empty, as game code expects of a zero-width range.
    std::int32_t range(std::int32_t min_inclusive, std::int32_t max_exclusive);

    // Uniform float in [0, 1).
    float value01();

  private:
    std::mt19937_64 engine_;
};

}  // namespace nal
