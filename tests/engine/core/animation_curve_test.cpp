#include <gtest/gtest.h>

#include "engine/core/animation_curve.h"

namespace nal {
namespace {

// The white fade's curve: opaque at 0, 0.7 at 0.6 with steep tangents, clear at 1.
AnimationCurve fade_curve() {
    return AnimationCurve(
        {{0.0f, 1.0f, 0.0f, 0.0f}, {0.6f, 0.7f, -1.8f, -1.2f}, {1.0f, 0.0f, 0.0f, 0.0f}});
}

TEST(AnimationCurve, PassesThroughItsKeysAndIsClampedOutside) {
    const AnimationCurve c = fade_curve();
    const struct {
        float t, value;
    } cases[] = {{-3.0f, 1.0f}, {0.0f, 1.0f}, {0.6f, 0.7f}, {1.0f, 0.0f}, {7.0f, 0.0f}};
    for (const auto& k : cases) EXPECT_NEAR(c.evaluate(k.t), k.value, 1e-6f) << k.t;
}

TEST(AnimationCurve, HermiteSegmentsFollowTheTangents) {
    const AnimationCurve c = fade_curve();
    // Flat at the start (tangent 0), slope -1.8 arriving at 0.6, -1.2 leaving it.
    const float h = 1e-3f;
    EXPECT_NEAR((c.evaluate(h) - c.evaluate(0.0f)) / h, 0.0f, 0.01f);
    EXPECT_NEAR((c.evaluate(0.6f) - c.evaluate(0.6f - h)) / h, -1.8f, 0.02f);
    EXPECT_NEAR((c.evaluate(0.6f + h) - c.evaluate(0.6f)) / h, -1.2f, 0.02f);
    // A hand-computed midpoint of the first segment: s = 0.5, span 0.6:
    // 0.5*1 + 0.125*0.6*0 + 0.5*0.7 + (-0.125)*0.6*(-1.8) = 0.985.
    EXPECT_NEAR(c.evaluate(0.3f), 0.985f, 1e-5f);
    // From the middle key on the fade only falls. (Before it the steep
    // arrival tangent lifts the curve a little above 1, which is real: a
    // fade-out counts as done as soon as it reaches 1.)
    EXPECT_GT(c.evaluate(0.1f), 1.0f);
    float previous = 2.0f;
    for (int i = 60; i <= 100; ++i) {
        const float v = c.evaluate(i / 100.0f);
        EXPECT_LE(v, previous + 1e-6f) << i;
        previous = v;
    }
}

TEST(AnimationCurve, UnsortedAndDegenerateKeys) {
    EXPECT_EQ(AnimationCurve().evaluate(0.5f), 0.0f);
    const AnimationCurve c({{1.0f, 5.0f, 0, 0}, {0.0f, 1.0f, 0, 0}});
    EXPECT_NEAR(c.evaluate(0.5f), 3.0f, 1e-6f);  // smoothstep midpoint
}

}  // namespace
}  // namespace nal
