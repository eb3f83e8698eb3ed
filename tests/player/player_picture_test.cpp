// A room with the player in it, drawn headless as the window would show it:
// level 16 a few hops after the start, saved as a PNG in the build folder.
// The player cube is drawn black while alive and red once dead, over the
// lift and the room.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/frame_renderer.h"
#include "engine/render/software_target.h"
#include "room_run.h"

namespace nal {
namespace {

TEST(PlayerPicture, Level16WithThePlayerOnItsWay) {
    test::RoomRun run(16, false);
    const test::HopPlan hops;
    int presses = 0;
    for (int f = 0; f < 600 && presses < 2; ++f) presses += run.step(hops) ? 1 : 0;
    for (int f = 0; f < 20; ++f)
        run.step(test::HopPlan{{0.0f, 0.0f}, 1000, 0.0f});  // no more presses
    GameObject* p = run.player();
    ASSERT_NE(p, nullptr);

    SoftwareTarget target(PixelSize{1280, 720});
    run.camera->pixel_size = target.size();
    auto at = [&](const Vec3& world) {
        const Vec3 s = run.camera->world_to_screen(world);
        return target.pixel(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    target.draw(run.scene());
    ASSERT_TRUE(target.save_png(std::filesystem::path(NAL_BUILD_DIR) / "player_level16.png"));
    const Rgba8 alive = at(p->transform().position());
    EXPECT_LT(alive.r, 40);
    EXPECT_LT(alive.g, 40);
    EXPECT_LT(alive.b, 40);

    run.mover()->Die();
    target.draw(run.scene());
    ASSERT_TRUE(target.save_png(std::filesystem::path(NAL_BUILD_DIR) / "player_level16_dead.png"));
    const Rgba8 dead = at(p->transform().position());
    EXPECT_GT(dead.r, 200);
    EXPECT_LT(dead.g, 40);
    EXPECT_LT(dead.b, 40);
}

}  // namespace
}  // namespace nal
