/*
 * Checks the seeded draws of Random: equal seeds repeat one sequence, and the upper bound of a
 * range is never returned.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/random.h"

namespace nal {
namespace {

TEST(Random, SameSeedSameSequenceAndValuesStayInRange) {
    Random a(1234), b(1234), c(99);
    std::vector<int> sa, sb, sc;
    for (int i = 0; i < 1000; ++i) {
        sa.push_back(a.range(-5, 7));
        sb.push_back(b.range(-5, 7));
        sc.push_back(c.range(-5, 7));
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
    std::map<int, int> counts;
    for (int v : sa) {
        ASSERT_GE(v, -5);
        ASSERT_LT(v, 7);
        ++counts[v];
    }
    EXPECT_EQ(counts.size(), 12u);  // every value turns up in 1000 draws
    // An empty or reversed range gives back its lower bound, so range(3, 1) is 3.
    EXPECT_EQ(a.range(3, 3), 3);
    EXPECT_EQ(a.range(3, 1), 3);
    const float f = a.value01();
    EXPECT_GE(f, 0.0f);
    EXPECT_LT(f, 1.0f);
}

TEST(Random, FullIntRangeDoesNotOverflow) {
    Random r(5);
    for (int i = 0; i < 100; ++i) {
        // This span is 2^32 - 1, which does not fit a signed 32-bit int.
        const auto v = r.range(INT32_MIN, INT32_MAX);
        EXPECT_LT(v, INT32_MAX);
    }
}

}  // namespace
}  // namespace nal
