// Displays that contacts reveal: map texts typed out and markers shown while
// something is inside. Contacts come from the real physics world.
#include <gtest/gtest.h>

#include <string>

#include "content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/ui_components.h"
#include "player/show_on_collide.h"
#include "player/show_text_on_here.h"

namespace nal {
namespace {

// A room with physics, the real map-text template at the origin, and bodies
// that the test moves in and out of its trigger (they float: no gravity).
class ContactRoom : public ::testing::Test {
  protected:
    ContactRoom() {
        scene.add_system<PhysicsWorld>();
        register_room_templates(scene.templates());
    }

    // The options and the text are written before any frame runs, so the component starts with
    // them. A positive wait_player makes the text wait for the player; zero with animated set
    // starts typing unaided.
    GameObject& text_element(const std::string& shown, bool animated, float wait_player) {
        GameObject& copy = scene.instantiate("text");
        auto* reveal = copy.get_component<ShowTextOnHere>();
        reveal->animated = animated;
        reveal->wait_player = wait_player;
        display(copy).set_text(shown);
        return copy;
    }
    static Text& display(GameObject& copy) {
        return *copy.find_child("Canvas")->find_child("Text")->get_component<Text>();
    }
    static bool canvas_on(GameObject& copy) { return copy.find_child("Canvas")->active_self(); }

    // The tag doubles as the object's name. Gravity is off because a falling body would drift out
    // of the trigger in the middle of a run.
    GameObject& body(const char* tag, const Vec3& at) {
        GameObject& o = scene.create_object(tag);
        o.set_tag(tag);
        o.transform().set_position(at);
        auto& rb = o.add_component<RigidBody>();
        rb.set_use_gravity(false);
        o.add_component<BoxCollider>().set_size(Vec3(0.5f));
        return o;
    }
    // Adding 0.02 repeatedly gathers rounding error, so the bound sits 1e-9 short. run(0.1) then
    // gives five frames (t = 0 to 0.08) and never a sixth because t landed just under 0.1.
    void run(double seconds) {
        for (double t = 0.0; t < seconds - 1e-9; t += kStep) scene.run_frame(kStep);
    }

