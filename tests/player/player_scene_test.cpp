// The game scene's player objects: the camera follow on "MainCamera" and the
// touch-code label, whose background grows with its text.
#include <gtest/gtest.h>

#include "content/game_scene.h"
#include "content/player_scene.h"
#include "engine/ui/ui_components.h"
#include "player/follow_cube.h"
#include "player/player_mover.h"
#include "player_fixture.h"

namespace nal {
namespace {

// Checks the same objects in two settings: as build_game_scene places them, then live in a small
// room where a press goes through the player's mover to the label and from there to the
// background. The live test depends on its order: the objects are added in SetUp, a first frame
// starts the components, and only then can a press be read.
TEST(PlayerScene, TheGameSceneHasTheFollowAndTheLabel) {
    Scene scene("game");
    build_game_scene(scene);
    GameObject* camera = scene.find("MainCamera");
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(camera->get_component<FollowCube>(), nullptr);
    for (const char* name :
         {kTouchCodeEmpty, "TouchCodeTextCanvas", "TouchCodeTextBg", kTouchCodeText})
        EXPECT_NE(scene.find(name), nullptr) << name;
    Text* label = scene.find(kTouchCodeText)->get_component<Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->enabled()) << "hidden until the first push";
    EXPECT_EQ(scene.find(kTouchCodeEmpty)->parent(), scene.find("Level"));
}

class TouchCodeLabelFit : public test::PlayerRoom {
  protected:
    void SetUp() override {
        // Level comes first and the camera goes under it before the player objects are added, the
        // same order RoomRun uses.
        GameObject& level = scene.create_object("Level");
        scene.find("MainCamera")->set_parent(&level);
        add_player_scene_objects(scene);
        bg = scene.find("TouchCodeTextBg")->get_component<UiRect>();
        label = scene.find(kTouchCodeText)->get_component<Text>();
    }
    UiRect* bg = nullptr;
    Text* label = nullptr;
};

TEST_F(TouchCodeLabelFit, BackgroundFollowsTheTextAfterAPush) {
    world.set_gravity(Vec3(0.0f));
    GameObject& p = player(Vec3(0.0f));
    frame();
    Image* paper = bg->game_object().get_component<Image>();
    EXPECT_EQ(bg->size.x, 0.0f) << "no text, no background";
    EXPECT_FALSE(paper->enabled());
    // The mover refuses a press before did_start or with no collisions, and the label would then
    // stay empty.
    mover(p).did_start = true;
    mover(p).collisions = 1;
    press_at(Vec2(1.0f, 1.0f));
    frame();
    ASSERT_EQ(label->text, "<j(45deg, 2);>");
    const float short_width = bg->size.x;
    EXPECT_TRUE(paper->enabled());
    // Strictly greater, as the background must leave a margin around the text.
    EXPECT_GT(short_width, label->preferred_width());
    EXPECT_GT(bg->size.y, label->preferred_height());
    // Set directly, without a press: the background has to follow the text itself, now 16
    // characters instead of 14.
    label->set_text("<j(-45deg, 12);>");
    frame();
    EXPECT_GT(bg->size.x, short_width);
    // The label sits at the pressed point: its left edge at mid-height.
    const Vec3 anchor = scene.find(kTouchCodeEmpty)->transform().position();
    EXPECT_NEAR(anchor.x, 1.0f, 1e-4f);
    EXPECT_NEAR(anchor.y, 1.0f, 1e-4f);
    EXPECT_EQ(bg->pivot, Vec2(0.0f, 0.5f));
    // Hiding the label (as the play loop does) hides its background too.
    label->set_enabled(false);
    // The image is read after a further frame, which gives the background the chance to notice the
    // hidden label.
    frame();
    EXPECT_FALSE(paper->enabled());
}

}  // namespace
}  // namespace nal
