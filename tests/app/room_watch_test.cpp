// Watching a room file: the game is played headless while the test edits
// the file between attempts. A good edit is built at the next attempt; a
// bad one keeps the room in play and shows its error until it is fixed.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "app/headless_session.h"
#include "app/room_session.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_components.h"
#include "game/game.h"
#include "game/level_root.h"
#include "levels/room_file.h"
#include "support/temp_dir.h"

namespace nal {
namespace {

// The player drops straight into lava, so attempts follow one another on
// their own. Width 6: the player's x is its column minus 3.
std::string room_with_player_at(int column) {
    std::string row = "|x    x\n";
    row[static_cast<std::size_t>(1 + column)] = 'p';
    return "name: lava pit\nmap:\n|x    x\n" + row + "|xllllx\n|xxxxxx\n";
}

class WatchedRoom {
  public:
    explicit WatchedRoom(const std::filesystem::path& file) : file_(file) {}

    void write(const std::string& text) {
        std::ofstream(file_) << text;
        // A second later than the last write, whatever the clock's grain.
        static auto stamp = std::filesystem::file_time_type::clock::now();
        stamp += std::chrono::seconds(1);
        std::filesystem::last_write_time(file_, stamp);
    }

    void start() {
        HeadlessSessionOptions options;
        options.stats_url = "";
        options.room = RoomSource{file_, load_room_file(file_), true};
        session_ = std::make_unique<HeadlessSession>(options, std::nullopt);
    }

    // Runs to the next attempt's start and returns its player's x (cells).
    float next_attempt_player_x() {
        Game& game = *session_->scene().find("Level")->get_component<Game>();
        bool was_fading_in = game.fadingIn;
        for (int f = 0; f < 4000; ++f) {
            session_->step();
            const bool begun = game.fadingIn && !was_fading_in;
            was_fading_in = game.fadingIn;
            if (!begun) continue;
            // The player is built in the attempt's first frames.
            for (int g = 0; g < 10; ++g) {
                if (GameObject* root = session_->scene().find(kLevelRootName))
                    if (GameObject* player = root->find_child("Player"))
                        return player->transform().position().x;
                session_->step();
            }
        }
        ADD_FAILURE() << "no new attempt";
        return -100.0f;
    }

    void run(int frames) {
        for (int f = 0; f < frames; ++f) session_->step();
    }

    Game& game() { return *session_->scene().find("Level")->get_component<Game>(); }
    RoomPlayer& player() { return *session_->scene().find("Level")->get_component<RoomPlayer>(); }
    const Text* error_text() {
        GameObject* o = session_->scene().find(kRoomErrorText);
        return o != nullptr && o->active_in_hierarchy() ? o->get_component<Text>() : nullptr;
    }

  private:
    std::filesystem::path file_;
    std::unique_ptr<HeadlessSession> session_;
};

TEST(RoomWatch, AnEditIsBuiltAtTheNextAttemptAndABadOneKeepsTheRoom) {
    test::TempDir dir;
    WatchedRoom room(dir.path() / "pit.room");
    room.write(room_with_player_at(1));
    room.start();
    EXPECT_FLOAT_EQ(room.next_attempt_player_x(), -2.0f);
    EXPECT_EQ(room.error_text(), nullptr);

    room.write(room_with_player_at(3));
    EXPECT_FLOAT_EQ(room.next_attempt_player_x(), 0.0f) << "the edit was not built";

    // A bad edit: the same room again, and its error on screen.
    room.write(room_with_player_at(2) + "legend:\np:player:1,\n");
    EXPECT_FLOAT_EQ(room.next_attempt_player_x(), 0.0f) << "a bad edit replaced the room";
    const std::string expected =
        (dir.path() / "pit.room").string() + ":8:12: empty circuit number in \"1,\"";
    EXPECT_EQ(room.player().error(), expected);
    ASSERT_NE(room.error_text(), nullptr);
    EXPECT_EQ(room.error_text()->text.rfind(expected, 0), 0u) << room.error_text()->text;

    // Fixed: the error goes at the next look at the file, the room at the next attempt.
    room.write(room_with_player_at(2));
    room.run(40);
    EXPECT_EQ(room.player().error(), "");
    EXPECT_EQ(room.error_text(), nullptr);
    EXPECT_FLOAT_EQ(room.next_attempt_player_x(), -1.0f);
}

// A new language reloads the whole scene: the room stays in play, in the
// version last built, and keeps being watched.
TEST(RoomWatch, AReloadedSceneKeepsPlayingTheRoom) {
    test::TempDir dir;
    WatchedRoom room(dir.path() / "pit.room");
    room.write(room_with_player_at(1));
    room.start();
    EXPECT_FLOAT_EQ(room.next_attempt_player_x(), -2.0f);
    room.write(room_with_player_at(3));
    EXPECT_FLOAT_EQ(room.next_attempt_player_x(), 0.0f);

    room.game().NextLanguage("fr");
    room.run(1);
    EXPECT_EQ(room.game().current_level, kRoomSlot);
    EXPECT_FLOAT_EQ(room.next_attempt_player_x(), 0.0f);
    EXPECT_EQ(room.game().levels.at(kRoomSlot)->name, "lava pit");
    room.write(room_with_player_at(4));
    EXPECT_FLOAT_EQ(room.next_attempt_player_x(), 1.0f) << "the reloaded scene stopped watching";
}

}  // namespace
}  // namespace nal
