// The room as the solver ranks it: which cells are free, solid or deadly,
// and the steps from each cell to the exit.
#include <gtest/gtest.h>

#include "levels/level_abstract.h"
#include "solve/room_grid.h"

namespace nal::solve {
namespace {

// A small room: a floor with a wall in the middle, lava to the left of it,
// the player on the left and the exit on the right.
//
//   row  1:  . p . x . . .
//   row  0:  x x l x x e x
LevelAbstract small_room() {
    LevelAbstract level(false);
    level.level = ".p.x...\nxxlxxex";
    level.parseLevel();
    return level;
}

TEST(RoomGrid, KindsFollowTheElements) {
    const LevelAbstract level = small_room();
    const RoomGrid grid = RoomGrid::from_level(level, false);
    const Cell p = grid.start_cell();
    struct Case {
        int dx, dy;
        RoomGrid::Kind kind;
    };
    // Offsets from the player's cell.
    const Case cases[] = {
        {0, 0, RoomGrid::Kind::free},    {2, 0, RoomGrid::Kind::solid},
        {1, -1, RoomGrid::Kind::deadly}, {0, -1, RoomGrid::Kind::solid},
        {-1, 0, RoomGrid::Kind::free},   {-2, 0, RoomGrid::Kind::solid},  // the ring outside
        {0, 5, RoomGrid::Kind::solid},   {4, -1, RoomGrid::Kind::free},   // the exit itself
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid.kind({p.x + c.dx, p.y + c.dy}), c.kind) << "offset " << c.dx << ", " << c.dy;
}

TEST(RoomGrid, MirroringFlipsColumnsAroundTheMiddle) {
    const LevelAbstract level = small_room();
    const RoomGrid plain = RoomGrid::from_level(level, false);
    const RoomGrid mirrored = RoomGrid::from_level(level, true);
    EXPECT_EQ(mirrored.start_cell().x, -plain.start_cell().x);
    EXPECT_EQ(mirrored.start_cell().y, plain.start_cell().y);
    for (int y = plain.min_y(); y < plain.min_y() + plain.height(); ++y)
        for (int x = plain.min_x(); x < plain.min_x() + plain.width(); ++x)
            EXPECT_EQ(plain.kind({x, y}), mirrored.kind({-x, y})) << x << ", " << y;
}

TEST(RoomGrid, DistancesGoAroundWallsAndLava) {
    const LevelAbstract level = small_room();
    const RoomGrid grid = RoomGrid::from_level(level, false);
    const std::vector<int> field = grid.distance_field(grid.exit_cells());
    const Cell p = grid.start_cell();
    // Over the wall at +2 (one row up is outside the room, so no way over it):
    // the exit cannot be reached from the left part; the right part can.
    EXPECT_EQ(grid.distance(field, p), RoomGrid::kUnreachable);
    EXPECT_EQ(grid.distance(field, {p.x + 3, p.y}), 1);  // diagonal onto the exit's upper cell
    EXPECT_EQ(grid.distance(field, {p.x + 4, p.y}), 0);
    EXPECT_EQ(grid.distance(field, {p.x + 1, p.y - 1}),
              RoomGrid::kUnreachable);  // lava is never a way
}

TEST(RoomGrid, NoSqueezingBetweenTwoWallsThatMeetAtACorner) {
    LevelAbstract level(false);
    // The exit is one diagonal step from the player, through the corner
    // where two walls meet; a cube cannot pass there.
    level.level = "...\nxe.\npx.";
    level.parseLevel();
    const RoomGrid grid = RoomGrid::from_level(level, false);
    const std::vector<int> field = grid.distance_field(grid.exit_cells());
    EXPECT_EQ(grid.distance(field, grid.start_cell()), RoomGrid::kUnreachable);
    // Open one of the walls and the corner step counts.
    level.level = "...\n.e.\npx.";
    level.parseLevel();
    const RoomGrid open = RoomGrid::from_level(level, false);
    EXPECT_EQ(open.distance(open.distance_field(open.exit_cells()), open.start_cell()), 1);
}

// Lava that rises later is no obstacle when the player appears; what was
// built before the player is.
TEST(RoomGrid, ElementsCreatedAfterThePlayerAreNotThereYet) {
    auto element = [](const char* type, int x, const char* created) {
        Element e(type);
        e.x = x;
        if (created) (*e.options)["creation_time"] = created;
        return e;
    };
    struct Case {
        const char* player_created;
        const char* lava_created;
        RoomGrid::Kind lava_cell;
    };
    const Case cases[] = {
        {nullptr, nullptr, RoomGrid::Kind::deadly},
        {nullptr, "45", RoomGrid::Kind::free},
        {"72", "59", RoomGrid::Kind::deadly},
        {"72", "80", RoomGrid::Kind::free},
    };
    for (const Case& c : cases) {
        LevelAbstract level(false);
        level.elements = {element("player", 0, c.player_created),
                          element("lava", 1, c.lava_created), element("exit", 2, nullptr)};
        const RoomGrid grid = RoomGrid::from_level(level, false);
        EXPECT_EQ(grid.kind({1, 0}), c.lava_cell) << (c.lava_created ? c.lava_created : "-");
    }
}

}  // namespace
}  // namespace nal::solve
