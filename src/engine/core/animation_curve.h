#pragma once
// A curve through keys (time, value, in- and out-tangent), cubic Hermite
// between neighbouring keys and held flat outside the first and last key.
// Tangents are slopes (value per unit of time).
#include <vector>

namespace nal {

struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float in_tangent = 0.0f;
    float out_tangent = 0.0f;
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    // Keys in any order; they are sorted by time.
    explicit AnimationCurve(std::vector<CurveKey> keys);

    float evaluate(float time) const;
    const std::vector<CurveKey>& keys() const { return keys_; }

  private:
    std::vector<CurveKey> keys_;
};

}  // namespace nal
