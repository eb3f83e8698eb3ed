// Shapes are drawn with soft edges: a tilted cube's edge and a disc's rim
// pass through shades between the shape's colour and the background, while
// the shape itself and the background away from it keep their own colours.
#include "render_fixture.h"

namespace nal {
namespace {

using Shape = ShapeRenderer::Shape;

class SmoothEdges : public test::RenderFixture {
  protected:
    static bool between(const Rgba8& p, const Rgba8& dark, const Rgba8& light) {
        // Clearly neither: at least 15 % of the way from each end.
        const int span = light.r - dark.r;
        return p.r > dark.r + span * 15 / 100 && p.r < light.r - span * 15 / 100;
    }
    // Rows (from the bottom) whose pixels go from the shape to the
    // background through a shade in between, counted at the first
    // crossing from the shape's left-to-right scan.
    int rows_with_a_soft_crossing(int from_x, int to_x, int bottom, int top) const {
        const Rgba8 shape = {0, 0, 0, 255};
        const Color bg = background();
        const Rgba8 light = {to_channel(bg.r), to_channel(bg.g), to_channel(bg.b), 255};
        int rows = 0;
        for (int y = bottom; y < top; ++y) {
            bool inside = false;
            for (int x = from_x; x < to_x; ++x) {
                const Rgba8 p = at_pixel(x, y);
                if (p.r <= shape.r + 10) inside = true;
                if (inside && between(p, shape, light)) {
                    ++rows;
                    break;
                }
            }
        }
        return rows;
    }
};

TEST_F(SmoothEdges, ATiltedCubesEdgeHasShadesBetweenItAndTheBackground) {
    // 4 units (72 pixels) wide, turned 30 degrees, at the picture's centre.
    ShapeRenderer& cube = shape("Cube", Shape::box, Vec3(0.0f), kBlack, Vec3(4.0f, 4.0f, 1.0f));
    cube.game_object().transform().set_local_rotation(rotation_z_degrees(30.0f));
    draw();
    EXPECT_TRUE(target_.save_png(std::string(NAL_BUILD_DIR) + "/smooth_cube.png"));
    // The rows through the cube's middle third, scanned left to right into
    // its right-hand edges.
    const int rows = rows_with_a_soft_crossing(160, 240, 70, 110);
    EXPECT_GE(rows, 30) << "of 40 rows";
    EXPECT_TRUE(near(at(Vec3(0.0f)), kBlack)) << "the inside stays solid";
    EXPECT_TRUE(near(at(Vec3(0.0f, 4.0f, 0.0f)), background())) << "away from it, untouched";
}

TEST_F(SmoothEdges, ADiscsRimIsSoftAndAnUprightWallStaysSharp) {
    shape("Ball", Shape::sphere, Vec3(-3.0f, 0.0f, 0.0f), kBlack, Vec3(3.0f));
    shape("Wall", Shape::box, Vec3(4.0f, 0.0f, 0.0f), kBlack, Vec3(2.0f));
    draw();
    EXPECT_TRUE(target_.save_png(std::string(NAL_BUILD_DIR) + "/smooth_disc.png"));
    // The ball: 54 pixels across, centred at x = 106; its right rim.
    EXPECT_GE(rows_with_a_soft_crossing(106, 150, 80, 100), 15) << "of 20 rows";
    // The wall is pixel-aligned: its edge has no shade to soften.
    EXPECT_EQ(rows_with_a_soft_crossing(200, 300, 80, 100), 0);
}

}  // namespace
}  // namespace nal
