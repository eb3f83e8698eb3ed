// Chapter 0: the opening and learning to jump.
#include "levels/chapters.h"

#include <charconv>
#include <string>

namespace nal {

namespace {

// Shortest decimal text of a time, as the legend writes it: 35, 60.8.
std::string number(float seconds) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, seconds);
    return std::string(buffer, result.ptr);
}

std::string timed(const std::string& head, float creation_time) {
    return head + ":creation_time=" + number(creation_time);
}

std::string assembling(const std::string& head, float creation_time, int randomized_seconds) {
    return timed(head, creation_time) +
           ":creation_randomized=" + std::to_string(randomized_seconds);
}

std::string story_text(char cell, float creation_time, float destroy_time,
                       const std::string& text) {
    return timed(std::string(1, cell) + ":text:0", creation_time) +
           ":destroy_time=" + number(destroy_time) + ":animated=1:text=" + text;
}

// The opening level's legend. The story runs on the level clock first
// (credits in the player's cell, then the facility's report on the right
// wall); the floor appears at 53 s, the walls and devices at 59 s with up to
// 10 s of random delay each, the exit and the slopes one by one, and the
// player with its cube at 72 s, when the report has gone. The button is
// created early and opens the doors 28 s later, for good.
std::string level0_legend() {
    const float floor_time = 53;
    const int floor_spread = 5;
    const float walls_time = 59;
    const int walls_spread = 10;
    const float player_time = 72;
    const float report_end = 53;
    std::string legend;
    const auto line = [&legend](const std::string& text) { legend += text + "\n"; };
    line(assembling("B:wall_bottom:0", floor_time, floor_spread));
    for (const char* head : {"L:wall_left:0", "R:wall_right:0", "T:wall_top:0", "x:wall:0",
                             "i:indicator:0", "d:door:0", "j:indicator:1", "b:door:1"})
        line(assembling(head, walls_time, walls_spread));
    line(timed("e:exit:0", 60));
    line(timed("?:wall_lb:0", 60.8f));
    line(timed("(:wall_lt:0", 62.2f));
    line(timed("):wall_rt:0", 63));
    line(timed("/:wall_rb:0", 63.8f));
    line(timed("p:player:0", player_time));
    line(timed("P:button:0,1", 35) + ":delay_before=" + number(28) +
         ":delay_after=" + std::to_string(100000));
    line(timed("c:cube:0", player_time));
    line(timed("t:text:0", player_time) + ":text=welcome_nal");
    line(story_text('w', 1, report_end, "report_1_a"));
    line(story_text('z', 14, report_end, "report_1_b"));
    line(story_text('r', 22, report_end, "report_1_c"));
    line(story_text('y', 40, report_end, "report_1_d"));
    line(story_text('m', 45, report_end, "report_1_e"));
    line(story_text('p', 2, 10, "use_headphones"));
    line(story_text('p', 12, 20, "game_by_ferol"));
    line(story_text('p', 22, 30, "music_by_ulmet"));
    line(story_text('p', 32, 40, "with_keltra"));
    line(story_text('p', 42, player_time, "$ N.A.L. >"));
    return legend;
}

}  // namespace

LevelList Part0::getLevels() {
    return {
        getLevel0(),  getLevel1(),  getLevel2(),  getLevel3(),  getLevel4(),
        getLevel5(),  getLevel6(),  getLevel7(),  getLevel8(),  getLevel9(),
        getLevel10(), getLevel11(), getLevel12(), getLevel13(),
    };
}

// Level 0: the opening. Timed texts tell the story and the room assembles
// itself around the player, who appears at 72 s in the middle of the map.
std::shared_ptr<LevelAbstract> Part0::getLevel0() {
    auto level = new_level("Level 0", "Level0", "Learn");
    // 15 rows: the room, a row of spaces and two empty rows; width 77.
    level->level =
        "                              TTTTTTTTTTTTTT  T\n"
        "                              xxxxxxxxxxxxxx  x\n"
        "                              xxxxxxxxxxxxxx  x\n"
        "                              xxxxxxxxxxxxxx  x\n"
        "                              xxxx(       )x  x\n"
        "                              xxxx         xw x\n"
        "                              xxxx    t    xz x\n"
        "                              xxxj    p    ir x\n"
        "                              x  b         dy x\n"
        "                              x  b         dm x\n"
        "c                             xs j?       /ie x\n"
        "PBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB  BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB\n"
        "                                \n"
        "\n";
    level->specials_types = level0_legend();
    level->init();
    return level;
}

