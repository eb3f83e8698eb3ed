// Screen and world canvases drawn into the software surface.
#include <gtest/gtest.h>

#include "engine/render/render_fixture.h"
#include "engine/ui/ui_components.h"

namespace nal {
namespace {

using test::kBlue;
using test::kGreen;

// The fixture's surface is 320 x 180; a screen canvas of 320 x 180 makes
// canvas units pixels, with canvas (0, 0) at pixel (160, 90).
class InterfaceDrawing : public test::RenderFixture {
  protected:
    // The scale goes on the transform and so applies to everything below the canvas. With the
    // defaults, one canvas unit is one pixel of the surface.
    GameObject& canvas(Vec2 size = Vec2(320.0f, 180.0f), float scale = 1.0f) {
        GameObject& c = scene_.create_object("Canvas");
        c.add_component<Canvas>().size = size;
        c.transform().set_local_scale(Vec3(scale));
        return c;
    }
    // The position is relative to the parent and marks the middle of the rectangle: at (-100, 50)
    // with size 40 x 20 on the default canvas, the image covers pixels 40..80 by 130..150. The
    // returned reference lets a test hide or disable it later.
    Image& image(GameObject& parent, Vec2 at, Vec2 size, Color color) {
        GameObject& o = scene_.create_object("Image", &parent);
        o.transform().set_local_position(Vec3(at, 0.0f));
        Image& i = o.add_component<Image>();
        i.rect().set_size(size);
        i.color = color;
        return i;
    }
    // The font size of 20 suits a canvas drawn at one unit per pixel; a test with a scaled canvas
    // sets another through the returned reference.
    Text& text(GameObject& parent, Vec2 at, Vec2 size, std::string s) {
        GameObject& o = scene_.create_object("Text", &parent);
        o.transform().set_local_position(Vec3(at, 0.0f));
        Text& t = o.add_component<Text>();
        t.rect().set_size(size);
        t.text = std::move(s);
        t.font_size = 20.0f;
        return t;
    }
    // Near-black pixels (glyphs) inside [x0, x1) x [y0, y1).
    int dark_pixels(int x0, int y0, int x1, int y1) const {
        // A pixel counts when its three channels are all below 100, so a panel strong in one
        // colour is not taken for text, and neither are glyph edges blended to something lighter.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (const Rgba8 p = at_pixel(x, y); p.r < 100 && p.g < 100 && p.b < 100) ++n;
        return n;
    }
};

TEST_F(InterfaceDrawing, ImagesSitWhereTheirRectanglesAre) {
    GameObject& c = canvas();
    image(c, Vec2(-100.0f, 50.0f), Vec2(40.0f, 20.0f), kRed);
    Image& hidden = image(c, Vec2(100.0f, -50.0f), Vec2(40.0f, 20.0f), kBlue);
    hidden.game_object().set_active(false);
    draw();
    // Canvas (-100, 50) lands on pixel (160 - 100, 90 + 50); y grows upwards in both systems.
    EXPECT_TRUE(near(at_pixel(60, 140), kRed));
    // The half size is 20 x 10, so 19 and 9 are just inside the corner, while 22 in the next check
    // is just past the left edge.
    EXPECT_TRUE(near(at_pixel(60 - 19, 140 + 9), kRed));
    EXPECT_TRUE(near(at_pixel(60 - 22, 140), background()));
    EXPECT_TRUE(near(at_pixel(260, 40), background())) << "hidden";
    hidden.game_object().set_active(true);
    draw();
    EXPECT_TRUE(near(at_pixel(260, 40), kBlue));
}

TEST_F(InterfaceDrawing, InterfaceIsDrawnOverTheWorldAndLaterChildrenOverEarlier) {
    // Large enough to fill the view, so a pixel away from the images shows the wall and not the
    // background.
    shape("Wall", ShapeRenderer::Shape::box, Vec3(0.0f), kBlack, Vec3(30.0f, 20.0f, 1.0f));
    GameObject& c = canvas();
    image(c, Vec2(0.0f), Vec2(100.0f, 100.0f), kGreen);
    // Covers x 170..210, entirely within the green image's 110..210. Pixel 190 therefore belongs
    // to both and shows which is drawn last, while 160 is green alone.
    image(c, Vec2(30.0f, 0.0f), Vec2(40.0f, 40.0f), kRed);
    draw();
    EXPECT_TRUE(near(at_pixel(160, 90), kGreen));
    EXPECT_TRUE(near(at_pixel(190, 90), kRed));
    EXPECT_TRUE(near(at_pixel(20, 20), kBlack));
}

// A canvas made 1/0.75 taller and scaled by 0.75 covers the same screen
// but draws everything at 75 %.
TEST_F(InterfaceDrawing, CanvasSizeAndScaleSetTheInterfaceSize) {
    GameObject& c = canvas(Vec2(320.0f / 0.75f, 180.0f / 0.75f), 0.75f);
    image(c, Vec2(100.0f, 0.0f), Vec2(40.0f, 40.0f), kRed);
    draw();
    // Centre at 160 + 75 px, half size 15 px.
    EXPECT_TRUE(near(at_pixel(235, 90), kRed));
    // 13 px is inside the half size of 15 and 17 px is outside, so the size is pinned to within a
    // few pixels.
    EXPECT_TRUE(near(at_pixel(235 + 13, 90 + 13), kRed));
    EXPECT_TRUE(near(at_pixel(235 + 17, 90), background()));
    // Where the centre would be if the scale were ignored: 160 + 100.
    EXPECT_TRUE(near(at_pixel(260, 90), background()));
}

TEST_F(InterfaceDrawing, TextIsDrawnInsideItsRectangle) {
    GameObject& c = canvas();
    Text& t = text(c, Vec2(0.0f, 0.0f), Vec2(200.0f, 60.0f), "MMMM é à ’ •");
    draw();
    // Rectangle: x 60..260, y 60..120 (top-left aligned text).
    EXPECT_GT(dark_pixels(60, 90, 260, 120), 50);
    // The bands below and above the rectangle, 5 px away from its edges, must stay free of glyphs.
    EXPECT_EQ(dark_pixels(0, 0, 320, 55), 0);
    EXPECT_EQ(dark_pixels(0, 125, 320, 180), 0);
    t.text = "";
    draw();
    // An empty text leaves no dark pixel, which also shows that the background does not count as
    // dark.
    EXPECT_EQ(dark_pixels(0, 0, 320, 180), 0);
}

TEST_F(InterfaceDrawing, TextAlignmentMovesTheLines) {
    GameObject& c = canvas();
    // The rectangle covers x 10..310 and y 10..170. The boxes in the table lie against its top
    // left corner, its bottom right corner and around its centre (160, 90).
    Text& t = text(c, Vec2(0.0f, 0.0f), Vec2(300.0f, 160.0f), "MM");
    struct Case {
        Text::HAlign h;
        Text::VAlign v;
        int x0, y0, x1, y1;  // where the glyphs must be
    };
    const Case cases[] = {
        {Text::HAlign::left, Text::VAlign::top, 10, 140, 45, 170},
        {Text::HAlign::right, Text::VAlign::bottom, 270, 10, 310, 40},
        {Text::HAlign::center, Text::VAlign::middle, 140, 75, 180, 105},
    };
    for (const Case& k : cases) {
        // Changing the alignment fields is enough; the next draw places the lines anew.
        t.h_align = k.h;
        t.v_align = k.v;
        draw();
        const int inside = dark_pixels(k.x0, k.y0, k.x1, k.y1);
        EXPECT_GT(inside, 20);
        // The count over the whole surface equals the count in the box, so nothing from the
        // previous alignment remains either.
        EXPECT_EQ(dark_pixels(0, 0, 320, 180), inside) << "no glyph outside the expected corner";
    }
}

TEST_F(InterfaceDrawing, WorldCanvasTextsAreDrawnWithTheWorld) {
    // A map text: a world canvas at depth -0.5 with a panel and a text; a
    // wall nearer the camera covers part of it.
    GameObject& root = scene_.create_object("TextElement");
    root.transform().set_local_position(Vec3(-3.0f, 2.0f, -0.5f));
    GameObject& wc = scene_.create_object("Canvas", &root);
    wc.add_component<Canvas>().world_space = true;
    // At 0.01 the 300 x 100 panel becomes 3 x 1 world units: x from -4.5 to -1.5 and y from 1.5 to
    // 2.5 around the root object.
    wc.transform().set_local_scale(Vec3(0.01f));
    Image& panel = image(wc, Vec2(0.0f), Vec2(300.0f, 100.0f), kGreen);
    // 60 units at this scale are 0.6 world units high; the helper's 20 would give 0.2.
    text(wc, Vec2(0.0f), Vec2(300.0f, 100.0f), "MMMMMMMMMMMM").font_size = 60.0f;
    shape("Near", ShapeRenderer::Shape::box, Vec3(3.0f, 2.0f, -1.0f), kRed, Vec3(2.0f, 2.0f, 1.0f));
    shape("Far", ShapeRenderer::Shape::box, Vec3(-3.0f, 2.0f, 0.0f), kBlue, Vec3(4.0f, 2.0f, 1.0f));
    draw();
    // x = -1.6 is 0.1 inside the panel's right edge. The next sample, x = -1.2, is past the panel
    // but still on the far wall, which ends at -1.
    EXPECT_TRUE(near(at(Vec3(-3.0f + 1.4f, 2.0f, 0.0f)), kGreen))
        << "the panel is in front of the far wall";
    EXPECT_TRUE(near(at(Vec3(-3.0f + 1.8f, 2.0f, 0.0f)), kBlue));
    // The panel's upper left corner, where the text begins. The glyph counts below scan 50 px to
    // its right and 18 px down from it.
    const Vec3 top_left = camera_->world_to_screen(Vec3(-4.5f, 2.5f, 0.0f));
    const int x = static_cast<int>(top_left.x);
    const int y = static_cast<int>(top_left.y);
    EXPECT_GT(dark_pixels(x, y - 18, x + 50, y), 30);
    // Switched off (the map text before the player arrives): nothing of it.
    wc.get_component<Canvas>()->set_enabled(false);
    draw();
    EXPECT_EQ(dark_pixels(x, y - 18, x + 50, y), 0);
    EXPECT_TRUE(near(at(Vec3(-3.0f + 1.4f, 2.0f, 0.0f)), kBlue));
    // The panel alone switched off leaves the text.
    wc.get_component<Canvas>()->set_enabled(true);
    // Disables the Image component and leaves its object active. The text hangs on a sibling
    // object, so it keeps being drawn.
    panel.set_enabled(false);
    draw();
    EXPECT_GT(dark_pixels(x, y - 18, x + 50, y), 30);
    EXPECT_TRUE(near(at(Vec3(-3.0f + 1.4f, 2.0f, 0.0f)), kBlue));
}

TEST_F(InterfaceDrawing, ScrollListClipsItsContent) {
    GameObject& c = canvas();
    GameObject& view = scene_.create_object("ScrollView", &c);
    ScrollList& list = view.add_component<ScrollList>();
    list.rect().set_size(Vec2(100.0f, 60.0f));
    GameObject& content = scene_.create_object("Content", &view);
    content.add_component<UiRect>().size = Vec2(100.0f, 400.0f);
    // Tells the list which object to scroll, by handle and not by pointer.
    list.content = content.handle();
    // Wider and taller than the 100 x 60 window, so red beyond the window would mean the clip is
    // missing.
    image(content, Vec2(0.0f), Vec2(200.0f, 200.0f), kRed);
    draw();
    EXPECT_TRUE(near(at_pixel(160, 90), kRed));
    // The window reaches 50 px sideways and 30 px up from the centre: (48, 28) is just inside its
    // corner, while 55 and 35 in the next checks are just outside.
    EXPECT_TRUE(near(at_pixel(160 + 48, 90 + 28), kRed));
    EXPECT_TRUE(near(at_pixel(160 + 55, 90), background()));
    EXPECT_TRUE(near(at_pixel(160, 90 + 35), background()));
}

}  // namespace
}  // namespace nal
