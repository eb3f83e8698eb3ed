// Buttons: the charge and latch under the plate's reports, the sounds of
// real circuit switches, and the plate under real bodies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "circuits/button.h"
#include "circuits/device_room.h"
#include "engine/render/render_components.h"

namespace nal {
namespace {

using test::DeviceRoom;

// Frames of 1/8 s keep the charge steps exact in binary.
constexpr double kEighth = 0.125;

struct Segment {
    bool pressed;
    int frames;
};

// The i-th character of the trace, counted from zero, belongs to frame i + 1, so "circuit_2@4"
// goes with the first '1' in "0001".
struct Trace {
    std::string trace;                // '1' for each frame the circuit was active after it
    std::vector<std::string> sounds;  // "name@frame", frame 0 being before the first
};

// Runs each segment as one plate report followed by its frames. The frame count carries on across
// segments: {{true, 3}, {false, 3}} presses at 0 and releases at 3, so the release sound is
// "button_off@3" and the circuit's answer can come at 4 at the earliest.
Trace press_schedule(DeviceRoom& room, Button& button, const std::vector<Segment>& segments) {
    Trace run;
    int frame = 0;
    for (const Segment& s : segments) {
        button.Pressed(s.pressed);  // as the plate reports it, between frames
        // Read before the next frame runs, because the channel holds a single clip and a circuit
        // sound in that frame would replace the press or release sound.
        if (std::string heard = room.take_circuit_sound(); !heard.empty())
            run.sounds.push_back(heard + "@" + std::to_string(frame));
        for (int i = 0; i < s.frames; ++i) {
            room.frames(1, kEighth);
            ++frame;
            run.trace += room.manager->IsActive(button.circuit_at(0)) ? '1' : '0';
            if (std::string heard = room.take_circuit_sound(); !heard.empty())
                run.sounds.push_back(heard + "@" + std::to_string(frame));
        }
    }
    return run;
}

TEST(Button, ChargeAndLatchFollowTheDelays) {
    struct Case {
        const char* what;
        float delay_before, delay_after;
        std::vector<Segment> schedule;
        std::string trace;
        std::vector<std::string> sounds;
    };
    // The expected traces follow from a charge between 0 and 1 that moves by frame time over
    // delay. With 0.25 / 1.0 it fills in two frames, drains by 1/8 a frame to 0.625 in three,
    // refills at 1/2 a frame, and after the release at 7 needs eight frames to empty, hence off at
    // 15. In the 0.5 / 0.25 case each press reaches only 0.5; a charge that failed to drain would
    // reach 1 on the second press and switch.
    const Case cases[] = {
        {"momentary: on in the first step after the press, off in the first after the release",
         0.0f,
         0.0f,
         {{true, 3}, {false, 3}},
         "111000",
         {"button_on@0", "circuit_2@1", "button_off@3", "circuit_2@4"}},
        {"held for delay_before",
         0.5f,
         0.0f,
         {{true, 6}, {false, 2}},
         "00011100",
         {"button_on@0", "circuit_2@4", "button_off@6", "circuit_2@7"}},
        {"a press shorter than delay_before never switches and drains back",
         0.5f,
         0.25f,
         {{true, 2}, {false, 4}, {true, 2}, {false, 1}},
         "000000000",
         {"button_on@0", "button_off@2", "button_on@6", "button_off@8"}},
        {"pressing again while draining keeps the circuit on, silently",
         0.25f,
         1.0f,
         {{true, 2}, {false, 3}, {true, 2}, {false, 10}},
         "01111111111111000",
         {"button_on@0", "circuit_2@2", "button_off@2", "button_on@5", "button_off@7",
          "circuit_2@15"}},
        {"0.2 / 100000 stays on after the release",
         0.2f,
         100000.0f,
         {{true, 2}, {false, 80}},
         "01" + std::string(80, '1'),
         {"button_on@0", "circuit_2@2", "button_off@2"}},
    };
    for (const Case& c : cases) {
        DeviceRoom room;
        Button& button = *room.build("button", Vec3(0.0f), {2}).get_component<Button>();
        button.delay_before = c.delay_before;
        button.delay_after = c.delay_after;
        // This frame is outside the schedule's count, so frame 0 in the recorded sounds is the
        // moment of the first press.
        room.frames(1, kEighth);  // started, idle
        const Trace run = press_schedule(room, button, c.schedule);
        EXPECT_EQ(run.trace, c.trace) << c.what;
        EXPECT_EQ(run.sounds, c.sounds) << c.what;
        EXPECT_GE(button.current_state, 0.0f) << c.what;
        EXPECT_LE(button.current_state, 1.0f) << c.what;
        // However often the schedule pressed, the button may hold one drive at most; a second one
        // would keep the circuit on after the release.
        EXPECT_LE(room.manager->DriveCount(2), 1) << c.what;
    }
}

// Only the sound wraps round: circuit 12 plays 12 % 8 = 4, yet it is circuit 12 itself that must
// be active.
TEST(Button, CircuitSoundIsTheCircuitNumberModuloEight) {
    const std::pair<int, const char*> cases[] = {
        {0, "circuit_0"}, {7, "circuit_7"}, {8, "circuit_0"}, {9, "circuit_1"}, {12, "circuit_4"}};
    for (const auto& [circuit, expected] : cases) {
        DeviceRoom room;
        Button& button = *room.build("button", Vec3(0.0f), {circuit}).get_component<Button>();
        room.frames(1);
        button.Pressed(true);
        // Drops the press sound, so that the next read can only return what the frame produced.
        room.take_circuit_sound();
        room.frames(1);
        EXPECT_TRUE(room.manager->IsActive(circuit));
        EXPECT_EQ(room.take_circuit_sound(), expected) << circuit;
    }
}

// The drive count goes 0, 1, 2, 1, 0, and a circuit sound is expected only at the steps from 0 to
// 1 and from 1 to 0.
TEST(Button, TwoButtonsOnOneCircuitAreAnOrAndOnlyRealSwitchesSound) {
    DeviceRoom room;
    Button& a = *room.build("button", Vec3(0.0f), {0}).get_component<Button>();
    Button& b = *room.build("button", Vec3(3.0f, 0.0f, 0.0f), {0}).get_component<Button>();
    room.frames(1);
    a.Pressed(true);
    room.frames(1);
    EXPECT_EQ(room.take_circuit_sound(), "circuit_0");
    b.Pressed(true);
    room.take_circuit_sound();
    room.frames(1);
    EXPECT_EQ(room.manager->DriveCount(0), 2);
    EXPECT_EQ(room.take_circuit_sound(), "");  // the second latch adds silently
    a.Pressed(false);
    room.take_circuit_sound();
    room.frames(1);
    EXPECT_TRUE(room.manager->IsActive(0));
    EXPECT_EQ(room.take_circuit_sound(), "");  // b still holds it on
    b.Pressed(false);
    room.take_circuit_sound();
    room.frames(1);
    EXPECT_FALSE(room.manager->IsActive(0));
    EXPECT_EQ(room.take_circuit_sound(), "circuit_0");
    EXPECT_EQ(room.manager->DriveCount(0), 0);
}

// The plate under real bodies. Frames of 1/32 s make the release timer exact.
struct PlateRoom : DeviceRoom {
    static constexpr double kFrame = 1.0 / 32.0;
    // These references are initialised in declaration order, each from the one before it, after
    // the base has built the scene; reordering them would read an unset reference.
    GameObject& button_object = build("button", Vec3(0.0f), {1});
    Button& button = *button_object.get_component<Button>();
    GameObject& plate_object = *button_object.find_child("Plate");
    ButtonPlate& plate = *plate_object.get_component<ButtonPlate>();