// Level 1: the first jump. A long flat floor; the step and the exit on it
// are built as VURORA says "Jump to the exit", one step up.
std::shared_ptr<LevelAbstract> Part0::getLevel1() {
    auto level = new_level("Level 1", "Level1");
    level->level =
        " TTTTTTTTTTTTTTTTTTTTTTTTT\n"
        "\n"
        "  t\n"
        "\n"
        " p\n"
        "                    SSSSe T\n"
        "Ts xxxxxxxxxxxxxxxxxxxxxxxx\n"
        "B  BBBBBBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "t:text:0:animated=1:text=part_0_title\n"
        "S:wall:0:creation_time=2.5:creation_randomized=1\n"
        "e:exit:0:creation_time=4\n";
    level->init();
    return level;
}

// Level 2: a staircase of steps three cells high, in a tunnel whose ceiling
// steps up with it: touch farther away for a stronger push, one step at a
// time.
std::shared_ptr<LevelAbstract> Part0::getLevel2() {
    auto level = new_level("Level 1");
    level->level =
        "                  TTTTTT\n"
        "\n"
        "             TTTTT\n"
        "                        T\n"
        "                  xxe xxx\n"
        "       TTTTTT     xxxxxxx\n"
        "                  xxxxxxx\n"
        "             xxxxxxxxxxxx\n"
        " TTTTTT      xxxxxxxxxxxx\n"
        "             xxxxxxxxxxxx\n"
        "       xxxxxxxxxxxxxxxxxx\n"
        "       xxxxxxxxxxxxxxxxxx\n"
        " p     xxxxxxxxxxxxxxxxxx\n"
        "Ts xxxxxxxxxxxxxxxxxxxxxx\n"
        "B  BBBBBBBBBBBBBBBBBBBBBB\n";
    level->init();
    return level;
}

// Level 3: four gaps, from narrow to wide, under a low ceiling. Each pit has
// a floor two cells down and a step back up, so a short jump costs a climb,
// not a life.
std::shared_ptr<LevelAbstract> Part0::getLevel3() {
    auto level = new_level("Level 1");
    level->level =
        " TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT\n"
        "\n"
        "\n"
        " p\n"
        "Ts xxxx   xxxxx      xxxxx        xxxxx          xxxe xT\n"
        "B  BBBB   BBBBB      BBBBB        BBBBB          BBBBBB\n"
        "       xxx     xxxxxx     xxxxxxxx     xxxxxxxxxx\n"
        "       BBB     BBBBBB     BBBBBBBB     BBBBBBBBBB\n";
    level->init();
    return level;
}

// Level 4: a ledge nine cells high under a low ceiling, in reach of a full
// push only, and an overhang to aim past.
std::shared_ptr<LevelAbstract> Part0::getLevel4() {
    auto level = new_level("Level 1", "Level4");
    level->level =
        "          TTTTTTTTTTTTTT\n"
        "          x\n"
        "          x\n"
        "          x      xxxxe T\n"
        " TTTTTTTTTx      xxxxxxx\n"
        "                 xxxxxxx\n"
        "\n"
        "\n"
        "\n"
        "\n"
        "\n"
        "\n"
        "\n"
        "           xxxxxxxxxxxxx\n"
        " p         xxxxxxxxxxxxx\n"
        "Ts xxxxxxxxxxxxxxxxxxxxx\n"
        "B  BBBBBBBBBBBBBBBBBBBBB\n";
    level->init();
    return level;
}

// Level 5: a long low corridor. Bumps on its floor and stretches where the
// ceiling comes down leave room for small hops only.
std::shared_ptr<LevelAbstract> Part0::getLevel5() {
    auto level = new_level("Level 1");
    level->level =
        " TTTT\n"
        "    xTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT\n"
        "                 xxxx                  xxxxx              xxxx        xxx\n"
        " p        x               x     x                   x            x         x   T\n"
        "Ts xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxe xx\n"
        "B  BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB\n";
    level->init();
    return level;
}

// Level 6: a narrow shaft thirty-seven cells high, far too high for any push
// from its floor: wall jumps to the exit at the top.
std::shared_ptr<LevelAbstract> Part0::getLevel6() {
    auto level = new_level("Level 1", "Level6");
    level->level =
        "   TTTTTTTTTTTT\n"
        "   x\n"
        "   x\n"
        "   x   xxxxxxe T\n"
        "   x   x\n"
        "   x   x\n"
        "   x   x\n"
        "   x   x\n"
        "   x   x\n"
        "   x   x\n"
        "   x   x\n"
        "   x   x\n"
        "   x   x\n"
        "   x   x\n"
        "   x   x\n"
        "   x   x\n"
        "   x   x\n"
        "   x   x\n"
        "   x   x\n"
        "   x   x\n"
        "   x   x\n"
        "   x   x\n"
        "   x   x\n"
        "   x   x\n"
        "   x   x\n"
        "   x   x\n"
        "   x   x\n"
        "   x   x\n"
        "   x   x\n"
        "   x   x\n"
        "   x   x\n"
        "   x   x\n"
        "   x   x\n"
        "   x   x\n"
        "   x   x\n"
        " t x   x\n"
        "TTTx   x\n"
        "       x\n"
        " p     x\n"
        "Ts xxxxx\n"
        "B  BBBBB\n";
    level->specials_types = "t:text:0:animated=1:text=use_walls\n";
    level->init();
    return level;
}