    static constexpr double kStep = 0.02;
    Scene scene{"contact"};
};

// Bodies wait here, clear of the triggers around the origin, and are moved in and out by setting
// their position. The contact follows in a later frame, so each move needs a run() before the
// checks.
const Vec3 kFar{20.0f, 0.0f, 0.0f};
const Vec3 kInside{0.5f, 0.5f, 0.0f};

TEST_F(ContactRoom, AnAnimatedTextTypesTwentyCharactersASecondFromItsFirstFrame) {
    // At 20 characters a second, 60 characters take 3 s. Each "x" is one byte, so size() counts
    // characters here.
    const std::string sixty(60, 'x');
    GameObject& t = text_element(sixty, true, 0.0f);
    scene.run_frame(kStep);  // start: hidden, clock started
    EXPECT_FALSE(canvas_on(t));
    run(1.5);
    EXPECT_TRUE(canvas_on(t));
    // After 1.5 s the clock allows 1.5 * 20 = 30 characters. The range leaves room for the display
    // running a frame behind.
    const std::size_t half = display(t).text.size();
    EXPECT_GE(half, 28u);
    EXPECT_LE(half, 31u);
    // 1.5 + 1.4 = 2.9 s allows about 58 characters, just short of the whole text.
    run(1.4);
    EXPECT_LT(display(t).text.size(), 60u) << "not complete at 2.9 s";
    // The display follows the clock a frame behind: the frame after the
    // clock passed 3 s shows it all.
    run(0.1 + 2 * kStep);
    EXPECT_EQ(display(t).text, sixty) << "complete after 3 s";
    // Compared exactly afterwards: one more tick of the clock would already change the value.
    const float stopped = t.get_component<ShowTextOnHere>()->count;
    run(1.0);
    EXPECT_EQ(t.get_component<ShowTextOnHere>()->count, stopped) << "the clock stops once complete";
    EXPECT_EQ(display(t).text, sixty);
}

TEST_F(ContactRoom, TypingCountsCharactersNotBytes) {
    // 20 two-byte characters: complete after one second, never cut mid-character.
    std::string accented;
    for (int i = 0; i < 20; ++i) accented += "\xC3\xA9";  // é
    GameObject& t = text_element(accented, true, 0.0f);
    scene.run_frame(kStep);
    // Half a second shows about 10 characters, which is 20 bytes. The checks below need an even
    // size and one character per two bytes, so a cut inside a character fails them.
    run(0.5);
    const std::string& half = display(t).text;
    EXPECT_EQ(half.size() % 2, 0u);
    EXPECT_EQ(utf8_length(half), half.size() / 2);
    EXPECT_LT(utf8_length(half), 20u);
    // 1.1 s in all is enough for 20 characters, but typing by bytes would have reached only about
    // 22 of the 40.
    run(0.6);
    EXPECT_EQ(display(t).text, accented);
}

TEST_F(ContactRoom, AWaitingTextStartsWhenThePlayerArrivesAndTypesAfterTheWait) {
    GameObject& t = text_element("hello there", false, 2.0f);
    GameObject& player = body("Player", kFar);
    run(1.0);
    EXPECT_FALSE(canvas_on(t));
    // A negative count means that the reveal has not started; it turns zero or more once the clock
    // runs.
    EXPECT_LT(t.get_component<ShowTextOnHere>()->count, 0.0f) << "not started without the player";
    player.transform().set_position(kInside);
    run(0.1);
    EXPECT_GE(t.get_component<ShowTextOnHere>()->count, 0.0f);
    // The player has now been inside for about 1.9 s of the 2 s wait. The next run takes it to 2.4
    // s, and the last one leaves ample time for 11 characters, which need 0.55 s.
    run(1.8);
    EXPECT_FALSE(canvas_on(t)) << "still waiting";
    run(0.5);
    EXPECT_TRUE(canvas_on(t));
    run(1.0);
    EXPECT_EQ(display(t).text, "hello there");
}

TEST_F(ContactRoom, OtherBodiesDoNotStartTheReveal) {
    GameObject& t = text_element("hello", true, 0.1f);
    // Same place and same collider as a player would have, so only the tag can keep the reveal
    // from starting.
    body("Cube", kInside);
    run(1.0);
    EXPECT_LT(t.get_component<ShowTextOnHere>()->count, 0.0f);
    EXPECT_FALSE(canvas_on(t));
}

TEST_F(ContactRoom, LeavingAndComingBackDoesNotRestartTheReveal) {
    // 40 characters need 2 s of typing, so the reveal is still under way when the player leaves
    // and returns. A finished text would have stopped its clock, and the last check could not see
    // it run on.
    GameObject& t = text_element(std::string(40, 'y'), true, 0.1f);
    GameObject& player = body("Player", kInside);
    run(1.0);
    const float count = t.get_component<ShowTextOnHere>()->count;
    EXPECT_GT(count, 0.5f);
    player.transform().set_position(kFar);
    run(0.2);
    player.transform().set_position(kInside);
    run(0.2);
    // A restart on re-entry would leave the count at 0.2 or less, well below the value above 0.5
    // noted earlier.
    EXPECT_GT(t.get_component<ShowTextOnHere>()->count, count) << "the clock ran on";
}

TEST_F(ContactRoom, ATextWithNeitherOptionIsShownAndNeverChanges) {
    GameObject& t = text_element("always", false, 0.0f);
    body("Player", kInside);
    run(1.0);
    EXPECT_TRUE(canvas_on(t));
    EXPECT_EQ(display(t).text, "always");
    // Even with the player inside the clock stays unstarted, so nothing ever hides or retypes the
    // text.
    EXPECT_LT(t.get_component<ShowTextOnHere>()->count, 0.0f);
}

TEST_F(ContactRoom, TheMarkerShowsUntilTheLastBodyHasLeft) {
    GameObject& zone = scene.create_object("zone");
    zone.add_component<BoxCollider>().set_trigger(true);
    zone.get_component<BoxCollider>()->set_size(Vec3(3.0f));
    auto& show = zone.add_component<ShowOnCollide>();
    // The marker is a child that shares the component's name. It is created after the component,
    // so it can only be picked up later, and it is hidden by the time the first frames have run.
    GameObject& marker = scene.create_object("ShowOnCollide", &zone);
    run(0.1);
    EXPECT_FALSE(marker.active_self()) << "hidden when first active";
    GameObject& a = body("Player", kFar);
    GameObject& b = body("Cube", kFar + Vec3(0.0f, 5.0f, 0.0f));
    a.transform().set_position(Vec3(0.5f, 0.0f, 0.0f));
    b.transform().set_position(Vec3(-0.5f, 0.0f, 0.0f));
    run(0.1);
    // Every body counts here, whatever its tag, unlike the map text, which waits for the player
    // alone.
    EXPECT_EQ(show.collisions, 2);
    EXPECT_TRUE(marker.active_self());
    a.transform().set_position(kFar);
    run(0.1);
    EXPECT_EQ(show.collisions, 1);
    EXPECT_TRUE(marker.active_self()) << "one body is still inside";
    // The opposite side from the first body, so the two do not end up in the same place.
    b.transform().set_position(-kFar);
    run(0.1);
    EXPECT_EQ(show.collisions, 0);
    EXPECT_FALSE(marker.active_self());
}

TEST_F(ContactRoom, AnEndWithoutItsBeginNeverHidesAMarkerABodyStillHolds) {
    // A contact that began before the component ran ends: the count stays at
    // zero instead of going negative, so the next body inside shows the marker.
    GameObject& zone = scene.create_object("zone");
    auto& show = zone.add_component<ShowOnCollide>();
    GameObject& marker = scene.create_object("ShowOnCollide", &zone);
    // The component gets its first frame before the callbacks are called by hand, as there is no
    // collider here to produce contacts.
    scene.run_frame(kStep);
    GameObject& someone = scene.create_object("someone");
    show.on_trigger_exit(someone);
    EXPECT_EQ(show.collisions, 0);
    show.on_trigger_enter(someone);
    EXPECT_TRUE(marker.active_self());
}

}  // namespace
}  // namespace nal