    Color plate_color() const { return plate_object.get_component<ShapeRenderer>()->color; }
    float plate_height() const { return plate_object.transform().local_position().y; }
    // The frame count is cut to a whole number: 0.5 s gives 16 frames, while 0.3 s gives 9.6 and
    // so 9 frames, or 0.28 s, still well past the release delay of about 0.1 s.
    void settle(double seconds = 0.5) { frames(static_cast<int>(seconds / kFrame), kFrame); }
};

TEST(ButtonPlate, ABodyPressesItAndItReleasesMoreThanATenthAfterTheBodyLeft) {
    PlateRoom room;
    room.frames(1, PlateRoom::kFrame);
    EXPECT_EQ(room.plate_color(), kUnlitGrey);
    EXPECT_FLOAT_EQ(room.plate_height(), 0.55f);

    GameObject& cube = room.body("cube", Vec3(0.0f, 1.1f, 0.0f));
    room.settle();
    EXPECT_EQ(room.plate.pressed_count, 1);
    EXPECT_TRUE(room.button.pressed);
    EXPECT_TRUE(room.manager->IsActive(1));
    EXPECT_FLOAT_EQ(room.plate_height(), 0.5f);  // sunk by 0.05
    EXPECT_EQ(room.plate_color(), room.manager->CircuitColor(1));
    // The body rests on the block, flush with the floor, and stays pressed.
    EXPECT_NEAR(cube.transform().position().y, 0.5f + 0.4f, 0.03f);

    cube.transform().set_position(Vec3(5.0f, 5.0f, 0.0f));
    room.frames(1, PlateRoom::kFrame);  // the contact ends in this frame's steps
    EXPECT_EQ(room.plate.pressed_count, 0);
    // Starts at one frame, since the frame in which the contact ended already counts towards the
    // wait.
    double waited = PlateRoom::kFrame;
    // The one second cap ends the loop if the plate never releases, so the test fails instead of
    // hanging.
    while (room.button.pressed && waited < 1.0) {
        room.frames(1, PlateRoom::kFrame);
        waited += PlateRoom::kFrame;
    }
    EXPECT_FALSE(room.button.pressed);
    // In steps of 1/32 s these two bounds admit four to six frames: three are 0.094 s, too early,
    // and seven are 0.219 s, too late.
    EXPECT_GT(waited, 0.1);
    EXPECT_LT(waited, 0.1 + 3 * PlateRoom::kFrame);
    EXPECT_FLOAT_EQ(room.plate_height(), 0.55f);
    EXPECT_EQ(room.plate_color(), kUnlitGrey);
    // The plate has only just told the button; the circuit is given one more frame to follow.
    room.frames(1, PlateRoom::kFrame);
    EXPECT_FALSE(room.manager->IsActive(1));
}

TEST(ButtonPlate, TwoBodiesReleaseOnlyAfterBothLeft) {
    PlateRoom room;
    // The cube spans x from -0.35 to -0.05 and the sphere from 0.05 to 0.35, so both fit on the
    // plate without touching each other.
    GameObject& left = room.body("left", Vec3(-0.2f, 0.9f, 0.0f), "Untagged", false, 0.3f);
    GameObject& right = room.body("right", Vec3(0.2f, 0.9f, 0.0f), "Untagged", true, 0.3f);
    room.settle();
    ASSERT_EQ(room.plate.pressed_count, 2);
    left.transform().set_position(Vec3(-5.0f, 5.0f, 0.0f));
    // Longer than the release delay, so a plate that started its release at the first departure
    // would already have let go.
    room.settle(0.3);
    EXPECT_EQ(room.plate.pressed_count, 1);
    EXPECT_TRUE(room.button.pressed);
    right.transform().set_position(Vec3(5.0f, 5.0f, 0.0f));
    room.settle(0.3);
    EXPECT_EQ(room.plate.pressed_count, 0);
    EXPECT_FALSE(room.button.pressed);
}

TEST(ButtonPlate, ABodyBackWithinTheReleaseDelayPressesAgainWithoutDisturbingTheButton) {
    PlateRoom room;
    room.button.delay_after = 10.0f;
    GameObject& cube = room.body("cube", Vec3(0.0f, 1.0f, 0.0f));
    room.settle();
    ASSERT_TRUE(room.button.pressed_activated);
    // Putting the cube back exactly where it rested restores the contact at once, with no fall to
    // use up the release delay.
    const Vec3 resting = cube.transform().position();
    room.take_circuit_sound();

    cube.transform().set_position(Vec3(5.0f, 5.0f, 0.0f));
    // Two frames are 0.0625 s, enough to end the contact and start the timer but short of the 0.1
    // s release.
    room.frames(2, PlateRoom::kFrame);
    EXPECT_TRUE(room.plate.pressed);
    EXPECT_GT(room.plate.timeout, 0.0f);
    cube.transform().set_position(resting);
    room.frames(2, PlateRoom::kFrame);
    EXPECT_EQ(room.take_circuit_sound(), "button_on");  // reported again
    EXPECT_EQ(room.plate.pressed_count, 1);
    EXPECT_FLOAT_EQ(room.plate.timeout, 0.0f);
    EXPECT_FLOAT_EQ(room.plate_height(), 0.5f);
    EXPECT_TRUE(room.button.pressed);
    EXPECT_TRUE(room.button.pressed_activated);
    // One frame of draining at delay_after = 10 would take off 1/320, so an exact 1 shows that the
    // button never saw a release.
    EXPECT_FLOAT_EQ(room.button.current_state, 1.0f);
    // Runs past the point where the first departure's timer would have expired, to catch one that
    // was left running.
    room.settle(0.3);
    EXPECT_TRUE(room.button.pressed);  // never released in between
    EXPECT_EQ(room.take_circuit_sound(), "");
}

TEST(ButtonPlate, BulletsPassWithoutEffect) {
    PlateRoom room;
    GameObject& bullet = room.body("bullet", Vec3(0.0f, 0.68f, 0.0f), "Bullet", true, 0.16f);
    // Keeps the ball from falling away from the height it was placed at while the frames run.
    bullet.get_component<RigidBody>()->set_use_gravity(false);
    room.settle(0.3);
    EXPECT_EQ(room.plate.pressed_count, 0);
    EXPECT_FALSE(room.plate.pressed);
    EXPECT_FALSE(room.button.pressed);
    EXPECT_FALSE(room.manager->IsActive(1));
    EXPECT_EQ(room.plate_color(), kUnlitGrey);
}

}  // namespace
}  // namespace nal
