// World shapes drawn through the camera, checked pixel by pixel.
#include <gtest/gtest.h>

#include "engine/render/gui_pass.h"
#include "engine/render/texture.h"
#include "render_fixture.h"

namespace nal {
namespace {

using Shape = ShapeRenderer::Shape;
using test::kBlue;
using test::kGreen;

class WorldDrawing : public test::RenderFixture {};

// The unit box covers x 1.5 to 2.5 and y 0.5 to 1.5. The probes sit 0.1 units, nearly two pixels,
// inside or outside an edge, clear of any rounding at the edge itself.
TEST_F(WorldDrawing, BoxCoversItsCellAndNothingElse) {
    shape("Box", Shape::box, Vec3(2.0f, 1.0f, 0.0f), kRed);
    draw();
    EXPECT_TRUE(near(at(Vec3(2.0f, 1.0f, 0.0f)), kRed));
    EXPECT_TRUE(near(at(Vec3(2.4f, 1.4f, 0.0f)), kRed));
    EXPECT_TRUE(near(at(Vec3(1.4f, 1.0f, 0.0f)), background()));
    EXPECT_TRUE(near(at(Vec3(2.0f, 1.6f, 0.0f)), background()));
    EXPECT_TRUE(near(at(Vec3(0.0f, 0.0f, 0.0f)), background()));
}

// The view is about 17.8 units wide, so both ends of the wall lie far outside it and must be
// clipped without losing the middle. Row 36 is the wall's centre line: 90 - 3 * 18.
TEST_F(WorldDrawing, StretchedWallSpansTheWholeView) {
    shape("Wall", Shape::box, Vec3(0.0f, -3.0f, 0.0f), kBlack, Vec3(1001.0f, 1.0f, 1.0f));
    draw();
    for (int x : {1, 80, 160, 240, 318}) EXPECT_TRUE(near(at_pixel(x, 36), kBlack)) << "x = " << x;
    EXPECT_TRUE(near(at(Vec3(0.0f, -2.0f, 0.0f)), background()));
}

// The slope fills the lower-left half of its cell; flipped (negative x
// scale) it fills the lower-right half, sloping the other way.
TEST_F(WorldDrawing, PrismSlopesFollowTheirFlip) {
    struct Case {
        const char* name;
        float x_scale;
        Vec2 probe;  // offset from the prism's centre, world units
        bool filled;
    };
    const Case cases[] = {
        {"plain, lower left", 1.0f, Vec2(-0.3f, -0.1f), true},
        {"plain, lower right", 1.0f, Vec2(0.3f, 0.1f), false},
        {"plain, bottom corner right", 1.0f, Vec2(0.4f, -0.45f), true},
        {"flipped, lower left", -1.0f, Vec2(-0.3f, 0.1f), false},
        {"flipped, lower right", -1.0f, Vec2(0.3f, -0.1f), true},
        {"flipped, top right", -1.0f, Vec2(0.4f, 0.35f), true},
        {"flipped, top left", -1.0f, Vec2(-0.4f, 0.35f), false},
    };
    for (const Case& c : cases) {
        ShapeRenderer& r = shape("Slope", Shape::prism, Vec3(-2.0f, 0.0f, 0.0f), kGreen,
                                 Vec3(c.x_scale * 2.0f, 2.0f, 1.0f));
        draw();
        // The probe is scaled by a plain 2, not by the signed x scale, so that left stays left in
        // the picture for a flipped slope too. An offset of (-0.3, -0.1) reads world (-2.6, -0.2)
        // in both cases.
        const Rgba8 got = at(Vec3(-2.0f + 2.0f * c.probe.x, 2.0f * c.probe.y, 0.0f));
        EXPECT_TRUE(near(got, c.filled ? kGreen : background())) << c.name;
        // All the slopes share one place, so this one has to go before the next is drawn, or its
        // green would show through the next one's empty half.
        r.game_object().set_active(false);
    }
}

// The camera is 10 units from Near, 12 from Far and 8 from Nearest, so the order has to be Far,
// Near, Nearest. The probes at 0.2 and 0.7 fall where two boxes overlap: red must cover green at
// the first, blue must cover green at the second.
TEST_F(WorldDrawing, FartherShapesAreDrawnFirst) {
    // Created near first, so creation order alone would get it wrong.
    shape("Near", Shape::box, Vec3(0.0f, 0.0f, 0.0f), kRed);
    shape("Far", Shape::box, Vec3(0.5f, 0.0f, 2.0f), kGreen);
    shape("Nearest", Shape::box, Vec3(1.0f, 0.0f, -2.0f), kBlue);
    draw();
    EXPECT_TRUE(near(at(Vec3(0.2f, 0.0f, 0.0f)), kRed));
    EXPECT_TRUE(near(at(Vec3(0.7f, 0.0f, 0.0f)), kBlue));
    EXPECT_TRUE(near(at(Vec3(-0.3f, 0.0f, 0.0f)), kRed));
    EXPECT_TRUE(near(at(Vec3(1.3f, 0.0f, 0.0f)), kBlue));
    EXPECT_TRUE(near(at(Vec3(1.7f, 0.0f, 0.0f)), background()));
}

// The near plane lies at z = -9.7. The box at -9.75 reaches forward to -9.25, past the plane, and
// is still expected to be absent, so the object's centre decides and not its faces.
TEST_F(WorldDrawing, NothingAtOrBeforeTheNearPlaneIsDrawn) {
    struct Case {
        float z;
        bool drawn;
    };
    // Camera at z = -10, near plane 0.3 in front of it.
    const Case cases[] = {{-10.0f, false}, {-12.0f, false}, {-9.75f, false},
                          {-9.6f, true},   {0.0f, true},    {50.0f, true}};
    for (const Case& c : cases) {
        ShapeRenderer& door = shape("Door", Shape::box, Vec3(0.0f, 0.0f, c.z), kBlack);
        draw();
        EXPECT_TRUE(near(at(Vec3(0.0f)), c.drawn ? kBlack : background())) << "z = " << c.z;
        // Takes this door out of the picture; a door left from an earlier case would make a later
        // one look drawn.
        door.game_object().set_active(false);
    }
}

// Two ways to hide are checked side by side: through an inactive parent and through the renderer's
// own switch. Both are then reversed, which shows that hiding loses nothing.
TEST_F(WorldDrawing, HiddenObjectsAndDisabledRenderersAreNotDrawn) {
    GameObject& parent = scene_.create_object("Parent");
    ShapeRenderer& child = shape("Child", Shape::box, Vec3(-2.0f, 0.0f, 0.0f), kBlack);
    // The parent stands at the origin, so the child keeps its place in the picture under it.
    child.game_object().set_parent(&parent);
    ShapeRenderer& off = shape("Off", Shape::box, Vec3(2.0f, 0.0f, 0.0f), kBlack);
    parent.set_active(false);
    off.set_enabled(false);
    draw();
    EXPECT_TRUE(near(at(Vec3(-2.0f, 0.0f, 0.0f)), background()));
    EXPECT_TRUE(near(at(Vec3(2.0f, 0.0f, 0.0f)), background()));
    parent.set_active(true);
    off.set_enabled(true);
    draw();
    EXPECT_TRUE(near(at(Vec3(-2.0f, 0.0f, 0.0f)), kBlack));
    EXPECT_TRUE(near(at(Vec3(2.0f, 0.0f, 0.0f)), kBlack));
}

TEST_F(WorldDrawing, TranslucentQuadBlendsWithWhatIsBehind) {
    shape("Behind", Shape::box, Vec3(0.0f, 0.0f, 1.0f), kRed, Vec3(4.0f, 1.0f, 1.0f));
    ShapeRenderer& water =
        shape("Water", Shape::quad, Vec3(0.0f, 0.0f, -0.5f), kBlue, Vec3(2.0f, 2.0f, 1.0f));
    // Replaces the solid blue given at creation with the same blue at half alpha.
    water.set_color(Color{0.0f, 0.0f, 1.0f, 0.5f});
    draw();
    // Half of the red behind plus half of the blue in front: (1, 0, 0) * 0.5 + (0, 0, 1) * 0.5.
    const Color mixed_red{0.5f, 0.0f, 0.5f, 1.0f};
    const Color bg = background();
    const Color mixed_bg{bg.r * 0.5f, bg.g * 0.5f, bg.b * 0.5f + 0.5f, 1.0f};
    // The quad spans -1 to 1 both ways and the red bar is 4 wide but 1 high. The probes therefore
    // meet both shapes, then the quad over bare background, then the bar alone.
    EXPECT_TRUE(near(at(Vec3(0.0f, 0.0f, 0.0f)), mixed_red));
    EXPECT_TRUE(near(at(Vec3(0.0f, 0.8f, 0.0f)), mixed_bg));
    EXPECT_TRUE(near(at(Vec3(1.6f, 0.0f, 0.0f)), kRed));
}

// The disc has radius 1. The probe 0.9 above its centre is inside, while the one at (-0.8, 0.8)
// from it is about 1.13 away, inside the bounding square but outside the circle.
TEST_F(WorldDrawing, SphereIsARoundDiscAndOutlinesAreDark) {
    shape("Ball", Shape::sphere, Vec3(-2.0f, 0.0f, 0.0f), kGreen, Vec3(2.0f));
    ShapeRenderer& wall = shape("Wall", Shape::box, Vec3(2.0f, 0.0f, 0.0f), kWhite, Vec3(2.0f));
    wall.outline = true;
    wall.outline_pixels = 3.0f;
    draw();
    EXPECT_TRUE(near(at(Vec3(-2.0f, 0.0f, 0.0f)), kGreen));
    EXPECT_TRUE(near(at(Vec3(-2.0f, 0.9f, 0.0f)), kGreen));
    EXPECT_TRUE(near(at(Vec3(-2.8f, 0.8f, 0.0f)), background()))
        << "the corner of the disc's square";
    EXPECT_TRUE(near(at(Vec3(2.0f, 0.0f, 0.0f)), kWhite));
    // 18 px per unit: the left edge of the wall is at pixel 160 + 18.
    EXPECT_TRUE(near(at_pixel(179, 90), wall.outline_color));
    // The right edge at world x = 3 is pixel 214, so 213 is the last column that belongs to the
    // wall.
    EXPECT_TRUE(near(at_pixel(160 + 3 * 18 - 1, 100), wall.outline_color));
}

// The line rises one unit for every two across, so (2, 1) lies on it and (2, -1) does not. The
// point (4.6, 2.3) is on the same slope but beyond the end, which catches a line drawn too long.
// The probes use z = 0 although the line is at -2: under an orthographic camera depth does not
// move a point on the screen.
TEST_F(WorldDrawing, LinesJoinTheirTwoPoints) {
    GameObject& o = scene_.create_object("Line");
    LineRenderer& line = o.add_component<LineRenderer>();
    line.set_position(0, Vec3(-4.0f, -2.0f, -2.0f));
    line.set_position(1, Vec3(4.0f, 2.0f, -2.0f));
    line.width = 0.2f;
    draw();
    EXPECT_TRUE(near(at(Vec3(0.0f, 0.0f, 0.0f)), kBlack));
    EXPECT_TRUE(near(at(Vec3(2.0f, 1.0f, 0.0f)), kBlack));
    EXPECT_TRUE(near(at(Vec3(2.0f, -1.0f, 0.0f)), background()));
    EXPECT_TRUE(near(at(Vec3(4.6f, 2.3f, 0.0f)), background())) << "past the end";
    line.set_enabled(false);
    draw();
    EXPECT_TRUE(near(at(Vec3(0.0f, 0.0f, 0.0f)), background()));
}

// Moving the camera 3 units right shifts the box 54 pixels left, to x = 106. These probes use
// fixed pixels because at() follows the camera and would hide the shift.
TEST_F(WorldDrawing, CameraPositionMovesThePicture) {
    shape("Box", Shape::box, Vec3(0.0f), kRed);
    camera_->transform().set_local_position(Vec3(3.0f, 0.0f, -10.0f));
    draw();
    EXPECT_TRUE(near(at_pixel(160 - 3 * 18, 90), kRed));
    EXPECT_TRUE(near(at_pixel(160, 90), background()));
}

// The immediate-mode pass draws over everything: the fade's full-screen texture.
class Overlay final : public Component {
  public:
    // One pixel stretched over the screen is enough for a plain colour.
    Texture pixel{1, 1};
    float alpha = 1.0f;
    int passes = 0;
    void on_gui(GuiPass& pass) override {
        ++passes;
        // Written again on each pass, so an alpha that the test changes between two draws shows in
        // the next one.
        pixel.set_pixel(0, 0, Color{1.0f, 1.0f, 1.0f, alpha});
        pass.draw_texture(ScreenRect{0.0f, 0.0f, static_cast<float>(pass.screen_width()),
                                     static_cast<float>(pass.screen_height())},
                          pixel);
    }
};

TEST_F(WorldDrawing, GuiPassTextureCoversTheWholeScreen) {
    // Larger than the view both ways, so what lies under the overlay is black everywhere and the
    // blends below have simple results.
    shape("Box", Shape::box, Vec3(0.0f), kBlack, Vec3(30.0f, 20.0f, 1.0f));
    Overlay& overlay = scene_.create_object("Fade").add_component<Overlay>();
    scene_.run_frame(0.02);  // starts the overlay
    draw();
    EXPECT_EQ(overlay.passes, 1);
    // Includes the first and last pixel of the surface, where a rectangle one pixel short would
    // leave black.
    for (auto [x, y] : {std::pair{0, 0}, {319, 179}, {160, 90}, {5, 170}})
        EXPECT_TRUE(near(at_pixel(x, y), kWhite)) << x << "," << y;
    overlay.alpha = 0.5f;
    draw();
    // White at half alpha over black gives 0.5 in each colour channel; at alpha 0 the black must
    // come back unchanged.
    EXPECT_TRUE(near(at_pixel(160, 90), Color{0.5f, 0.5f, 0.5f, 1.0f}));
    overlay.alpha = 0.0f;
    draw();
    EXPECT_TRUE(near(at_pixel(160, 90), kBlack));
}

}  // namespace
}  // namespace nal
