// The camera follow: smooth damp toward the player, the origin while there
// is no player, and the jump to the origin when a new attempt's player comes.
#include <gtest/gtest.h>

#include "player/follow_cube.h"
#include "player_fixture.h"

namespace nal {
namespace {

TEST(SmoothDamp, WithTheFrameAsSmoothingTimeItClosesMostOfTheGapPerFrame) {
    // From rest toward a target at rest: about 44 %, 11 %, 2 % of the gap left.
    for (float dt : {1.0f / 60.0f, 0.02f, 0.1f}) {
        Vec3 v(0.0f);
        Vec3 at(0.0f);
        const Vec3 target(10.0f, -4.0f, 0.0f);
        const float expected[] = {0.4412f, 0.1081f, 0.0223f};
        for (float left : expected) {
            at = smooth_damp(at, target, v, dt, dt);
            EXPECT_NEAR(at.x, 10.0f * (1.0f - left), 1e-3f) << "dt " << dt;
            EXPECT_NEAR(at.y, -4.0f * (1.0f - left), 1e-3f) << "dt " << dt;
            EXPECT_EQ(at.z, 0.0f);
        }
    }
}

TEST(SmoothDamp, NeverOvershootsAndThenStops) {
    Vec3 v(500.0f, 0.0f, 0.0f);  // rushing toward the target
    const Vec3 out = smooth_damp(Vec3(0.0f), Vec3(1.0f, 0.0f, 0.0f), v, 0.02f, 0.02f);
    EXPECT_EQ(out, Vec3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(v, Vec3(0.0f));
}

TEST(SmoothDamp, TinySmoothingTimesAreRaised) {
    Vec3 v(0.0f);
    const Vec3 out = smooth_damp(Vec3(0.0f), Vec3(1.0f, 0.0f, 0.0f), v, 0.0f, 0.0f);
    EXPECT_EQ(out, Vec3(0.0f));  // no time passed: no move, no division by zero
    EXPECT_EQ(v, Vec3(0.0f));
}

class CameraFollow : public test::PlayerRoom {
  protected:
    FollowCube* follow = nullptr;
    GameObject& cam() { return camera->game_object(); }
    void SetUp() override {
        world.set_gravity(Vec3(0.0f));
        follow = &cam().add_component<FollowCube>();
        cam().transform().set_local_position(Vec3(5.0f, 5.0f, -10.0f));
    }
};

TEST_F(CameraFollow, WithoutAPlayerTheCameraSitsAtTheOrigin) {
    for (int i = 0; i < 3; ++i) {
        frame();
        EXPECT_EQ(position(cam()), Vec3(0.0f, 0.0f, -10.0f));
    }
}

TEST_F(CameraFollow, FollowsThePlayerAndKeepsItsDepth) {
    player(Vec3(3.0f, 2.0f, 0.0f));
    frame();  // finds the player, sits at the origin this frame
    EXPECT_EQ(position(cam()), Vec3(0.0f, 0.0f, -10.0f));
    frame();
    EXPECT_NEAR(position(cam()).x, 3.0f * (1.0f - 0.4412f), 1e-3f);
    EXPECT_NEAR(position(cam()).y, 2.0f * (1.0f - 0.4412f), 1e-3f);
    EXPECT_EQ(position(cam()).z, -10.0f);
    frames(10);
    EXPECT_NEAR(position(cam()).x, 3.0f, 1e-3f);
    EXPECT_NEAR(position(cam()).y, 2.0f, 1e-3f);
}

TEST_F(CameraFollow, ANewPlayerMakesItJumpToTheOriginForOneFrame) {
    GameObject& first = player(Vec3(3.0f, 2.0f, 0.0f));
    frames(12);
    ASSERT_NEAR(position(cam()).x, 3.0f, 1e-3f);
    scene.destroy(first);
    player(Vec3(-6.0f, 1.0f, 0.0f));
    frame();  // the old one goes at the end of this frame
    frame();  // the new one is looked up: origin
    EXPECT_EQ(position(cam()), Vec3(0.0f, 0.0f, -10.0f));
    frames(12);
    EXPECT_NEAR(position(cam()).x, -6.0f, 1e-3f);
    EXPECT_NEAR(position(cam()).y, 1.0f, 1e-3f);
}

}  // namespace
}  // namespace nal