// Level 7: a wider shaft with ledges standing out from either wall, so the
// way up zigzags: wall jumps, landings, and again.
std::shared_ptr<LevelAbstract> Part0::getLevel7() {
    auto level = new_level("Level 1");
    level->level =
        "  TTTTTTTTTTTTTTT\n"
        "  x\n"
        "  x\n"
        "  x      xxxxxxe T\n"
        "  x      x\n"
        "  x      x\n"
        "  x   xxxx\n"
        "  x      x\n"
        "  x      x\n"
        "  xxxx   x\n"
        "  x      x\n"
        "  x      x\n"
        "  x   xxxx\n"
        "  x      x\n"
        "  x      x\n"
        "  xxxx   x\n"
        "  x      x\n"
        "  x      x\n"
        "  x   xxxx\n"
        "  x      x\n"
        "  x      x\n"
        "  xxxx   x\n"
        "  x      x\n"
        "  x      x\n"
        "  x   xxxx\n"
        "  x      x\n"
        "  x      x\n"
        "  xxxx   x\n"
        "  x      x\n"
        "  x p    x\n"
        "  xxs xxxx\n"
        "  BB  BBBB\n";
    level->init();
    return level;
}

// Level 8: a cube in the way. The only way on is a tunnel one cell high,
// too low to jump in or over anything, and the cube sits in it: the player
// cannot pass it, so it learns that a push against the cube moves the cube,
// and drives it ahead to the exit. (A cube standing beside a wall would stay
// optional: any wall the player touches can be climbed push by push.)
std::shared_ptr<LevelAbstract> Part0::getLevel8() {
    auto level = new_level("Level 1");
    level->level =
        " TTTTTTTTTTTTTTTTTTTTTTTTTT\n"
        "           xxxxxxxxxx\n"
        "           xxxxxxxxxx\n"
        "           xxxxxxxxxx\n"
        " p         +              T\n"
        "Ts xxxxxxxxxxxxxxxxxxxxxe x\n"
        "B  BBBBBBBBBBBBBBBBBBBBBBBB\n";
    level->init();
    return level;
}

// Level 9: slopes. Three valleys of slanted floor, and into each one a wall
// hangs from the ceiling, so the way on is down one slope, under the wall and
// up the next one: the player slides down and pushes itself up along the
// slant instead of jumping over. The last slope climbs, under a ceiling that
// comes down to meet it, to the exit above the crests.
std::shared_ptr<LevelAbstract> Part0::getLevel9() {
    auto level = new_level("Level 1");
    level->level =
        " TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT\n"
        "           x             xx             x         T\n"
        "           x             xx             x     /xe x\n"
        " p         x             xx             x    /xxxxx\n"
        "Ts xxxx:   x   /xxxx:    xx    /xxx:    x   /xxxxxx\n"
        "B  xxxxx:  x  /xxxxxx:   xx   /xxxxx:   x  /xxxxxxx\n"
        "   xxxxxx:   /xxxxxxxx:  xx  /xxxxxxx:  x /xxxxxxxx\n"
        "   xxxxxxxxxxxxxxxxxxxx:    /xxxxxxxxx:  /xxxxxxxxx\n"
        "   xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n"
        "   BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB\n";
    level->init();
    return level;
}

// Level 10: a sphere. The way on is a tunnel one cell high, too low to
// jump in, with a hole in its floor: roll the sphere ahead into the hole and
// slide over it. Here "o" is the sphere.
std::shared_ptr<LevelAbstract> Part0::getLevel10() {
    auto level = new_level("Level 1", "Level10");
    level->level =
        " TTTTTTT                                TTTTTTTT\n"
        "       x                                x\n"
        "       xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n"
        " p   o\n"
        "Ts xxxxxxxxxxxxxxxxx xxxxxxxxxxxxxxxxxxxxxxxxxxxxe T\n"
        "B  BBBBBBBBBBBBBBBBBxBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB\n"
        "                    B\n";
    level->specials_types = "o:sphere:0\n";
    level->init();
    return level;
}

