// NAL_ASSERT stops Debug and Asan builds at the place of the bug and is
// compiled out of Release builds (where the condition is never evaluated).
#include "engine/core/assert.h"

#include <gtest/gtest.h>

namespace nal {
namespace {

TEST(Assert, AFalseConditionStopsAssertionBuildsWithItsPlaceAndMessage) {
#if defined(NAL_ASSERTIONS)
    EXPECT_DEATH(NAL_ASSERT(1 + 1 == 3, "arithmetic broke"),
                 "assert_test.cpp:[0-9]+: assertion failed: arithmetic broke");
    NAL_ASSERT(1 + 1 == 2, "never printed");
#else
    int evaluated = 0;
    NAL_ASSERT(++evaluated == 5, "compiled out");
    EXPECT_EQ(evaluated, 0);
#endif
}

}  // namespace
}  // namespace nal
