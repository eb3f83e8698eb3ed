#pragma once
// The whole room in one picture, for level designers: the game is played
// headless (no input) until the level clock has built what is asked for,
// then the room is drawn alone, fitted into the picture: no HUD, no fade,
// no guide lines, and every device labelled with its circuit numbers.
#include <cstdint>
#include <memory>
#include <optional>

#include "app/command_line.h"
#include "app/room_session.h"
#include "engine/core/math.h"
#include "engine/render/software_target.h"

namespace nal {

struct RoomPictureRequest {
    std::optional<std::int32_t> level;  // a level of the game, or
    std::optional<RoomSource> room;     // a room file
    bool mirror = false;                // built the other way round from how it is written
    std::optional<double> at;           // seconds on the level clock; default: all built
};

struct RoomPicture {
    std::unique_ptr<SoftwareTarget> target;
    Vec2 centre{0.0f};          // the world point in the middle of the picture
    float pixels_per_unit = 0;  // one grid cell is this many pixels wide
    int labels = 0;             // devices labelled
    bool mirrored = false;      // the room was built mirrored

    // The picture's pixel (bottom-left origin, as SoftwareTarget::pixel) at a world point.
    Rgba8 at(float x, float y) const;
};

// Throws std::runtime_error when the level clock never gets there.
RoomPicture draw_room_picture(const RoomPictureRequest& request);

// nal --headless --room-picture FILE: returns the exit code.
int run_room_picture(const CommandLine& options);
// nal --headless --chapter-sheet C FILE: every room of chapter C, in level
// order, in one contact sheet with its level number.
int run_chapter_sheet(const CommandLine& options);

}  // namespace nal
