// Doors and lamps: what they show for the drive counts, frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "circuits/button.h"
#include "circuits/device_room.h"
#include "circuits/door.h"
#include "circuits/indicators.h"
#include "circuits/logic_gates.h"
#include "circuits/power.h"
#include "engine/render/render_components.h"

namespace nal {
namespace {

using test::DeviceRoom;

// Precondition: the object has a ShapeRenderer of its own, because the pointer is used unchecked.
Color color_of(const GameObject& o) {
    return o.get_component<ShapeRenderer>()->color;
}

// Returns the children that carry a Lamp, in child order. Both the lamp numbers used in the tests
// and the digits of the strings from lit follow that order.
template <class Lamp>
std::vector<GameObject*> lamps_of(GameObject& device) {
    std::vector<GameObject*> out;
    for (const auto& child : device.children())
        if (child->get_component<Lamp>()) out.push_back(child.get());
    return out;
}

// '1' for each lamp in the circuit's colour, '0' for unlit grey, '?' else.
template <class Lamp>
std::string lit(DeviceRoom& room, GameObject& device, std::int32_t circuit) {
    std::string s;
    for (GameObject* lamp : lamps_of<Lamp>(device)) {
        const Color c = color_of(*lamp);
        // The comparison is exact, so a half-faded or wrongly chosen colour gives '?' and fails
        // against any expected string of ones and zeros.
        s += c == room.manager->CircuitColor(circuit) ? '1' : c == kUnlitGrey ? '0' : '?';
    }
    return s;
}

// Drive takes a step up or down, not a level, so repeating +1 would stack. Stepping just on a
// difference lets a schedule such as true, true, false end inactive after one +1 and one -1. It
// relies on the test being the sole driver of the circuit.
void set_drive(CircuitManager& m, std::int32_t circuit, bool on) {
    if (m.IsActive(circuit) != on) m.Drive(circuit, on ? +1 : -1);
}

TEST(Door, FollowsItsFirstCircuitAtMostOneChangeAFrame) {
    DeviceRoom room;
    GameObject& door = room.build("door", Vec3(2.0f, 3.0f, 0.0f), {0, 1});
    room.frames(1);
    // At rest the door is at depth 0, in the play plane. Opening moves it to -10 along z.
    EXPECT_FLOAT_EQ(door.transform().position().z, 0.0f);
    // On and off on successive frames: open, closed, open.
    const bool schedule[] = {true, false, true, true, false};
    // Each entry follows from the schedule entry of the same index: true gives -10, false gives 0.
    // The whole move happens within one frame, with no positions in between.
    const float depth[] = {-10.0f, 0.0f, -10.0f, -10.0f, 0.0f};
    for (int i = 0; i < 5; ++i) {
        set_drive(*room.manager, 0, schedule[i]);
        // Circuit 1 always holds the opposite state, so a door that read it instead of, or
        // together with, circuit 0 would fail.
        set_drive(*room.manager, 1, !schedule[i]);  // the second circuit is not the door's
        room.frames(1);
        EXPECT_FLOAT_EQ(door.transform().position().z, depth[i]) << i;
        EXPECT_EQ(door.get_component<Door>()->visible, !schedule[i]) << i;
        EXPECT_FLOAT_EQ(door.transform().position().x, 2.0f);
        EXPECT_FLOAT_EQ(door.transform().position().y, 3.0f);
    }
}

TEST(Door, ADoorOnACircuitThatFlipsEveryFrameOpensAndClosesOnAlternateFrames) {
    DeviceRoom room;
    // Input and output are the same circuit. While 5 is inactive the inverter drives it, and once
    // it is active the inverter lets go, so the state flips each frame.
    room.build("inverter", Vec3(0.0f), {5, 5});
    GameObject& door = room.build("door", Vec3(1.0f, 0.0f, 0.0f), {5});
    std::string seen;
    for (int i = 0; i < 6; ++i) {
        room.frames(1);
        // -5 lies halfway between closed at 0 and open at -10, so the letter does not hang on
        // exact positions.
        seen += door.transform().position().z < -5.0f ? 'o' : 'c';
    }
    EXPECT_EQ(seen, "ocococ");
}

TEST(Door, WithoutCircuitsItStaysClosed) {
    DeviceRoom room;
    GameObject& door = room.build("door", Vec3(0.0f));
    // Drives circuit 0 on purpose: a door that fell back to index 0 when it has no circuits would
    // open here.
    room.manager->Drive(0, +1);
    room.frames(3);
    EXPECT_TRUE(door.get_component<Door>()->visible);
    EXPECT_FLOAT_EQ(door.transform().position().z, 0.0f);
}

TEST(Door, ABodyRestingOnADoorThatOpensFalls) {
    DeviceRoom room;
    room.build("door", Vec3(0.0f), {3});
    // Starts 0.05 above its resting height of 0.9, so it settles quickly and without much of a
    // bounce.
    GameObject& cube = room.body("cube", Vec3(0.0f, 0.95f, 0.0f));
    room.frames(150);  // long enough for the body to fall asleep on it
    EXPECT_NEAR(cube.transform().position().y, 0.9f, 0.02f);
    room.manager->Drive(3, +1);
    // 40 frames of 0.02 s are 0.8 s, in which free fall covers about 3 units, well past the limit
    // of -1. A body left asleep when its support moved away would still hang near 0.9.
    room.frames(40);
    EXPECT_LT(cube.transform().position().y, -1.0f);
}

TEST(Indicator, StartsGreyLightsInItsColourAndReadsItsIndex) {
    DeviceRoom room;
    // The three lamps read indices 0, 1 and 2 of this list, that is circuits 12, 3 and 4.
    GameObject& gate = room.build("and", Vec3(0.0f), {12, 3, 4});
    room.frames(1);
    const auto lamps = lamps_of<Indicator>(gate);
    ASSERT_EQ(lamps.size(), 3u);
    for (GameObject* l : lamps) EXPECT_EQ(color_of(*l), kUnlitGrey);
    room.manager->Drive(12, +1);
    room.frames(1);
    EXPECT_EQ(color_of(*lamps[0]), kWhite);  // circuits 9-17 light white
    EXPECT_TRUE(lamps[0]->get_component<Indicator>()->IsActive());
    EXPECT_EQ(lamps[0]->get_component<Indicator>()->circuit, 12);
    // Still grey although circuit 12 is active, which shows that this lamp reads its own index and
    // not the first circuit of the gate.
    EXPECT_EQ(color_of(*lamps[1]), kUnlitGrey);
    room.manager->Drive(3, +1);
    room.frames(2);  // the gate drives 4 in its step; the lamp may trail by a frame
    EXPECT_EQ(color_of(*lamps[1]), room.manager->CircuitColor(3));
    EXPECT_EQ(color_of(*lamps[2]), room.manager->CircuitColor(4));
    // Taking away one input also ends the gate's output, so lamps 0 and 2 both go grey while
    // circuit 3 stays driven.
    room.manager->Drive(12, -1);
    room.frames(2);
    EXPECT_EQ(color_of(*lamps[0]), kUnlitGrey);
    EXPECT_EQ(color_of(*lamps[2]), kUnlitGrey);
    EXPECT_FALSE(lamps[0]->get_component<Indicator>()->IsActive());
}

TEST(IndicatorBorder, NamesTheCircuitOnceWhetherOrNotItIsActive) {
    DeviceRoom room;
    GameObject& door = room.build("door", Vec3(0.0f), {6});
    room.frames(1);
    GameObject& border = *lamps_of<IndicatorBorder>(door).at(0);
    // The circuit has not been driven yet. Unlike an Indicator, the border already shows the
    // colour.
    EXPECT_EQ(color_of(border), room.manager->CircuitColor(6));
    EXPECT_TRUE(border.get_component<IndicatorBorder>()->didInitColor);
    room.manager->Drive(6, +1);
    room.frames(1);
    // A full on and off cycle, after which an Indicator would be grey again. The border must keep
    // its colour.
    room.manager->Drive(6, -1);
    room.frames(1);
    EXPECT_EQ(color_of(border), room.manager->CircuitColor(6));
}

TEST(StateIndicator, ChargeLampsFollowTheChargeNotTheCircuit) {
    DeviceRoom room;
    GameObject& device = room.build("button", Vec3(0.0f), {2});
    Button& button = *device.get_component<Button>();
    // With a delay of 1 s, each frame of 0.125 s adds 0.125 to the charge. Such eighths are exact
    // in binary, so a threshold is met on a definite frame and not one later through rounding.
    button.delay_before = 1.0f;
    button.delay_after = 1.0f;
    room.frames(1, 0.125);
    EXPECT_EQ(lit<StateIndicator>(room, device, 2), "0000");
    button.Pressed(true);
    std::vector<std::string> rising;
    for (int i = 0; i < 8; ++i) {
        room.frames(1, 0.125);
        rising.push_back(lit<StateIndicator>(room, device, 2));
    }
    // The charge after each frame runs 0.125, 0.25, 0.375 and so on to 1.0. A lamp joins at 0.25,
    // 0.5, 0.75 and 1.0, which are frames two, four, six and eight.
    EXPECT_EQ(rising, (std::vector<std::string>{"0000", "1000", "1000", "1100", "1100", "1110",
                                                "1110", "1111"}));
    button.Pressed(false);
    room.frames(3, 0.125);  // charge 0.625: still latched, but the gauge drains
    EXPECT_TRUE(room.manager->IsActive(2));
    EXPECT_EQ(lit<StateIndicator>(room, device, 2), "1100");
}

TEST(StateIndicator, ThresholdZeroIsLitAtOnceAndAboveOneNever) {
    DeviceRoom room;
    GameObject& device = room.build("button", Vec3(0.0f), {1});
    auto lamps = lamps_of<StateIndicator>(device);
    // at() throws if the template has fewer lamps, where operator[] would read past the end.
    lamps.at(0)->get_component<StateIndicator>()->parent_circuit_min_state = 0.0f;
    lamps.at(3)->get_component<StateIndicator>()->parent_circuit_min_state = 1.5f;
    room.frames(1);
    EXPECT_EQ(lit<StateIndicator>(room, device, 1), "1000");
    device.get_component<Button>()->Pressed(true);
    room.frames(5);
    EXPECT_TRUE(room.manager->IsActive(1));
    // The button has latched, so the charge is full. Lamp 3 would light at its template threshold
    // of 1.0 but stays dark at 1.5, which the charge does not reach.
    EXPECT_EQ(lit<StateIndicator>(room, device, 1), "1110");
}

TEST(PowerStateIndicator, PhaseLampsOverAClockOfTwoSeconds) {
    DeviceRoom room;
    GameObject& source = room.build("power", Vec3(0.0f), {3});
    // The circuit is on for 2 s and off for 2 s, a period of 4 s, covered by the eight half-second
    // entries of the table below.
    source.get_component<Power>()->clock = 2.0f;
    // Before the source's first physics step its progress is 0 in the on
    // phase: lamp 4 is dark, 1-3 are lit.
    room.frames(1, 0.01);
    EXPECT_EQ(lit<PowerStateIndicator>(room, source, 3), "1110");
    room.frames(1, 0.01);  // completes the first step
    // Lamps in the middle of each half second of two periods.
    const char* expected[] = {"1111", "0111", "0011", "0001", "0000", "1000", "1100", "1110"};
    // Time already run: the two frames of 0.01 s above.
    double t = 0.02;
    for (int period = 0; period < 2; ++period) {
        for (int quarter = 0; quarter < 8; ++quarter) {
            // Period 1, quarter 2 gives 4 + 1 + 0.25 = 5.25 s, where "0011" is expected. Sampling
            // mid-slice leaves 0.25 s on both sides, so a lamp trailing by a frame does no harm.
            const double sample = period * 4.0 + quarter * 0.5 + 0.25;
            // The small margin keeps rounding in the summed t from causing one extra frame.
            while (t < sample - 1e-9) {
                room.frames(1);
                t += 0.02;
            }
            EXPECT_EQ(lit<PowerStateIndicator>(room, source, 3), expected[quarter])
                << "at " << sample << " s";
        }
    }
}

TEST(PowerStateIndicator, WithoutAClockAllFourAreLitForGood) {
    DeviceRoom room;
    GameObject& source = room.build("power", Vec3(0.0f), {7});
    for (int i = 0; i < 100; ++i) {
        room.frames(1);
        // Holds from the very first frame, unlike the clocked source, whose fourth lamp starts
        // dark. ASSERT stops at the first bad frame instead of reporting up to a hundred.
        ASSERT_EQ(lit<PowerStateIndicator>(room, source, 7), "1111") << i;
    }
    EXPECT_TRUE(room.manager->IsActive(7));
}

TEST(PowerStateIndicator, PhaseFlagTable) {
    struct Case {
        std::int32_t position;
        float p;
        bool flag;
    };
    // Positions 1 to 3 are set when p is strictly above a quarter of the position: for 2, 0.5 is
    // not enough but 0.51 is. Position 4 works the other way and is set at zero or below.
    // Positions outside 1 to 4 stay false. The quarters are exact floats, so the boundary rows
    // really test the strict comparison.
    const Case cases[] = {{1, 0.25f, false}, {1, 0.26f, true}, {2, 0.5f, false}, {2, 0.51f, true},
                          {3, 0.75f, false}, {3, 0.76f, true}, {4, 0.0f, true},  {4, 0.01f, false},
                          {4, -0.5f, true},  {0, 0.9f, false}, {5, 0.9f, false}};
    for (const Case& c : cases)
        EXPECT_EQ(PowerStateIndicator::phase_flag(c.position, c.p), c.flag)
            << c.position << " " << c.p;
}

}  // namespace
}  // namespace nal
