/*
 * Builds a small scene with a camera, draws it in software and reads single pixels back, so that a
 * test can say what colour a world point should show. The constructor gives the camera the
 * surface's own size, which lets at() turn a world point into the pixel that draw() filled. Tests
 * add or change objects first, then call draw(), then probe; a probe reads the picture of the last
 * draw, not the scene as it stands now.
 */
#pragma once
// A small scene seen by an orthographic camera at z = -10 and drawn into a
// 320 x 180 software surface: 18 pixels per world unit, world (0, 0) at the
// centre of the picture.
#include <gtest/gtest.h>

#include <string>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/render_components.h"
#include "engine/render/software_target.h"
#include "engine/render/texture.h"

namespace nal::test {

class RenderFixture : public ::testing::Test {
  protected:
    RenderFixture() : scene_("render"), target_(PixelSize{320, 180}) {
        GameObject& cam = scene_.create_object("MainCamera");
        cam.set_tag("MainCamera");
        cam.transform().set_local_position(Vec3(0.0f, 0.0f, -10.0f));
        camera_ = &cam.add_component<Camera>();
        // Half the height of the view in world units: 180 pixels / (2 * 5) gives the 18 pixels per
        // unit that the tests count with.
        camera_->orthographic_size = 5.0f;
        camera_->pixel_size = target_.size();
    }

    ShapeRenderer& shape(const std::string& name, ShapeRenderer::Shape kind, Vec3 position,
                         Color color, Vec3 scale = Vec3(1.0f)) {
        GameObject& o = scene_.create_object(name);
        o.transform().set_local_position(position);
        o.transform().set_local_scale(scale);
        ShapeRenderer& r = o.add_component<ShapeRenderer>();
        r.shape = kind;
        r.color = color;
        return r;
    }

    void draw() { target_.draw(scene_); }

    // The pixel under a world point.
    Rgba8 at(Vec3 world) const {
        // Screen y grows upwards and the casts drop the fraction: world (2, 1) lands on pixel (160
        // + 36, 90 + 18) = (196, 108).
        const Vec3 s = camera_->world_to_screen(world);
        return target_.pixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    Rgba8 at_pixel(int x, int y) const { return target_.pixel(x, y); }

    static ::testing::AssertionResult near(const Rgba8& got, const Color& want, int tolerance = 6) {
        const int w[4] = {to_channel(want.r), to_channel(want.g), to_channel(want.b),
                          to_channel(want.a)};
        const int g[4] = {got.r, got.g, got.b, got.a};
        // Stops before alpha, so two colours that differ in alpha alone count as near.
        for (int i = 0; i < 3; ++i)
            if (std::abs(w[i] - g[i]) > tolerance)
                return ::testing::AssertionFailure()
                       << "got (" << g[0] << ", " << g[1] << ", " << g[2] << ") want (" << w[0]
                       << ", " << w[1] << ", " << w[2] << ")";
        return ::testing::AssertionSuccess();
    }

    Color background() const { return const_cast<SoftwareTarget&>(target_).renderer().background; }

    Scene scene_;
    SoftwareTarget target_;
    Camera* camera_ = nullptr;
};

inline constexpr Color kGreen{0.0f, 0.8f, 0.0f, 1.0f};
inline constexpr Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};

}  // namespace nal::test