// Level 11: water. Two walls hang into the pool, so the way to the exit is
// two dives under them and a swim up to the ledge: water brakes the fall and
// can be pushed off like a floor.
std::shared_ptr<LevelAbstract> Part0::getLevel11() {
    auto level = new_level("Level 1");
    level->level =
        " TTTTTTTTTTTTTTTTTTTTTTTTTTT\n"
        "         x     x\n"
        "         x     x     xxxxe T\n"
        "         x     x     xxxxxxx\n"
        " p       x     x     xxxxxxx\n"
        "Ts xxx   x     x     xxxxxxx\n"
        "B  BBxwwwxwwwwwxwwwwwxxxxxxx\n"
        "     xwwwxwwwwwxwwwwwxxxxxxx\n"
        "     xwwwwwwwwwwwwwwwxxxxxxx\n"
        "     xwwwwwwwwwwwwwwwxxxxxxx\n"
        "     xxxxxxxxxxxxxxxxxBBBBBB\n"
        "     BBBBBBBBBBBBBBBBB\n";
    level->init();
    return level;
}

// Level 12: the calibration run. A slope down into a pool, a dive under
// the wall that hangs into it, a shaft to climb from the water by wall
// jumps, and at the top a tunnel one cell high, too low to jump, where the
// cube goes ahead of the player to the exit.
std::shared_ptr<LevelAbstract> Part0::getLevel12() {
    auto level = new_level("Level 1", "Level11");
    level->level =
        " TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT\n"
        "             x     xxxxxxxxxxxxxxx\n"
        "             x     xxxxxxxxxxxxxxx\n"
        "             x     xxxxxxxxxxxxxxx\n"
        "             x        +          T\n"
        "             x     xxxxxxxx xxxe x\n"
        "             x     xBBBBBBBxBBBBBB\n"
        "             x     x       B\n"
        "             x     x\n"
        "             x     x\n"
        "             x     x\n"
        "             x     x\n"
        "             x     x\n"
        "             x     x\n"
        "             x     x\n"
        "             x     x\n"
        "             x     x\n"
        "             x     x\n"
        "             x     x\n"
        "             x     x\n"
        "             x     x\n"
        "             x     x\n"
        "             x     x\n"
        "             x     x\n"
        "             x     x\n"
        "             x     x\n"
        "             x     x\n"
        "             x     x\n"
        "             x     x\n"
        "             x     x\n"
        " p           x     x\n"
        "Ts xxx:      x     x\n"
        "B  xxxx:     x     x\n"
        "   xxxxx:wwwwxwwwwwx\n"
        "   xxxxxxwwwwxwwwwwx\n"
        "   xxxxxxwwwwwwwwwwx\n"
        "   xxxxxxwwwwwwwwwwx\n"
        "   xxxxxxxxxxxxxxxxx\n"
        "   BBBBBBBBBBBBBBBBB\n";
    level->init();
    return level;
}

// Level 13: the end of calibration, the chapter's ideas one after the
// other. Under a low ceiling: a slope down into a pool and a dive under the
// wall that hangs into it, then the cube in a tunnel one cell high, pushed
// ahead. Then a chasm with open sky above and water at its bottom, and the
// exit on a ledge in the sky, higher than any push from the ground reaches
// (the ceiling's top is fifteen cells below it): three multijump bands, each
// higher and smaller, let the player push off the air from one to the next.
// A fall lands in the water, and the slopes of the chasm lead back up.
std::shared_ptr<LevelAbstract> Part0::getLevel13() {
    auto level = new_level("Level 1");
    level->level =
        "\n"
        "\n"
        "                                                  x\n"
        "                                            xxxe xx\n"
        "                                          jj\n"
        "                                          jj\n"
        "\n"
        "\n"
        "\n"
        "\n"
        "                                     jjj\n"
        "                                     jjj\n"
        "\n"
        "\n"
        "\n"
        "\n"
        "                               jjjjj\n"
        "x                              jjjjj\n"
        "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx jjjjj\n"
        "x          xx       xxxxxxx    jjjjj\n"
        "x          xx       xxxxxxx    jjjjj\n"
        "x          xx       xxxxxxx\n"
        "x          xx       xxxxxxx\n"
        "xp         xx        +\n"
        "xs xxx: wwwxxwww /xxxxxxxxxxxx:                /xxxxxxxxxxxx\n"
        "B  xxxx:wwwwwwww/xxxxxxxxxxxxxx:              /xxxxxxxxxxxxx\n"
        "   xxxxxxxxxxxxxxxxxxxxxxxxxxxxxwwwwwwwwwwwwwwxxxxxxxxxxxxxx\n"
        "   xxxxxxxxxxxxxxxxxxxxxxxxxxxxxwwwwwwwwwwwwwwxxxxxxxxxxxxxx\n"
        "   BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB\n";
    level->init();
    return level;
}

}  // namespace nal
