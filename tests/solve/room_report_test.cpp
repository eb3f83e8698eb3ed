// The room report over the real catalogue and stored runs, and the table
// put into a document between its markers.
#include "solve/room_report.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "solve/replay_files.h"
#include "support/temp_dir.h"

namespace nal::solve {
namespace {

TEST(RoomReport, DescribesEveryLevelAndItsStoredRun) {
    const std::vector<ReportRow> rows = room_report(NAL_REPLAYS_DIR, 3);
    ASSERT_EQ(rows.size(), 116u);
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].level, static_cast<int>(i));

    const ReportRow& logic = rows[47];  // three AND gates behind four buttons
    EXPECT_EQ(logic.chapter, 3);
    EXPECT_EQ(logic.width, 19);
    EXPECT_EQ(logic.height, 9);
    EXPECT_EQ(logic.devices, "3 and, 4 button, 2 door, 2 indicator, 1 power");
    EXPECT_EQ(logic.circuits, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 9}));
    EXPECT_EQ(logic.story_keys, (std::vector<std::string>{"part_3_level_5_a", "part_3_level_5_b",
                                                          "part_3_level_5_c", "part_3_level_5_d"}));
    EXPECT_EQ(logic.texts, 4);

    const ReportRow& opening = rows[0];
    EXPECT_EQ(opening.voice, "Level0");
    EXPECT_GT(opening.voice_seconds, 60.0);  // VURORA talks through the whole assembly
    EXPECT_EQ(opening.texts, 11);
    EXPECT_EQ(opening.story_keys.size(), 10u) << "\"$ N.A.L. >\" is a literal, not a key";

    const ReportRow& pit = rows[60];
    EXPECT_EQ(pit.lava, 5 * 17 + 8);  // the pool and the column above it
    EXPECT_EQ(pit.mirror, MirrorCheck::never_mirrored);
    EXPECT_EQ(rows[108].mirror, MirrorCheck::no_replay);  // no exit, no run
    EXPECT_FALSE(rows[108].has_run);

    // Every level with an exit has a stored run, and its row says so, with
    // how still it keeps the player (within the run's length).
    for (std::int32_t level : levels_with_exit()) {
        const ReportRow& r = rows[static_cast<std::size_t>(level)];
        EXPECT_TRUE(r.has_run) << level;
        EXPECT_GT(r.play_seconds, 0.0) << level;
        EXPECT_GE(r.still_seconds, 0.0) << level;
        EXPECT_LE(r.still_seconds, r.play_seconds) << level;
    }
    EXPECT_LT(rows[108].still_seconds, 0.0) << "no run, nothing measured";
    EXPECT_LT(room_rows(NAL_REPLAYS_DIR)[72].still_seconds, 0.0) << "no game was played";

    const std::string table = report_table(rows);
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 116 + 2);
    EXPECT_NE(table.find("| 60 | 4 | 29x16 |"), std::string::npos);
}

// A voice is heard over its own room's run and the runs of the unvoiced
// rooms after it, up to the next voiced room; a room without a run adds none.
TEST(RoomReport, AVoiceIsHeardUntilTheNextVoicedRoom) {
    struct Room {
        const char* voice;
        double voice_seconds;
        bool has_run;
        double play_seconds;
        double heard;  // expected
    };
    const Room rooms[] = {
        {"", 0.0, true, 3.0, 0.0},                                 // before any voice
        {"A", 14.0, true, 5.0, 12.5},                              // 5 + 4 + 3.5
        {"", 0.0, true, 4.0, 0.0},    {"", 0.0, false, 9.0, 0.0},  // no exit: no run
        {"", 0.0, true, 3.5, 0.0},    {"B", 6.0, true, 7.0, 7.0},  // the next voice cuts A
        {"C", 2.0, true, 1.0, 3.0},                                // the last voice runs to the end
        {"", 0.0, true, 2.0, 0.0}};
    std::vector<ReportRow> rows;
    for (const Room& r : rooms) {
        ReportRow row;
        row.level = static_cast<std::int32_t>(rows.size());
        row.voice = r.voice;
        row.voice_seconds = r.voice_seconds;
        row.has_run = r.has_run;
        row.play_seconds = r.play_seconds;
        rows.push_back(row);
    }
    add_voice_coverage(rows);
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_DOUBLE_EQ(rows[i].heard_seconds, rooms[i].heard) << "room " << i;
    const std::string table = report_table(rows);
    EXPECT_NE(table.find("| A (14.0) | cut at 12.5 |"), std::string::npos) << table;
    EXPECT_NE(table.find("| B (6.0) | yes |"), std::string::npos) << table;
    EXPECT_NE(table.find("| C (2.0) | yes |"), std::string::npos) << table;
}

// A player as quick as the stored runs hears every voice of the rooms we
// built to its end. Rooms 0, 60 and 81 are given in full by the game's
// design, voices and all, and are left as given.
TEST(RoomReport, EveryVoiceOfTheBuiltRoomsIsHeardByTheStoredRuns) {
    const std::vector<ReportRow> rows = room_rows(NAL_REPLAYS_DIR);
    int voiced = 0;
    for (const ReportRow& r : rows) {
        if (r.voice.empty() || r.level == 0 || r.level == 60 || r.level == 81) continue;
        ++voiced;
        EXPECT_GE(r.heard_seconds, r.voice_seconds)
            << "level " << r.level << ": " << r.voice << " is cut; make the room last longer";
    }
    EXPECT_GT(voiced, 40) << "the catalogue's voiced rooms were not found";
}

TEST(RoomReport, TheTableReplacesWhatStandsBetweenTheMarkers) {
    test::TempDir dir;
    const std::filesystem::path doc = dir.path() / "rooms.md";
    std::ofstream(doc) << "# Rooms\n\nbefore\n"
                       << kReportBegin << "\n| old | table |\n"
                       << kReportEnd << "\nafter\n";
    write_report_into(doc, "| new |\n");
    write_report_into(doc, "| newer |\n");  // the second run replaces the first
    std::ifstream in(doc);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), std::string("# Rooms\n\nbefore\n") + kReportBegin + "\n| newer |\n" +
                              kReportEnd + "\nafter\n");

    const std::filesystem::path bare = dir.path() / "bare.md";
    std::ofstream(bare) << "text\n";
    write_report_into(bare, "| t |\n");
    std::ifstream in2(bare);
    std::stringstream text2;
    text2 << in2.rdbuf();
    EXPECT_EQ(text2.str(), std::string("text\n") + kReportBegin + "\n| t |\n" + kReportEnd + "\n");
    EXPECT_THROW(write_report_into(dir.path() / "missing.md", ""), std::runtime_error);
}

TEST(ReplayFiles, TheSearchEffortRidesInTheHeader) {
    test::TempDir dir;
    const std::filesystem::path file = dir.path() / "r.replay";
    std::ofstream(file) << format_replay(5, "Level 1", {"10 press 1.000 2.000"}, 60,
                                         search_effort(12, 345, 1.25, 3));
    const auto r = read_replay(file);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->search, "12 states, 345 moves, 1.2 s on 3 jobs");
    EXPECT_EQ(r->presses.size(), 1u);
}

}  // namespace
}  // namespace nal::solve
