// One element into one scene object: placing, mirroring, rotation, flip,
// naming, circuits and the extended walls.
#include <gtest/gtest.h>

#include <cmath>

#include "construction/builder_room.h"
#include "construction/generate_level.h"
#include "engine/physics/colliders.h"

namespace nal {
namespace {

using test::BuilderRoom;

// Each test writes a tiny map and a legend as two strings, lets the builder run for one frame, and
// then reads the finished objects back by name. The objects appear during that frame, so look-ups
// come after it. A map's centre is the room's origin, so expected positions can be worked out from
// a cell's column and row. Tables of cases start a new room for each row, so nothing built for one
// case can be found by the next.
float z_degrees(const GameObject& o) {
    return z_angle_degrees(o.transform().rotation());
}

TEST(BuildPass, PlacesOnTheGridAndMirrorsX) {
    struct Case {
        bool mirror;
        float x;
    };
    // The "e" of a 7x5 map at column 6, row 0: grid (3, 2).
    for (const Case c : {Case{false, 3.0f}, Case{true, -3.0f}}) {
        BuilderRoom room;
        // Four line breaks make five rows, and the first is seven cells wide, so the centre is
        // column 3, row 2. The "e" then lands at x = 6 - 3 = 3 and y = 2 - 0 = 2, and the mirror
        // negates x only.
        room.start("      e\n\n\n\n ", "", c.mirror);
        room.frame();
        const Vec3 p = room.only("exit").transform().position();
        EXPECT_EQ(p, Vec3(c.x, 2.0f, 0.0f)) << "mirror " << c.mirror;
        EXPECT_EQ(room.only("exit").parent(), &room.root());
    }
}

TEST(BuildPass, RotationIsQuarterTurnsReversedWhenMirrored) {
    struct Case {
        const char* rotation;
        bool mirror;
        float degrees;
    };
    // The value counts quarter turns and need not be whole: 0.5 is 45 degrees, which the mirror
    // turns into -45.
    const Case cases[] = {
        {"1", false, 90.0f},   {"1", true, -90.0f},   {"2", false, 180.0f},
        {"-1", false, -90.0f}, {"0.5", true, -45.0f}, {"3", false, -90.0f},  // 270 reads as -90
    };
    for (const Case& c : cases) {
        BuilderRoom room;
        room.start("a", std::string("a:exit:0:rotation=") + c.rotation, c.mirror);
        room.frame();
        const float got = z_degrees(room.only("exit"));
        // 180 and -180 are the same turn; compare the turn, not the sign.
        const float diff = std::remainder(got - c.degrees, 360.0f);
        // A turn of 180 read back as -180 differs by -360, whose remainder is 0. The remainder
        // lies between -180 and 180, so an error just short of a full turn also shows up as a
        // small number here.
        EXPECT_NEAR(diff, 0.0f, 1e-3f)
            << "rotation=" << c.rotation << " mirror " << c.mirror << " got " << got;
    }
}

TEST(BuildPass, FlipIsInvertedXorMirrorAndTextsNeverFlip) {
    struct Case {
        const char* legend;
        const char* name;
        bool mirror;
        float scale_x;
    };
    // For an exit, x is -1 when exactly one of the inverted key and the mirror is present;
    // together they cancel out. A text keeps 1 in every combination, since a negative x scale
    // would show its letters back to front.
    const Case cases[] = {
        {"a:exit", "exit", false, 1.0f},
        {"a:exit:0:inverted=1", "exit", false, -1.0f},
        {"a:exit:0:inverted=0", "exit", false, -1.0f},  // the value is not looked at
        {"a:exit:0:inverted=1", "exit", true, 1.0f},    // the mirror flips it back
        {"a:exit", "exit", true, -1.0f},
        {"a:text:0:inverted=1:text=hello", "text", false, 1.0f},
        {"a:text:0:text=hello", "text", true, 1.0f},
        {"a:text:0:inverted=1:text=hello", "text", true, 1.0f},
    };
    for (const Case& c : cases) {
        BuilderRoom room;
        room.start("a", c.legend, c.mirror);
        room.frame();
        // The whole vector is compared because a flip may touch x alone; y and z stay 1.
        EXPECT_EQ(room.only(c.name).transform().local_scale(), Vec3(c.scale_x, 1.0f, 1.0f))
            << c.legend << " mirror " << c.mirror;
    }
}

// Where each extended wall reaches, as the box it covers in the room. The
// wall cell is at x = 2 (or -2 when mirrored), y = 0.
TEST(BuildPass, ExtendedWallsKeepTheirCellEdgeAndReachAThousandUnits) {
    struct Case {
        const char* type;
        bool mirror;
        bool inverted;
        Vec3 scale;
        Vec3 position;
        float left, right, bottom, top;  // covered box
    };
    // A plain wall_right is 1001 wide and centred 500 beyond its cell: 502 - 500.5 = 1.5, the
    // cell's left edge, up to 1002.5. A single flip, from the mirror or from inverted, sends it
    // the other way with width 999 and a centre 499 away: 2 - 499 = -497, which covers -996.5 to
    // the cell's right edge at 2.5. With both flips the width is 1001 again.
    const Case cases[] = {
        {"wall", false, false, {1, 1, 1}, {2, 0, 0}, 1.5f, 2.5f, -0.5f, 0.5f},
        {"wall_bottom", false, false, {1, 1001, 1}, {2, -500, 0}, 1.5f, 2.5f, -1000.5f, 0.5f},
        {"wall_top", false, false, {1, 1001, 1}, {2, 500, 0}, 1.5f, 2.5f, -0.5f, 1000.5f},
        {"wall_right", false, false, {1001, 1, 1}, {502, 0, 0}, 1.5f, 1002.5f, -0.5f, 0.5f},
        {"wall_right", false, true, {999, 1, 1}, {-497, 0, 0}, -996.5f, 2.5f, -0.5f, 0.5f},
        {"wall_right", true, false, {999, 1, 1}, {-501, 0, 0}, -1000.5f, -1.5f, -0.5f, 0.5f},
        {"wall_right", true, true, {1001, 1, 1}, {498, 0, 0}, -2.5f, 998.5f, -0.5f, 0.5f},
        {"wall_left", false, false, {1001, 1, 1}, {-498, 0, 0}, -998.5f, 2.5f, -0.5f, 0.5f},
        {"wall_left", false, true, {999, 1, 1}, {501, 0, 0}, 1.5f, 1000.5f, -0.5f, 0.5f},
        {"wall_left", true, false, {999, 1, 1}, {497, 0, 0}, -2.5f, 996.5f, -0.5f, 0.5f},
        {"wall_complete_right",
         false,
         false,
         {1001, 1001, 1},
         {502, 0, 0},
         1.5f,
         1002.5f,
         -500.5f,
         500.5f},
        {"wall_complete_right",
         true,
         false,
         {999, 1001, 1},
         {-501, 0, 0},
         -1000.5f,
         -1.5f,
         -500.5f,
         500.5f},
        {"wall_complete_left",
         false,
         false,
         {1001, 1001, 1},
         {-498, 0, 0},
         -998.5f,
         2.5f,
         -500.5f,
         500.5f},
        {"wall_complete_left",
         false,
         true,
         {999, 1001, 1},
         {501, 0, 0},
         1.5f,
         1000.5f,
         -500.5f,
         500.5f},
    };
    for (const Case& c : cases) {
        BuilderRoom room;
        std::string legend = std::string("a:") + c.type;
        // The 0 fills the circuits field, which stands between the type and the options.
        if (c.inverted) legend += ":0:inverted=1";
        // One row of five cells has its centre at column 2, so the "a" in column 4 sits at x = 2,
        // or -2 when mirrored.
        room.start("    a", legend, c.mirror);
        room.frame();
        // Every extended type is built under the plain name "wall", so the type from the legend
        // cannot be used for the look-up.
        const Transform& t = room.only("wall").transform();
        const std::string what =
            std::string(c.type) + (c.mirror ? " mirrored" : "") + (c.inverted ? " inverted" : "");
        const Vec3 s = t.local_scale();
        // Flipped walls carry the flip in the sign of x.
        EXPECT_EQ(Vec3(std::abs(s.x), s.y, s.z), c.scale) << what;
        EXPECT_EQ(t.local_position(), c.position) << what;
        // The covered box from the unit block's corners, as physics and
        // drawing see it.
        const Vec3 a = t.transform_point(Vec3(-0.5f, -0.5f, 0.0f));
        const Vec3 b = t.transform_point(Vec3(0.5f, 0.5f, 0.0f));
        // A negative x scale swaps the two corners left to right, so the edges are taken by min
        // and max, not by which corner they came from.
        EXPECT_FLOAT_EQ(std::min(a.x, b.x), c.left) << what;
        EXPECT_FLOAT_EQ(std::max(a.x, b.x), c.right) << what;
        // The complete walls stay centred on their row and grow both ways, 1001 / 2 = 500.5 up and
        // down, while wall_top and wall_bottom hold on to one edge of the cell.
        EXPECT_FLOAT_EQ(std::min(a.y, b.y), c.bottom) << what;
        EXPECT_FLOAT_EQ(std::max(a.y, b.y), c.top) << what;
    }
}

TEST(BuildPass, ThePlayerIsNamedPlayerAndOtherCopiesKeepTheirNames) {
    BuilderRoom room;
    room.start("p+", "");
    room.frame();
    EXPECT_EQ(room.built("Player").size(), 1u);
    EXPECT_EQ(room.built("player").size(), 0u);
    EXPECT_EQ(room.built("moveable").size(), 1u);
    // The name is matched exactly. Rooms that find the player through the scene ask for "Player"
    // and would get null if the copy kept its template's lower-case name.
    EXPECT_NE(room.scene.find("Player"), nullptr);
}

TEST(BuildPass, CanMoveIsTrueOnlyForExactlyOne) {
    struct Case {
        const char* legend;
        bool can_move;
    };
    // The written text decides, not its numeric value: "1.0" gives false, and so does an empty
    // value. Leaving the option out gives true.
    const Case cases[] = {{"p:player", true},
                          {"p:player:0:can_move=1", true},
                          {"p:player:0:can_move=0", false},
                          {"p:player:0:can_move=1.0", false},
                          {"p:player:0:can_move=", false}};
    for (const Case& c : cases) {
        BuilderRoom room;
        room.start("p", c.legend);
        room.frame();
        EXPECT_EQ(room.only("Player").get_component<PlayerMover>()->can_move, c.can_move)
            << c.legend;
    }
}

TEST(BuildPass, DevicesGetTheLegendsOwnCircuitListOrKeepTheirs) {
    BuilderRoom room;
    room.start("bb d", "b:door:0,1\nd:indicator");
    // Holding this pointer keeps the list alive through the frame, so the address check below
    // cannot be met by a new list that reuses freed memory.
    const auto legend_list = room.level.specials_types_as_dict.at(U'b').front().circuits;
    room.frame();
    // The legend maps b to door, so both b cells are looked up under that name.
    const auto buttons = room.built("door");
    ASSERT_EQ(buttons.size(), 2u);
    for (GameObject* b : buttons) {
        const auto* list = test::circuits_of(*b);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(*list, (std::vector<std::int32_t>{0, 1}));
        EXPECT_EQ(list, legend_list.get()) << "shared with the legend entry, not copied";
    }
    EXPECT_EQ(test::circuits_of(room.only("indicator")), test::template_circuits())
        << "a device without circuits keeps its template's list";
}

TEST(BuildPass, NonDevicesIgnoreTheirCircuitNumbers) {
    // "0" is what the catalogue writes for most non-devices; nothing reads it.
    BuilderRoom room;
    room.start("x", "x:wall:0");
    room.frame();
    EXPECT_EQ(room.built("wall").size(), 1u);
}

TEST(BuildPass, CurrentExitIsTheLastExitBuiltNotAnInvisibleOne) {
    BuilderRoom room;
    // The invisible exit comes after both exits in reading order, so taking the last exit of
    // either kind in that order would pick it and fail the test.
    room.start("e  e\nv", "v:invisible_exit");
    room.frame();
    const auto exits = room.built("exit");
    ASSERT_EQ(exits.size(), 2u);
    EXPECT_EQ(room.builder->currentExit.get(), exits.back());
    EXPECT_EQ(room.built("invisible_exit").size(), 1u);
}

TEST(BuildPass, UnknownTypesBuildNothingAndLeaveThePendingList) {
    BuilderRoom room;
    room.start("ab", "a:sparkle:0:creation_time=0\nb:wall");
    room.frame();
    EXPECT_EQ(room.root().children().size(), 2u);  // the backdrop and the wall
    // The child count alone would not show an unknown type still waiting to be built, so the list
    // itself must be empty too.
    EXPECT_TRUE(room.level.elements.empty());
}

TEST(BuildPass, SlopesPutTheirRightAngleInTheNamedCorner) {
    // Sample points just inside each corner of the cell: the solid corner is
    // the one the name gives, the opposite one is open.
    struct Case {
        const char* ch;
        const char* name;
        Vec2 solid;
    };
    const Case cases[] = {{":", "wall_tri_lb", {-0.4f, -0.4f}},
                          {"/", "wall_tri_rb", {0.4f, -0.4f}},
                          {"(", "wall_tri_lt", {-0.4f, 0.4f}},
                          {")", "wall_tri_rt", {0.4f, 0.4f}}};
    for (const Case& c : cases) {
        BuilderRoom room;
        // A map of one cell puts that cell at the origin, so the sample points can be used
        // directly as world positions.
        room.start(c.ch, "");
        room.frame();
        GameObject& slope = room.only(c.name);
        // This has to stop the test on failure, because front() on an empty child list is
        // undefined.
        ASSERT_EQ(slope.children().size(), 1u) << c.name;
        const Transform& shape = slope.children().front()->transform();
        // The prism fills the lower-left half of its own box: x + y < 0 there.
        const Vec3 own_solid = shape.inverse_transform_point(Vec3(c.solid, 0.0f));
        const Vec3 own_open = shape.inverse_transform_point(Vec3(-c.solid, 0.0f));
        // A shape left unturned takes (-0.4, -0.4) to a sum of -0.8, which passes for wall_tri_lb.
        // For wall_tri_rb the same shape would take (0.4, -0.4) to 0, on the slanted face, and the
        // strict comparison fails.
        EXPECT_LT(own_solid.x + own_solid.y, 0.0f) << c.name;
        EXPECT_GT(own_open.x + own_open.y, 0.0f) << c.name;
        EXPECT_NE(slope.children().front()->get_component<PrismCollider>(), nullptr);
    }
}

}  // namespace
}  // namespace nal
