// The solver on what designers make: a room file solved and then played to
// its exit by the real nal executable, and stored runs checked the other
// way round (the mirrored run in the mirrored room).
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "levels/room_file.h"
#include "solve/game_setup.h"
#include "solve/mirror_check.h"
#include "solve/replay_files.h"
#include "solve/search.h"
#include "support/nal_process.h"
#include "support/temp_dir.h"

namespace nal::solve {
namespace {

// Puts the solver's game back the way it was, whatever a test set.
struct SetupGuard {
    GameSetup saved = game_setup();
    ~SetupGuard() { set_game_setup(saved); }
};

TEST(RoomSolve, FindsARunForARoomFileThatNalPlaysToTheExit) {
    SetupGuard guard;
    test::TempDir dir;
    const std::filesystem::path room = dir.path() / "steps.room";
    // Two one-cell steps on the way to the exit.
    std::ofstream(room) << "name: steps\n"
                           "map:\n"
                           "| TTTTTTTTTTTTTT\n"
                           "|\n"
                           "| p\n"
                           "|Ts xxxxxx x xxe T\n"
                           "|B  BBBBBBBBBBBBBB\n";
    set_game_setup(GameSetup{false, RoomSource{room, load_room_file(room), false}});
    SearchOptions options;
    options.level = kRoomSlot;
    options.budget_seconds = 240;  // a cap for slow builds; well under a second here
    options.jobs = 2;
    const SearchReport r = solve_level(options);
    ASSERT_TRUE(r.solved) << r.failure;
    EXPECT_TRUE(r.verified);
    // The run wins the room built the other way round too, with its presses
    // mirrored, as a player whose history flips the room would play it.
    EXPECT_FALSE(r.one_way);
    EXPECT_TRUE(mirrored_run_wins(kRoomSlot, r.presses, r.finish_frame + 1));

    const std::filesystem::path replay = dir.path() / "steps.replay";
    std::ofstream(replay) << format_room_replay(room, r.presses, r.finish_frame + 1);
    ASSERT_TRUE(read_replay(replay));
    // Played on well past the exit: after it the room starts again.
    const std::filesystem::path trace = dir.path() / "trace.jsonl";
    const test::NalRun run =
        test::run_nal_process("--headless --room '" + room.string() + "' --frames " +
                              std::to_string(r.finish_frame + 1 + 900) + " --replay '" +
                              replay.string() + "' --trace '" + trace.string() + "'");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    std::ifstream in(trace);
    std::vector<nlohmann::json> frames;
    for (std::string line; std::getline(in, line);) frames.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(frames.size(), static_cast<std::size_t>(r.finish_frame + 1 + 900));
    const nlohmann::json& exit = frames[static_cast<std::size_t>(r.finish_frame)];
    EXPECT_EQ(exit["current_level"], kRoomSlot);
    EXPECT_TRUE(exit["player"]["did_finish"].get<bool>()) << "nal --room did not reach the exit";
    const nlohmann::json& later = frames.back();
    EXPECT_EQ(later["current_level"], kRoomSlot);
    ASSERT_FALSE(later["player"].is_null());
    EXPECT_FALSE(later["player"]["did_finish"].get<bool>()) << "the room did not start again";
}

TEST(MirrorCheck, MirrorsEveryPressAboutTheMiddle) {
    EXPECT_EQ(mirrored_presses({"12 press 3.500 -1.250", "40 press -0.750 2.000"}),
              (std::vector<std::string>{"12 press -3.500 -1.250", "40 press 0.750 2.000"}));
}

TEST(MirrorCheck, PlaysTheStoredRunTheOtherWayRound) {
    SetupGuard guard;
    test::TempDir dir;
    // A run of the real level 16, stored where check_mirror looks.
    SearchOptions options;
    options.level = 16;
    options.budget_seconds = 240;
    options.jobs = 2;
    const SearchReport r = solve_level(options);
    ASSERT_TRUE(r.solved && r.verified) << r.failure;
    std::ofstream(replay_path(dir.path(), 16))
        << format_replay(16, "Level 1", r.presses, r.finish_frame + 1);
    EXPECT_EQ(check_mirror(16, dir.path()), MirrorCheck::won);

    // A run without a press never reaches an exit, either way round.
    std::ofstream(replay_path(dir.path(), 14)) << format_replay(14, "x", {}, 200);
    EXPECT_EQ(check_mirror(14, dir.path()), MirrorCheck::lost);
    EXPECT_EQ(check_mirror(60, dir.path()), MirrorCheck::never_mirrored);
    EXPECT_EQ(check_mirror(18, dir.path()), MirrorCheck::no_replay);
    EXPECT_FALSE(game_setup().mirror) << "the check leaves the solver's game as it found it";
}

}  // namespace
}  // namespace nal::solve
