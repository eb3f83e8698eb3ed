// A built room drawn headless, as the window would show it: level 16 (five
// buttons, doors and lamps between the start and the exit lift) with the
// game's own templates, saved as a PNG in the build folder for a look.
#include <gtest/gtest.h>

#include <filesystem>

#include "construction/generate_level.h"
#include "content/hud_objects.h"
#include "content/templates.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/render/software_target.h"
#include "engine/ui/ui_components.h"
#include "game/level_registry.h"
#include "game/level_root.h"
#include "levels/level_abstract.h"
#include "presentation/locale.h"

namespace nal {
namespace {

// Level 16 built at the retry clock and settled, drawn at 1280 x 720.
struct Level16Picture {
    explicit Level16Picture(bool mirror, bool labels)
        : scene("picture", Services{}, 1), target(PixelSize{1280, 720}) {
        scene.add_system<PhysicsWorld>();
        register_game_templates(scene.templates());
        GameObject& level_object = scene.create_object("Level");
        GameObject& camera_object = scene.create_object("MainCamera", &level_object);
        camera_object.set_tag("MainCamera");
        camera_object.transform().set_local_position(Vec3(0.0f, 0.0f, -10.0f));
        camera = &camera_object.add_component<Camera>();
        camera->orthographic_size = 6.0f;
        if (labels) add_hud_texts(level_object);
        level = *numbered_catalogue().at(16);
        start_level(scene, level, mirror, 1000.0f, 16, nullptr, &level_object);
        // Long enough for the start lift to rise and the bodies to settle.
        for (int f = 0; f < 150; ++f) scene.run_frame(0.02);
        camera->pixel_size = target.size();
        target.draw(scene);
    }
    Rgba8 at(float x, float y) const {
        const Vec3 s = camera->world_to_screen(Vec3(x, y, 0.0f));
        return target.pixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    Scene scene;
    LevelAbstract level{false};
    SoftwareTarget target;
    Camera* camera = nullptr;
};

// A mirrored start draws the same room left-right exchanged: sampled at
// the centre and the four inner corners of every cell in view.
TEST(LevelPicture, AMirroredLevel16IsTheMirrorImage) {
    const Level16Picture plain(false, false);
    const Level16Picture mirrored(true, false);
    int compared = 0, different = 0;
    for (int cx = -10; cx <= 10; ++cx)
        for (int cy = -5; cy <= 5; ++cy)
            for (const Vec2 d : {Vec2(0.0f), Vec2(0.3f, 0.3f), Vec2(-0.3f, 0.3f), Vec2(0.3f, -0.3f),
                                 Vec2(-0.3f, -0.3f)}) {
                const float x = static_cast<float>(cx) + d.x, y = static_cast<float>(cy) + d.y;
                ++compared;
                if (plain.at(x, y) != mirrored.at(-x, y)) ++different;
            }
    EXPECT_EQ(different, 0) << "of " << compared << " samples";
    ASSERT_TRUE(
        mirrored.target.save_png(std::filesystem::path(NAL_BUILD_DIR) / "level16_mirrored.png"));
}

TEST(LevelPicture, Level16IsDrawnAsItsMapShowsIt) {
    Level16Picture picture(false, true);
    ASSERT_TRUE(picture.target.save_png(std::filesystem::path(NAL_BUILD_DIR) / "level16.png"));
    // The floor (a "B" reaching down from row 5) in the wall colour, an
    // empty cell of the room light, and the two differ.
    const Rgba8 floor = picture.at(-6.0f, -2.2f);
    const Rgba8 empty = picture.at(-6.0f, 1.0f);
    EXPECT_NE(floor, empty);
    EXPECT_GT(empty.r, 230);
    EXPECT_LT(floor.r, empty.r);
    // The ceiling ("T" row 0 reaching up) is wall too.
    EXPECT_EQ(picture.at(0.0f, 3.3f), floor);
    // The player stands on the start lift, black.
    const Rgba8 player = picture.at(-9.0f, 0.0f);
    EXPECT_LT(player.r + player.g + player.b, 60);
    EXPECT_GT(picture.target.renderer().last_stats().world_items, 60);
}

}  // namespace
}  // namespace nal

namespace nal {
namespace {

// The opening's story at 48 s on the level clock: the report texts typed out
// on the right, the title in the player's cell, no room yet.
TEST(LevelPicture, Level0TellsItsStoryWithTypedTexts) {
    Scene scene("picture", Services{}, 1);
    scene.add_system<PhysicsWorld>();
    register_game_templates(scene.templates());
    GameObject& level_object = scene.create_object("Level");
    GameObject& camera_object = scene.create_object("MainCamera", &level_object);
    camera_object.set_tag("MainCamera");
    camera_object.transform().set_local_position(Vec3(0.0f, 1.0f, -10.0f));
    auto& camera = camera_object.add_component<Camera>();
    camera.orthographic_size = 7.0f;
    const auto table = make_locale("en");

    const LevelList levels = numbered_catalogue();
    LevelAbstract level = *levels.at(0);
    GenerateLevel& g = start_level(scene, level, false, 46.0f, 0, table.get(), &level_object);
    for (int f = 0; f < 100; ++f) scene.run_frame(0.02);
    ASSERT_NEAR(g.loadtime, 48.0f, 1e-3f);

    SoftwareTarget target(PixelSize{1280, 720});
    camera.pixel_size = target.size();
    target.draw(scene);
    ASSERT_TRUE(target.save_png(std::filesystem::path(NAL_BUILD_DIR) / "level0_story.png"));

    // The "$ N.A.L. >" title is typed out in the player's cell (0, 0).
    GameObject* title = nullptr;
    for (const auto& child : g.game_object().children())
        if (child->name() == "text" && child->transform().position() == Vec3(0.0f, 0.0f, 0.0f))
            title = child.get();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->find_child("Canvas")->find_child("Text")->get_component<Text>()->text,
              "$ N.A.L. >");
    // Something dark is drawn where it stands.
    int dark = 0;
    const Vec3 centre = camera.world_to_screen(Vec3(0.0f, 0.0f, 0.0f));
    for (int dx = -60; dx <= 60; ++dx)
        for (int dy = -12; dy <= 12; ++dy)
            if (target.pixel(static_cast<int>(centre.x) + dx, static_cast<int>(centre.y) + dy).r <
                100)
                ++dark;
    EXPECT_GT(dark, 50);
}

}  // namespace
}  // namespace nal
