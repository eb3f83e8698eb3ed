// Drawing-size caps: what a window draws at when the game asks for at most
// a given size, and what the headless display reports.
#include <gtest/gtest.h>

#include "engine/device/display.h"

namespace nal {
namespace {

TEST(CappedRenderSize, ScalesDownKeepingTheAspectAndNeverUp) {
    struct Case {
        PixelSize output, cap, expected;
    };
    const Case cases[] = {
        {{2340, 1080}, {2218, 1024}, {2218, 1024}},  // the phone's full screen: exactly the cap
        {{1280, 720}, {2218, 1024}, {1280, 720}},    // fits: unchanged, never enlarged
        {{1920, 1200}, {1638, 1024}, {1638, 1024}},
        {{640, 360}, {320, 240}, {320, 180}},  // a window wider than the cap's shape: width decides
        {{640, 480}, {1000, 240}, {320, 240}},  // taller: height decides
        {{640, 360}, {0, 0}, {640, 360}},       // no cap
        {{640, 360}, {0, 100}, {640, 360}},     // half a cap is none
        {{5000, 10}, {1, 1}, {1, 1}},           // never below a pixel
        {{0, 0}, {320, 240}, {0, 0}},           // a window with no size yet
    };
    for (const Case& c : cases) {
        const PixelSize got = capped_render_size(c.output, c.cap);
        EXPECT_EQ(got.width, c.expected.width) << c.output.width << "x" << c.output.height;
        EXPECT_EQ(got.height, c.expected.height) << c.output.width << "x" << c.output.height;
    }
}

TEST(HeadlessDisplay, ACapLowersTheRenderSizeAndZeroLiftsIt) {
    HeadlessDisplay d({1280, 720});
    d.set_render_resolution({640, 400});
    EXPECT_EQ(d.render_size().width, 640);
    EXPECT_EQ(d.render_size().height, 400);
    d.set_render_resolution({0, 0});
    EXPECT_EQ(d.render_size().width, 1280);
    EXPECT_EQ(d.render_size().height, 720);
}

}  // namespace
}  // namespace nal
