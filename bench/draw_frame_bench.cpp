// Drawing one frame through the software renderer at 1280 x 720: a room of
// 600 wall boxes, 20 spheres, 10 world texts and a full interface.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/render_components.h"
#include "engine/render/software_target.h"
#include "engine/ui/ui_components.h"

namespace nal {
namespace {

constexpr Color kWall{0.88f, 0.89f, 0.9f, 1.0f};

// Positions follow from the loop indexes with no randomness, so each repetition draws the same
// picture. The optional second argument of create_object is the parent.
void build_room(Scene& scene) {
    GameObject& cam = scene.create_object("MainCamera");
    cam.set_tag("MainCamera");
    cam.transform().set_local_position(Vec3(0.0f, 0.0f, -10.0f));
    cam.add_component<Camera>().orthographic_size = 10.0f;
    // 600 unit boxes: a 36 x 20 grid view, filled in its outer rows and a few
    // platforms, like a dense room.
    int boxes = 0;
    // Stops at 600 boxes or at the end of the 720 cells, whichever comes first; skipped cells do
    // not count.
    for (int y = -10; y < 10 && boxes < 600; ++y) {
        for (int x = -18; x < 18 && boxes < 600; ++x) {
            // A frame three cells thick on all four sides: rows -10 to -8 and 7 to 9, columns -18
            // to -16 and 15 to 17.
            const bool border = y < -7 || y > 6 || x < -15 || x > 14;
            // The remainder keeps the sign of x + y, so where the sum is negative every cell of
            // the row passes; from zero up, three cells fill and four stay open. Row y = 0 is thus
            // solid from the left frame to x = 2, then filled at 7 to 9 and at 14.
            const bool platform = (y % 4 == 0) && ((x + y) % 7 < 3);
            if (!border && !platform) continue;
            GameObject& o = scene.create_object("Wall");
            o.transform().set_local_position(
                Vec3(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 0.0f));
            ShapeRenderer& r = o.add_component<ShapeRenderer>();
            r.color = kWall;
            r.outline = true;
            ++boxes;
        }
    }
    for (int i = 0; i < 20; ++i) {
        GameObject& o = scene.create_object("Ball");
        o.transform().set_local_position(
            Vec3(-12.0f + static_cast<float>(i) * 1.2f, -2.0f + static_cast<float>(i % 3), 0.0f));
        ShapeRenderer& r = o.add_component<ShapeRenderer>();
        r.shape = ShapeRenderer::Shape::sphere;
        r.color = Color{0.2f, 0.5f, 0.9f, 1.0f};
        r.outline = true;
    }
    // Two rows of five: i % 5 picks the column and i < 5 the row, so text 7 stands at x = 0, y =
    // -4.
    for (int i = 0; i < 10; ++i) {
        GameObject& root = scene.create_object("MapText");
        root.transform().set_local_position(
            Vec3(-10.0f + static_cast<float>(i % 5) * 5.0f, i < 5 ? 3.0f : -4.0f, 0.5f));
        GameObject& wc = scene.create_object("Canvas", &root);
        wc.add_component<Canvas>().world_space = true;
        // Turns canvas units into hundredths of a world unit: the 420 x 90 panel becomes 4.2 x
        // 0.9, narrow enough for the 5-unit spacing of the columns.
        wc.transform().set_local_scale(Vec3(0.01f));
        GameObject& bg = scene.create_object("Bg", &wc);
        Image& panel = bg.add_component<Image>();
        panel.rect().set_size(Vec2(420.0f, 90.0f));
        panel.color = Color{1.0f, 1.0f, 1.0f, 0.8f};
        GameObject& t = scene.create_object("Text", &wc);
        Text& text = t.add_component<Text>();
        text.rect().set_size(Vec2(400.0f, 80.0f));
        text.font_size = 28.0f;
        text.text = "// Test room " + std::to_string(i) + "|the cube is pushed away";
    }
    GameObject& ui = scene.create_object("InGameCanvas");
    ui.add_component<Canvas>().size = Vec2(1280.0f, 720.0f);
    const char* lines[] = {"Level = 12 - 4-01:02.345",
                           "Iteration = 00:12:34.567",
                           "Total = 17-01:23:45.678",
                           "< main menu $",
                           "$ retry >",
                           "<< Oh ! This is lava ! >>",
                           "// 1.2K players; 95% finished"};
    // The bound must match the number of strings in lines, since a larger one would read past the
    // array. Rows are 50 apart and panels 40 high, which leaves 10 between them.
    for (int i = 0; i < 7; ++i) {
        GameObject& bg = scene.create_object("TextBg", &ui);
        bg.transform().set_local_position(
            Vec3(-450.0f, 320.0f - static_cast<float>(i) * 50.0f, 0.0f));
        Image& panel = bg.add_component<Image>();
        panel.rect().set_size(Vec2(380.0f, 40.0f));
        panel.color = Color{0.1f, 0.1f, 0.12f, 0.85f};
        GameObject& t = scene.create_object("Text", &bg);
        Text& text = t.add_component<Text>();
        text.rect().set_size(Vec2(360.0f, 36.0f));
        text.color = kWhite;
        text.font_size = 24.0f;
        text.text = lines[i];
    }
    GameObject& button = scene.create_object("RetryButton", &ui);
    button.transform().set_local_position(Vec3(560.0f, -320.0f, 0.0f));
    button.add_component<UiButton>().rect().set_size(Vec2(140.0f, 60.0f));
    button.add_component<Image>().color = Color{0.1f, 0.1f, 0.12f, 0.85f};
    GameObject& line = scene.create_object("LinePlayerExit");
    LineRenderer& l = line.add_component<LineRenderer>();
    // At z = -2 the line lies between the camera at z = -10 and the boxes at z = 0.
    l.set_position(0, Vec3(-8.0f, 5.0f, -2.0f));
    l.set_position(1, Vec3(6.0f, -3.0f, -2.0f));
}

// The scene and target are made once, outside the timed loop, and no frame of the game is run, so
// every iteration draws the same unchanged scene. What is timed is the draw and one pixel read.
void BM_DrawFrame(benchmark::State& state) {
    Scene scene("bench");
    build_room(scene);
    SoftwareTarget target(PixelSize{1280, 720});
    target.draw(scene);  // fills the text cache, as a running game has
    for (auto _ : state) {
        target.draw(scene);
        // Using a pixel of the result, here the centre one, keeps the compiler from treating the
        // drawing as unused work.
        benchmark::DoNotOptimize(target.pixel(640, 360));
    }
    // Taken from the last draw, so a change in the amount of work shows beside the time.
    state.counters["world_items"] = target.renderer().last_stats().world_items;
    // Set NAL_BENCH_SCREENSHOT=file.png to look at the frame being timed.
    if (const char* out = std::getenv("NAL_BENCH_SCREENSHOT")) target.save_png(out);
}
// Each repetition calls the function afresh and so rebuilds the room; only the statistics over the
// five are printed, not the single runs.
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace nal

// Stays outside the namespaces because it defines main.
BENCHMARK_MAIN();
