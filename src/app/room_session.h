#pragma once
// Playing a room file as a level of the game. The room takes the place of
// one level of the game's list (kRoomSlot), so it plays exactly as a level
// does: start lift, exit, death and retry, fades, HUD, voice and subtitles.
// After its exit the same room starts again as a first attempt. The game
// keeps its settings in memory for a room (see room_session_config), so a
// room never changes the campaign's stored progress.
//
// With watching, the file is checked twice a second of game time; a good
// new version is built at the next attempt, a bad one leaves the last good
// room in play and shows its error on screen (and in the log) until the file
// is fixed.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nal {

class Engine;
class LevelAbstract;
class Scene;
class Game;

// The level a room stands in for: an even level of the first chapter, so
// the room is built the way it is written (not mirrored) and the HUD,
// retry and menu controls show as in any ordinary level.
inline constexpr std::int32_t kRoomSlot = 2;
inline constexpr const char* kRoomErrorText = "RoomErrorText";

struct RoomSource {
    std::filesystem::path file;
    std::shared_ptr<LevelAbstract> room;  // as read from file
    bool watch = false;
};

class RoomPlayer : public Component {
  public:
    // Shared with the scene's builder, so a reloaded scene (a new language,
    // a reset) plays the room as it last read well.
    std::shared_ptr<RoomSource> source;

    void start() override;
    void update(double dt) override;

    // The error of the file as it is now, or "" while it reads well.
    const std::string& error() const { return error_; }
    // The room the next attempt builds.
    const std::shared_ptr<LevelAbstract>& room() const { return source->room; }

  private:
    Game& game() const;
    void check_file();
    void show_error();

    std::filesystem::file_time_type seen_time_{};
    std::uintmax_t seen_size_ = 0;
    double since_check_ = 0.0;  // seconds of game time
    bool was_fading_out_ = false;
    std::shared_ptr<LevelAbstract> pending_;  // a good new version, built at the next attempt
    // Rooms an attempt may still be building from; kept alive until the end.
    std::vector<std::shared_ptr<LevelAbstract>> retired_;
    std::string error_;
    ObjectHandle error_text_;
};

// Before the first frame of a freshly built game scene: presets the game to
// start at the room (direction: its mirroring offset, as --mirror sets it)
// and adds the RoomPlayer that keeps it there.
RoomPlayer& install_room(Scene& scene, std::shared_ptr<RoomSource> source, std::int32_t direction);

// Makes every load of the game scene (the first and each reload) play the
// room: call instead of presetting a level, before load_scene.
void register_room_scene(Engine& engine, RoomSource source, std::int32_t direction);

}  // namespace nal
