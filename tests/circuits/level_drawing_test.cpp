// Rooms with devices, built from the catalogue and drawn as the window
// draws them. The pictures are also written to <build>/screenshots/ so the
// look can be checked by eye.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <filesystem>

#include "circuits/circuit_manager.h"
#include "circuits/level_room.h"
#include "engine/render/software_target.h"

namespace nal {
namespace {

using test::LevelRoom;

struct Drawn {
    SoftwareTarget target{PixelSize{1280, 720}};

    void draw(LevelRoom& room, const std::string& file) {
        room.camera->pixel_size = target.size();
        target.draw(room.scene);
        const std::filesystem::path folder = std::filesystem::path(NAL_BUILD_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(target.save_png(folder / file));
    }
    Rgba8 at(const LevelRoom& room, const Vec3& world) const {
        const Vec3 s = room.camera->world_to_screen(world);
        return target.pixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }
};

std::uint8_t channel(float v) {
    return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
}

::testing::AssertionResult shows(const Rgba8& got, const Color& want, int tolerance = 8) {
    const int w[3] = {channel(want.r), channel(want.g), channel(want.b)};
    const int g[3] = {got.r, got.g, got.b};
    for (int i = 0; i < 3; ++i)
        if (std::abs(w[i] - g[i]) > tolerance)
            return ::testing::AssertionFailure()
                   << "got (" << g[0] << ", " << g[1] << ", " << g[2] << ") want (" << w[0] << ", "
                   << w[1] << ", " << w[2] << ")";
    return ::testing::AssertionSuccess();
}

Vec3 face_of(const GameObject& o) {
    return o.transform().position();
}

class LevelDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
};

TEST_F(LevelDrawing, Level47ShowsItsButtonsGatesDoorAndLamps) {
    LevelRoom room(47);
    room.frames(150);  // 3 s: built, the start lift risen, the clock ticking
    Drawn drawn;
    drawn.draw(room, "level_47.png");

    ASSERT_EQ(room.built("button").size(), 4u);
    ASSERT_EQ(room.built("and").size(), 3u);
    ASSERT_EQ(room.built("door").size(), 2u);
    // Nothing pressed: the door's circuit 9 is off, its wall lamp unlit.
    for (GameObject* lamp : room.built("indicator"))
        EXPECT_TRUE(shows(drawn.at(room, face_of(*lamp)), kUnlitGrey));
    for (GameObject* door : room.built("door")) {
        EXPECT_FLOAT_EQ(door->transform().position().z, 0.0f);
        // The lamp strip down the middle of the closed door.
        EXPECT_TRUE(shows(drawn.at(room, face_of(*door)), kUnlitGrey));
    }
    // Plates are grey until pressed.
    for (GameObject* button : room.built("button")) {
        const Vec3 plate = button->find_child("Plate")->transform().position();
        EXPECT_TRUE(shows(drawn.at(room, plate), kUnlitGrey));
    }
}

TEST_F(LevelDrawing, Level51ShowsThePoweredGunAndFieldsAndTheDarkOnes) {
    LevelRoom room(51);
    room.frames(150);
    Drawn drawn;
    drawn.draw(room, "level_51.png");

    const Color magenta{1.0f, 0.0f, 1.0f, 1.0f};  // circuit 4, always on
    GameObject& gun = *room.built("mini_gun").at(0);
    EXPECT_TRUE(shows(drawn.at(room, face_of(gun)), magenta));  // its lamp is lit
    // The cube "+" next to the source stays on the floor: the source is solid.
    GameObject& source = *room.built("power").at(0);
    for (GameObject* cube : room.built("moveable")) {
        if (std::abs(cube->transform().position().x - source.transform().position().x) < 0.5f) {
            EXPECT_GT(cube->transform().position().y, source.transform().position().y + 0.5f);
        }
    }

    // Field "V" is on circuit 4 and tinted; those on circuit 2 are grey. (The
    // bodies that share cells with fields are hidden for this second look.)
    for (const char* body : {"moveable", "red_moveable_sphere"})
        for (GameObject* o : room.built(body)) o->set_active(false);
    drawn.draw(room, "level_51_fields.png");
    int lit = 0, grey = 0;
    for (GameObject* field : room.built("antigravity")) {
        const Rgba8 p = drawn.at(room, face_of(*field) + Vec3(0.3f, -0.3f, 0.0f));
        if (p.r > p.g + 40 && p.b > p.g + 40) ++lit;
        if (std::abs(p.r - p.g) < 12 && std::abs(p.g - p.b) < 12) ++grey;
    }
    EXPECT_GE(lit, 1);
    EXPECT_GE(grey, 10);
    // Every door closed, every button's plate grey, no circuit but 4 on.
    for (GameObject* door : room.built("door"))
        EXPECT_FLOAT_EQ(door->transform().position().z, 0.0f);
    for (GameObject* lamp : room.built("indicator"))
        EXPECT_TRUE(shows(drawn.at(room, face_of(*lamp)), kUnlitGrey));
}

}  // namespace
}  // namespace nal
