// The whole-room picture: a small room file drawn headless and checked by
// its pixels (walls where the map has them, the circuit label beside a
// device, nothing of the HUD), then the same through the real executable.
#include "app/room_picture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "levels/room_file.h"
#include "support/nal_process.h"
#include "support/temp_dir.h"

namespace nal {
namespace {

// 4 rows, 7 columns: half sizes 3 and 2, so the top-left wall is at (-3, 2),
// the button "b" at (1, 0) and the timed wall "t" at (0, -1)... which the
// floor row holds: column 3 of row 3.
constexpr const char* kRoom =
    "name: picture room\n"
    "map:\n"
    "|xxxxxxx\n"
    "|x     x\n"
    "|xp  b e\n"
    "|xxxtxxx\n"
    "legend:\n"
    "b:button:7\n"
    "t:wall:0:creation_time=5\n";

RoomSource room_source(const std::string& text) {
    return RoomSource{"room.txt", parse_room_text(text, "room.txt"), false};
}

bool yellowish(const Rgba8& p) {
    return p.r > 200 && p.g > 200 && p.b < 220 && p.b + 25 < p.r;
}
bool light(const Rgba8& p) {
    return p.r > 225 && p.g > 225 && p.b > 225;
}

TEST(RoomPicture, ShowsTheWholeRoomWithItsDevicesLabelled) {
    RoomPictureRequest request;
    request.room = room_source(kRoom);
    const RoomPicture picture = draw_room_picture(request);
    // 7 x 4 cells and a cell of margin around, 40 pixels a cell.
    EXPECT_EQ(picture.target->size().width, 9 * 40);
    EXPECT_EQ(picture.target->size().height, 6 * 40);
    EXPECT_FALSE(picture.mirrored);

    const Rgba8 empty = picture.at(0.0f, 1.0f);
    EXPECT_TRUE(light(empty));
    for (const Vec2 wall : {Vec2(-3.0f, 2.0f), Vec2(3.0f, 1.0f), Vec2(0.0f, -1.0f)})
        EXPECT_FALSE(light(picture.at(wall.x, wall.y))) << wall.x << ", " << wall.y;

    // The label of circuit 7 sits at the top-left corner of the button's cell:
    // a pale yellow panel with dark text on it.
    EXPECT_EQ(picture.labels, 1);
    int panel = 0, ink = 0;
    for (float y = 0.1f; y < 0.48f; y += 0.02f)
        for (float x = 0.52f; x < 0.85f; x += 0.02f) {
            const Rgba8 p = picture.at(x, y);
            if (yellowish(p)) ++panel;
            if (p.r + p.g + p.b < 200) ++ink;
        }
    EXPECT_GT(panel, 20);
    EXPECT_GT(ink, 3);

    // The HUD's top line would cover the ceiling row: the ceiling is plain wall.
    EXPECT_EQ(picture.at(-1.0f, 2.0f), picture.at(1.0f, 2.0f));
}

TEST(RoomPicture, DrawsWhatTheLevelClockHasBuiltAtTheGivenTime) {
    RoomPictureRequest early;
    early.room = room_source(kRoom);
    early.at = 2.0;
    EXPECT_TRUE(
        light(draw_room_picture(early).at(0.0f, -1.0f)));  // the timed wall is not there yet

    RoomPictureRequest mirrored;
    mirrored.room = room_source(kRoom);
    mirrored.mirror = true;
    const RoomPicture m = draw_room_picture(mirrored);
    EXPECT_TRUE(m.mirrored);
    // The exit's gap in the right wall (column 6 of row 2) is on the left now.
    EXPECT_FALSE(light(m.at(3.0f, 0.0f)));
    EXPECT_FALSE(light(m.at(-3.0f, 1.0f)));
}

// Width and height from a PNG's header (its IHDR chunk comes first).
std::pair<int, int> png_size(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    if (!in || h[1] != 'P' || h[12] != 'I') return {-1, -1};
    const auto be = [&](int at) {
        return h[at] << 24 | h[at + 1] << 16 | h[at + 2] << 8 | h[at + 3];
    };
    return {be(16), be(20)};
}

TEST(RoomPicture, TheExecutableWritesThePictureOfALevel) {
    test::TempDir dir;
    const auto png = dir.path() / "level49.png";
    const test::NalRun run =
        test::run_nal_process("--headless --level 49 --room-picture " + png.string());
    ASSERT_EQ(run.exit_code, 0) << run.err;
    // Level 49 is 17 x 9 cells: 19 x 11 with the margin.
    EXPECT_EQ(png_size(png), std::make_pair(19 * 40, 11 * 40));

    const std::string out = (dir.path() / "bad.png").string();
    struct Bad {
        std::string args;
        int code;
    };
    for (const Bad& bad :
         {Bad{"--headless --room-picture " + out, 2}, Bad{"--level 3 --room-picture " + out, 2},
          Bad{"--headless --level 3 --frames 5 --at 4", 2},
          Bad{"--headless --level 999 --room-picture " + out, 2}}) {
        const test::NalRun r = test::run_nal_process(bad.args);
        EXPECT_EQ(r.exit_code, bad.code) << bad.args << ": " << r.err;
    }
    EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace nal
