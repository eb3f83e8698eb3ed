// The orthographic camera: screen, viewport and world points both ways, and
// which camera is the main one.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/scene.h"

namespace nal {
namespace {

struct CameraCase {
    const char* name;
    Vec3 eye;
    // Half the height of the view in world units: 5 on a 1280 by 720 surface shows 10 units in
    // height and about 17.8 in width.
    float size;
    PixelSize pixels;
};

class CameraConversions : public ::testing::TestWithParam<CameraCase> {
  protected:
    Scene scene{"camera"};
    Camera& camera() {
        // The camera is made on the first call and kept, so later calls in the same test return
        // the same one. The scene owns it.
        if (!camera_) {
            GameObject& o = scene.create_object("MainCamera");
            o.set_tag("MainCamera");
            o.transform().set_local_position(GetParam().eye);
            camera_ = &o.add_component<Camera>();
            camera_->orthographic_size = GetParam().size;
            camera_->pixel_size = GetParam().pixels;
        }
        return *camera_;
    }

  private:
    Camera* camera_ = nullptr;
};

TEST_P(CameraConversions, ScreenAndWorldRoundTrip) {
    Camera& c = camera();
    const Vec3 eye = GetParam().eye;
    for (const Vec3 world : {Vec3(0.0f, 0.0f, 0.0f), Vec3(3.25f, -1.5f, 0.0f),
                             Vec3(-20.0f, 7.0f, 2.0f), eye + Vec3(0.1f, 0.2f, 10.0f)}) {
        // z survives the trip as well, because the screen point carries the depth along.
        const Vec3 back = c.screen_to_world(c.world_to_screen(world));
        EXPECT_NEAR(back.x, world.x, 1e-3f);
        EXPECT_NEAR(back.y, world.y, 1e-3f);
        EXPECT_NEAR(back.z, world.z, 1e-3f);
        const Vec3 vback = c.viewport_to_world(c.world_to_viewport(world));
        EXPECT_NEAR(vback.x, world.x, 1e-4f);
        EXPECT_NEAR(vback.y, world.y, 1e-4f);
    }
    for (const Vec3 screen :
         {Vec3(0.0f), Vec3(17.0f, 400.0f, 10.0f), Vec3(1279.0f, 719.0f, 10.0f)}) {
        // The tolerance is wider than for world points: pixel values run past a thousand, and
        // float rounding grows with them.
        const Vec3 back = c.world_to_screen(c.screen_to_world(screen));
        EXPECT_NEAR(back.x, screen.x, 1e-2f);
        EXPECT_NEAR(back.y, screen.y, 1e-2f);
    }
}

TEST_P(CameraConversions, ViewportCornersAreTheEdgesOfTheView) {
    Camera& c = camera();
    const CameraCase& p = GetParam();
    // Both sides are cast before dividing; as integers, 1280 / 720 would give 1 instead of about
    // 1.78.
    const float aspect = static_cast<float>(p.pixels.width) / static_cast<float>(p.pixels.height);
    EXPECT_FLOAT_EQ(c.aspect(), aspect);
    // With the eye at z = -10, a depth of 10 lands on the plane z = 0.
    const Vec3 centre = c.viewport_to_world(Vec3(0.5f, 0.5f, 10.0f));
    EXPECT_NEAR(centre.x, p.eye.x, 1e-4f);
    EXPECT_NEAR(centre.y, p.eye.y, 1e-4f);
    EXPECT_NEAR(centre.z, p.eye.z + 10.0f, 1e-4f)
        << "viewport z is the depth in front of the camera";
    // For the wide case the half width is 5 * 1.778 = 8.89, so the corner lies at about (8.89, 5).
    // For the portrait one it is 10 * 0.5625 = 5.625, less than the half height.
    const Vec3 top_right = c.viewport_to_world(Vec3(1.0f, 1.0f, 0.0f));
    EXPECT_NEAR(top_right.x, p.eye.x + p.size * aspect, 1e-3f);
    EXPECT_NEAR(top_right.y, p.eye.y + p.size, 1e-3f);
    // The bottom-left pixel corner is the bottom-left of the view.
    const Vec3 bottom_left = c.screen_to_world(Vec3(0.0f, 0.0f, 0.0f));
    EXPECT_NEAR(bottom_left.x, p.eye.x - p.size * aspect, 1e-3f);
    EXPECT_NEAR(bottom_left.y, p.eye.y - p.size, 1e-3f);
    // Screen y grows upwards: the top edge of the view maps to the full pixel height and the
    // bottom edge to 0.
    const Vec3 top = c.world_to_screen(Vec3(p.eye.x, p.eye.y + p.size, 0.0f));
    EXPECT_NEAR(top.y, static_cast<float>(p.pixels.height), 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraConversions,
    ::testing::Values(CameraCase{"wide", Vec3(0.0f, 0.0f, -10.0f), 5.0f, {1280, 720}},
                      CameraCase{"moved", Vec3(12.5f, -3.0f, -10.0f), 7.5f, {1920, 1080}},
                      CameraCase{"portrait", Vec3(-4.0f, 2.0f, -10.0f), 10.0f, {720, 1280}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Camera, AspectOverrideAndEmptySurfaceStayFinite) {
    Scene scene("camera");
    Camera& c = scene.create_object("cam").add_component<Camera>();
    // The plain ratio would be 0 / 0 here; the camera answers 1 instead, and screen points still
    // convert to finite numbers.
    c.pixel_size = PixelSize{0, 0};
    EXPECT_EQ(c.aspect(), 1.0f);
    const Vec3 w = c.screen_to_world(Vec3(0.0f));
    EXPECT_TRUE(std::isfinite(w.x) && std::isfinite(w.y));
    c.aspect_override = 2.0f;
    // The override applies even with an empty surface: the default size of 5 is the half height,
    // and 5 * 2 is the half width.
    EXPECT_EQ(c.half_extents(), Vec2(10.0f, 5.0f));
}

TEST(Camera, MainIsTheFirstActiveTaggedObjectWithAnEnabledCamera) {
    Scene scene("camera");
    EXPECT_EQ(Camera::main(scene), nullptr);
    GameObject& untagged = scene.create_object("Other");
    untagged.add_component<Camera>();
    // An active object with an enabled camera is not enough without the tag.
    EXPECT_EQ(Camera::main(scene), nullptr);

    GameObject& hidden = scene.create_object("Hidden");
    hidden.set_tag("MainCamera");
    hidden.add_component<Camera>();
    hidden.set_active(false);
    GameObject& off = scene.create_object("Off");
    off.set_tag("MainCamera");
    off.add_component<Camera>().set_enabled(false);
    GameObject& main = scene.create_object("MainCamera");
    main.set_tag("MainCamera");
    Camera& expected = main.add_component<Camera>();
    // Both earlier tagged objects are passed over, one because the object is inactive and the
    // other because its camera is disabled.
    EXPECT_EQ(Camera::main(scene), &expected);
    // Once active, the hidden object wins because it was created before the others. The answer
    // therefore changes with the scene, and a result kept from an earlier call can be out of date.
    hidden.set_active(true);
    EXPECT_EQ(Camera::main(scene), hidden.get_component<Camera>());
}

}  // namespace
}  // namespace nal
