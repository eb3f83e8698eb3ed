// Room files: what a hand-written file reads as, the exact error of each
// kind of mistake (line and column in the file), every level of the game
// exported and read back to the same dump, and the executable's side: exit
// code 2, one error line and nothing written for a bad file.
#include "levels/room_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/level_dump.h"
#include "game/level_registry.h"
#include "levels/level_abstract.h"
#include "support/nal_process.h"
#include "support/temp_dir.h"

namespace nal {
namespace {

// One small room exercises the reader's tolerances together: CRLF line ends, padding around
// values, blank lines in the header and between rows, and both "yes" and "true" as flag values.
// The key left out, reset_direction, must come back false.
TEST(RoomFile, ReadsTheHeaderTheMapAndTheLegend) {
    const auto room = parse_room_text(
        "# a room by hand\r\n"
        "name:  Two steps \r\n"
        "\n"
        "voice: P1L3\n"
        "music: New Cycle\n"
        "reset_counter_on_retry: yes\n"
        "cancel_mirror: true\n"
        "map:\n"
        "|  TT\n"
        "\n"  // blank lines between rows are no rows
        "|# p:\n"
        "|\n"
        "legend:\n"
        "#:wall:3\n"
        "\n",
        "room.txt");
    EXPECT_EQ(room->name, "Two steps");
    EXPECT_EQ(room->voice, "P1L3");
    EXPECT_EQ(room->music, "New Cycle");
    EXPECT_TRUE(room->reset_counter_on_retry);
    EXPECT_FALSE(room->reset_direction);
    EXPECT_TRUE(room->cancel_mirror);
    // The leading "|" is dropped and the rows are joined by newlines, so the lone "|" survives as
    // an empty third row after the last "\n". The blank line above it adds nothing.
    EXPECT_EQ(room->level, "  TT\n# p:\n");
    // Legend text is kept as written, blank line included, and a "#" at the start of a line here
    // is a legend character, not a comment.
    EXPECT_EQ(room->specials_types, "#:wall:3\n\n");
    // The map is 4 wide, and 3 high because the empty last row counts. Spaces make no element, so
    // the five are T, T, "#", "p" and ":" in reading order, which is what the indexes 2 and 4
    // below rely on.
    room->parseLevel();
    EXPECT_EQ(room->x, 4);
    EXPECT_EQ(room->y, 3);
    ASSERT_EQ(room->elements.size(), 5u);
    EXPECT_EQ(room->elements[2].type, "wall");  // "#" is the legend's
    EXPECT_EQ(*room->elements[2].circuits, CircuitList{3});
    EXPECT_EQ(room->elements[4].type, "wall_lb");  // ":" in the map is the built-in slope
}

// The example in docs/rooms.md is a room that reads.
TEST(RoomFile, TheDocumentedExampleReads) {
    // A document that can't be opened isn't reported here: the loop reads nothing and the check
    // for empty text fails the test.
    std::ifstream in(std::string(NAL_SOURCE_DIR) + "/docs/rooms.md");
    std::string text, line;
    bool inside = false;
    while (std::getline(in, line)) {
        // The example is found by its first line, which has to keep starting with "# Comments".
        // The flag is set before the append below, so that line is part of the room, while the
        // closing fence leaves the loop before it is added. Fences earlier in the document are
        // passed over.
        if (line.rfind("# Comments", 0) == 0) inside = true;
        if (inside && line == "```") break;
        if (inside) text += line + "\n";
    }
    ASSERT_FALSE(text.empty()) << "no example found in docs/rooms.md";
    const auto room = parse_room_text(text, "docs/rooms.md");
    EXPECT_EQ(room->name, "Two doors");
    room->parseLevel();
    int devices = 0;
    // Counts elements wired to at least one circuit, so an example whose legend was not applied
    // can't pass on its name alone.
    for (const Element& e : room->elements) devices += e.circuits->empty() ? 0 : 1;
    EXPECT_GT(devices, 4);
}

// Messages are compared whole, so rewording an error in the reader means changing it here too.
// Lines and columns count from 1 and refer to the file as written: blank lines, indentation and
// the row's "|" all count.
TEST(RoomFile, EachMistakeGivesItsLineAndColumn) {
    // Six characters over the limit of 1024. With "|" in column 1 the allowed characters fill
    // columns 2 to 1025, so the error points at 1026, the first one too many.
    const std::string long_row(1030, 'x');
    struct Case {
        std::string text;
        std::string error;
    };
    // The column marks the faulty part rather than the start of the line. In "cancel_mirror:
    // maybe" the key and colon take 14 columns and the spaces two, which puts the value at 17. In
    // "b:button:1,x" the bad number is the twelfth character. An error about something absent
    // points to where reading stopped, as in 2:1 for a one-line file without a map.
    const Case cases[] = {
        {"name: x\n", "room.txt:2:1: the file has no line \"map:\" (the header ends there)"},
        {"nmae: x\nmap:\n|p\n",
         "room.txt:1:1: unknown header key \"nmae\" (the keys are name, voice, music, "
         "reset_counter_on_retry, reset_direction and cancel_mirror)"},
        {"# x\n  colour: red\nmap:\n|p\n",
         "room.txt:2:3: unknown header key \"colour\" (the keys are name, voice, music, "
         "reset_counter_on_retry, reset_direction and cancel_mirror)"},
        {"cancel_mirror:  maybe\nmap:\n|p\n",
         "room.txt:1:17: \"cancel_mirror\" is yes or no, not \"maybe\""},
        {"name: a\nname: b\nmap:\n|p\n", "room.txt:2:1: the header gives \"name\" twice"},
        {"name: a\nvoice: ../../etc/passwd\nmap:\n|p\n",
         "room.txt:2:8: \"voice\" names a sound clip: letters, digits, spaces, \"_\" and \"-\" "
         "only, not \"../../etc/passwd\""},
        {"a room\nmap:\n|p\n",
         "room.txt:1:1: expected \"key: value\", \"map:\" or a \"#\" comment"},
        {"map:\n|p\nxx\n",
         "room.txt:3:1: a map row starts with \"|\" (the map ends at a line \"legend:\")"},
        {"name: x\nmap:\nlegend:\n",
         "room.txt:2:1: the map has no rows (each row starts with \"|\")"},
        {"map:\n|pb\nlegend:\nb:button:1,x\n",
         "room.txt:4:12: circuit number \"x\" is not a 32-bit decimal integer"},
        {"map:\n|pb\nlegend:\nb:button:1:delay\n", "room.txt:4:12: option \"delay\" has no \"=\""},
        {"map:\n|p\n\n|x\nlegend:\nx:wall:0\ny:wall::\n",
         "room.txt:7:8: the circuits field is empty"},
        {"map:\n|p\nlegend:\n:wall:0\n",
         "room.txt:4:1: the line has no legend character before its first \":\""},
        {"map:\n|p\n|" + long_row + "\n",
         "room.txt:3:1026: the row is longer than 1024 characters"},
        {"map:\n|p\xff\n", "room.txt:2:3: invalid UTF-8: byte 0xFF cannot start a character"},
    };
    for (const Case& c : cases) {
        try {
            parse_room_text(c.text, "room.txt");
            // Reached only when the bad text was accepted. The failure is recorded without leaving
            // the loop, so the remaining cases still run.
            ADD_FAILURE() << "no error for:\n" << c.text;
        } catch (const RoomFileError& e) {
            EXPECT_EQ(std::string(e.what()), c.error) << c.text;
        }
    }
}

// Gives a level as comparable JSON. A failed dump is recorded with its error text, and output that
// is not JSON makes parse throw, which fails the calling test.
nlohmann::json dump_of(LevelAbstract& level) {
    std::ostringstream out, err;
    EXPECT_EQ(dump_level_json(level, out, err), 0) << err.str();
    nlohmann::json doc = nlohmann::json::parse(out.str());
    // Where the level stands in the game's list is not part of its room.
    doc.erase("level_no");
    doc.erase("part_no");
    return doc;
}

TEST(RoomFile, EveryLevelExportedReadsBackAsTheSameRoom) {
    const LevelList levels = numbered_catalogue();
    // Adding or removing a level means changing this count. It also keeps the loop from passing on
    // an empty or shortened catalogue.
    ASSERT_EQ(levels.size(), 116u);
    for (const auto& level : levels) {
        const std::string text = format_room_file(*level);
        std::shared_ptr<LevelAbstract> room;
        try {
            room = parse_room_text(text, "export");
        } catch (const RoomFileError& e) {
            ADD_FAILURE() << level->label() << ": " << e.what();
            // There is no room to compare after a parse error, and going on would dereference a
            // null pointer. Skipping ahead lets one run list every level that fails.
            continue;
        }
        // The dump takes a non-const reference, so it gets a copy instead of the catalogue's own
        // object.
        LevelAbstract original = *level;
        EXPECT_EQ(dump_of(*room), dump_of(original)) << level->label();
    }
}

TEST(RoomFile, TheExecutableExportsAndDumpsRoomsAndRejectsBadOnes) {
    test::TempDir dir;
    const std::filesystem::path room = dir.path() / "level51.room";
    // The ">" and the quotes are shell syntax: the exported room goes straight into the file, and
    // the quotes keep a temporary path with spaces in one piece.
    const test::NalRun exported =
        test::run_nal_process("--export-room 51 > '" + room.string() + "'");
    ASSERT_EQ(exported.exit_code, 0) << exported.err;
    const test::NalRun as_room = test::run_nal_process("--dump-room '" + room.string() + "'");
    const test::NalRun as_level = test::run_nal_process("--dump-level 51");
    ASSERT_EQ(as_room.exit_code, 0) << as_room.err;
    nlohmann::json a = nlohmann::json::parse(as_room.out), b = nlohmann::json::parse(as_level.out);
    // A room has no place in the game's list, shown as -1. This has to be read before the keys are
    // erased, since indexing a missing key would insert a null.
    EXPECT_EQ(a["level_no"], -1);
    for (const char* key : {"level_no", "part_no"}) a.erase(key), b.erase(key);
    EXPECT_EQ(a, b);
    // The 116 levels are numbered from 0, so 116 is the first number past the end.
    EXPECT_EQ(test::run_nal_process("--export-room 116").exit_code, 2);

    // A bad file: one error line, code 2, and neither the trace nor any
    // progress written.
    const std::filesystem::path bad = dir.path() / "bad.room";
    std::ofstream(bad) << "name: bad\nmap:\n|p b\nlegend:\nb:button:x\n";
    const std::filesystem::path trace = dir.path() / "trace.jsonl";
    const std::filesystem::path data = dir.path() / "data";
    // The same refusal is expected with and without --headless.
    for (const std::string& mode :
         {std::string("--headless --frames 5"), std::string("--frames 5")}) {
        const test::NalRun run =
            test::run_nal_process(mode + " --room '" + bad.string() + "' --trace '" +
                                  trace.string() + "' --data-dir '" + data.string() + "'");
        EXPECT_EQ(run.exit_code, 2) << mode;
        // Comparing all of stderr means one extra warning fails the test, not only a wrong
        // message.
        EXPECT_EQ(run.err,
                  bad.string() + ":5:10: circuit number \"x\" is not a 32-bit decimal integer\n")
            << mode;
    }
    // Checked after both runs, so neither may have created the trace or the data folder.
    EXPECT_FALSE(std::filesystem::exists(trace));
    EXPECT_FALSE(std::filesystem::exists(data));
}

// A good room plays in the game's own loop without touching the campaign:
// its data folder gets no settings.
TEST(RoomFile, PlayingARoomStoresNothing) {
    test::TempDir dir;
    const std::filesystem::path room = dir.path() / "plain.room";
    // The smallest form of a room: no header keys before "map:" and no legend after the rows.
    std::ofstream(room) << "map:\n| TTTTTTT\n| p\n|Ts xxxe T\n|B  BBBBBB\n";
    const std::filesystem::path data = dir.path() / "data";
    const std::filesystem::path trace = dir.path() / "trace.jsonl";
    const test::NalRun run = test::run_nal_process(
        "--headless --frames 120 --room '" + room.string() + "' --data-dir '" + data.string() +
        "' --trace '" + trace.string() + "'");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    std::ifstream in(trace);
    std::string line, last;
    while (std::getline(in, line)) last = line;
    // The last line is the state after the final frame. An empty trace leaves nothing to parse,
    // and the exception fails the test.
    const nlohmann::json f = nlohmann::json::parse(last);
    EXPECT_FALSE(f["player"].is_null()) << "the room was not built";
    EXPECT_FALSE(std::filesystem::exists(data / "settings.json"));
}

}  // namespace
}  // namespace nal
