// Chapter 4: lava, and two attempts at defining death.
#include "levels/chapters.h"

namespace nal {

LevelList Part4::getLevels() {
    return {
        getLevel0(),   getLevel1(),   getLevel2(),  getLevel3(),  getLevel4(), getLevel5_a(),
        getLevel5_b(), getLevel5_c(), getLevel6(),  getLevel7(),  getLevel8(), getLevel9(),
        getLevel10(),  getLevel11(),  getLevel12(), getLevel13(),
    };
}

// Level 55: the first jumps over lava: a corridor that climbs one step at a
// time ("exits above"), pools of one to three cells on each step, and a
// ceiling low enough to keep the jumps short.
std::shared_ptr<LevelAbstract> Part4::getLevel0() {
    auto level = new_level("Level 0", "P4L0", "Practice");
    level->level =
        "\n"
        "\n"
        "\n"
        "                                     TTTTTTTTTTT\n"
        "                            TTTTTTTTT\n"
        "                TTTTTTTTTTTT\n"
        " TTTTTTTTTTTTTTT                                xxxxe T\n"
        "                                     xxllxxlllxxBBBBBBB\n"
        "                            xxxlllxxxBBBBBBBBBBB\n"
        " p              xxllxxxlllxxBBBBBBBBB\n"
        "Ts xxxlxxxxllxxxBBBBBBBBBBBB\n"
        "B  BBBBBBBBBBBBB\n"
        "\n";
    level->init();
    return level;
}

// Level 56: longer pools, then a pit whose far side stands higher than the
// ceiling of the approach: the way up is a push off the pit's wall; one more
// pool on the ledge.
std::shared_ptr<LevelAbstract> Part4::getLevel1() {
    auto level = new_level("Level 1");
    level->level =
        "                      TTTTTTTTTTTTTTTTTTTTT\n"
        "\n"
        " TTTTTTTTTTTTTTTTTTTTT\n"
        "                        xxxxxxllllllxxxxxxe T\n"
        "     t                  BBBBBBBBBBBBBBBBBBBBB\n"
        "     u\n"
        "\n"
        " p\n"
        "Ts xxxllllxxxlllllxxxx\n"
        "B  BBBBBBBBBBBBBBBBBBB\n"
        "\n"
        "\n"
        "                      BB\n"
        "\n";
    level->specials_types =
        "t:text:0:animated=1:text=part_4_title\n"
        "u:text:0:text=part_4_title_b\n";
    level->init();
    return level;
}

// Level 57: long jumps over a wide lava floor from small islands, out to the
// right on the lower storey, up the far wall, and back to the left on the
// upper one, whose floor is lava too.
std::shared_ptr<LevelAbstract> Part4::getLevel2() {
    auto level = new_level("Level 1", "P4L2");
    level->level =
        "\n"
        "   TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT\n"
        "\n"
        "\n"
        "\n"
        "                x             x\n"
        " e xxxx   x     x      x      x\n"
        " xxxxxxlllllllllllllllllllllllllllllxxx\n"
        " xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n"
        "\n"
        "\n"
        " p                  x             x    xxxxT\n"
        "Ts xx       x       x       x     x    BBBB\n"
        "B  BB       x       x       x     x    BBBB\n"
        "     lllllllxlllllllxlllllllxlllllxllllBBBB\n"
        "     BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB\n"
        "\n";
    level->init();
    return level;
}

// Level 58: gaps over lava whose far side is a step higher each time, two or
// three cells, under a ceiling that steps up with them: every jump is a long
// one and a high one at once.
std::shared_ptr<LevelAbstract> Part4::getLevel3() {
    auto level = new_level("Level 1");
    level->level =
        "\n"
        "                                              TTTT\n"
        "\n"
        "                                       TTTTTTT\n"
        "\n"
        "                                                  xxxxe T\n"
        "                               TTTTTTTT           xxxxBBB\n"
        "                                           xxx    xxxxBBB\n"
        "                       TTTTTTTT            xxx    xxxxBBB\n"
        "                                           xxx    xxxxBBB\n"
        "                                    xxx    xxx    xxxxBBB\n"
        "               TTTTTTTT             xxx    xxx    xxxxBBB\n"
        "                           xxxx     xxx    xxx    xxxxBBB\n"
        "       TTTTTTTT            xxxx     xxx    xxx    xxxxBBB\n"
        "                           xxxx     xxx    xxx    xxxxBBB\n"
        " TTTTTT             xxx    xxxx     xxx    xxx    xxxxBBB\n"
        "      t             xxx    xxxx     xxx    xxx    xxxxBBB\n"
        "           xxxx     xxx    xxxx     xxx    xxx    xxxxBBB\n"
        " p         xxxx     xxx    xxxx     xxx    xxx    xxxxBBB\n"
        "Ts xxxx    xxxx     xxx    xxxx     xxx    xxx    xxxxBBB\n"
        "B  xxxx    xxxx     xxx    xxxx     xxx    xxx    xxxxBBB\n"
        "   xxxxllllxxxxlllllxxxllllxxxxlllllxxxllllxxxllllxxxxBBB\n"
        "   BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB\n"
        "\n";
    level->specials_types = "t:text:0:wait_player=0.3:animated=1:text=part_4_level_3\n";
    level->init();
    return level;
}

// Level 59: a long tunnel over lava whose ceiling stays two cells above the
// floor, up and down a step at a time: flat, precise jumps between islands of
// one and two cells.
std::shared_ptr<LevelAbstract> Part4::getLevel4() {
    auto level = new_level("Level 1");
    level->level =
        "\n"
        "\n"
        "\n"
        "\n"
        "\n"
        "\n"
        "                                                                                          "
        "             TTTTTTTTTTTTT\n"
        "                                         TTTTTTTTTTTTT                                    "
        " TTTTTTTTTTTT             TTTTTTTTTTTTT             TTTTTTTTT\n"
        "                             TTTTTTTTTTTT             TTTTTTTTTTTT             "
        "TTTTTTTTTTTT                                      TTTTTTTTTTTTT\n"
        " TTTTTTTTTTTTTTTTTTTTTTTTTTTT                                     TTTTTTTTTTTTT           "
        "             lxlllllxllllx\n"
        "       t                                 xllllxlllllxx                                    "
        " llllxllllxllBBBBBBBBBBBBBllllxxlllxlll             lllxllllxxxxe T\n"
        " p                           xxllllxllllxBBBBBBBBBBBBBlllxllllxlll             "
        "llllxlllllxxBBBBBBBBBBBB             BBBBBBBBBBBBBlxlllllxlllxlBBBBBBBBBBBBBBB\n"
        "Ts xxxxlllxxllllxlllxlllxxlllBBBBBBBBBBBB             "
        "BBBBBBBBBBBBxxlllllxllllxBBBBBBBBBBBB                                      BBBBBBBBBBBBB\n"
        "B  BBBBBBBBBBBBBBBBBBBBBBBBBB                                     BBBBBBBBBBBBB\n"
        "\n"
        "\n"
        "\n";
    level->specials_types = "t:text:0:wait_player=0.2:animated=1:text=part_4_level_4\n";
    level->init();
    return level;
}

// Level 60: a lava pit framed by an invisible exit; never mirrored.
std::shared_ptr<LevelAbstract> Part4::getLevel5_a() {
    auto level = new_level("Level 1", "DeathDefinition");
    level->level =
        "  TTTTTTTTTTTTTTTTTTTTTTTT\n"
        "  x(          zlz       )x\n"
        "  x           zlz        x\n"
        "  x           zlz        x\n"
        " Tx           zlz        x\n"
        "     t        zlz         \n"
        " p            zlz         \n"
        "Ts xxx(       zlz      /xxe T\n"
        "B  BBBzzzzzzzzzlzzzzzzzBBBBBB\n"
        "      lllllllllllllllll\n"
        "      lllllllllllllllll\n"
        "      lllllllllllllllll\n"
        "      lllllllllllllllll\n"
        "      lllllllllllllllll\n"
        "      BBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "z:invisible_exit:0\n"
        "t:text:0:creation_time=3:wait_player=0.1:logger=1:animated=1:text=part_4_level_5_a\n";
    level->cancel_mirror = true;
    level->init();
    return level;
}

// Level 61: death defined as leaving the room. A low tunnel over lava and a
// shaft climbed by wall jumps lead into a hall whose ceiling and left wall
// have openings out of the room, lined with invisible exits; the real exit is
// far, on a ledge in the hall's top left corner.
std::shared_ptr<LevelAbstract> Part4::getLevel5_b() {
    auto level = new_level("Level 1", "DeathDefinition2");
    level->level =
        "                              zz\n"
        "xT  TTTTTTTTTTTTTTTTTTTTTTTTTTzzTTTTTTTTTTTTTTTTTTTTTTT\n"
        "xx  xxxxxxxxxxxxxxxxxxxxxxxxxx  xxxxxxxxxxxxxxxxxxxxxxx\n"
        "xx                                                    x\n"
        "xxe                                              t    x\n"
        "z xxxxxx                                              x\n"
        "z                                                     x\n"
        "xx                                                    x\n"
        "xxxxxxxxlllxxxxlllllxxllllxxxlllllxxlllllxxxxxxxxxxx  x\n"
        "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx  x\n"
        "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx  x\n"
        "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx  x\n"
        "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx  x\n"
        "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx  x\n"
        "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx  x\n"
        "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx  x\n"
        "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx  x\n"
        "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx  x\n"
        "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx  x\n"
        "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx  x\n"
        "x                                                     x\n"
        "xp                                                    x\n"
        "Ts xxxxlllxxxllllxxxlllxxxxllllxxxlllxxllllxxxlllllxxxx\n"
        "B  BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB\n"
        "\n";
    level->specials_types =
        "z:invisible_exit:0\n"
        "t:text:0:creation_time=4:logger=1:animated=1:text=part_4_level_5_b\n";
    level->cancel_mirror = true;
    level->init();
    return level;
}

// Level 62: the pit of level 60 without its frame of invisible exits: the lava
// kills now. Two pillars stand in the pit, and what is left of the lava column
// hangs from the ceiling over the jump between them. Past the doorway, one
// last pool before the exit.
std::shared_ptr<LevelAbstract> Part4::getLevel5_c() {
    auto level = new_level("Level 1", "DeathDefinition3");
    level->level =
        "  TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT\n"
        "  x(           l        )x      x\n"
        "  x            l         x      x\n"
        "  x            l         x      x\n"
        " Tx                      x      x\n"
        "     t                          \n"
        " p                               \n"
        "Ts xxx(                /xxxlllxxxe T\n"
        "B  BBB    x       x    BBBBBBBBBBBBB\n"
        "      llllxlllllllxllll\n"
        "      llllxlllllllxllll\n"
        "      llllxlllllllxllll\n"
        "      llllxlllllllxllll\n"
        "      llllxlllllllxllll\n"
        "      BBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "t:text:0:creation_time=3:wait_player=0.1:logger=1:animated=1:text=part_4_level_5_c\n";
    level->cancel_mirror = true;
    level->init();
    return level;
}

// Level 63: a tall climb over a lava floor, from one small ledge to the next,
// left and right by turns; the exit is at the top right.
std::shared_ptr<LevelAbstract> Part4::getLevel6() {
    auto level = new_level("Level 1");
    level->level =
        "\n"
        "TTTTTTTTTTTTTTTTT\n"
        "x\n"
        "x           xxxxxxe T\n"
        "x        t        xxx\n"
        "x                   x\n"
        "x                   x\n"
        "x  xx               x\n"
        "x                   x\n"
        "x                   x\n"
        "x        xx         x\n"
        "x                   x\n"
        "x                   x\n"
        "x              xx   x\n"
        "x                   x\n"
        "x         xx        x\n"
        "x                   x\n"
        "x                   x\n"
        "x    xx             x\n"
        "x                   x\n"
        "x                   x\n"
        "x          xx       x\n"
        "x                   x\n"
        "x              xxx  x\n"
        "x                   x\n"
        "x                   x\n"
        "x        xx         x\n"
        "x                   x\n"
        "x                   x\n"
        "x   xx              x\n"
        "x                   x\n"
        "x         xx        x\n"
        "x                   x\n"
        "x                   x\n"
        "x              xxx  x\n"
        "x     h             x\n"
        "x                   x\n"
        "x        xx         x\n"
        "xp                  x\n"
        "xs xx               x\n"
        "x  xx               x\n"
        "x  xxlllllllllllllllx\n"
        "BBBBBBBBBBBBBBBBBBBBB\n"
        "\n";
    level->specials_types =
        "h:text:0:logger=1:animated=1:text=report_logger_h\n"
        "t:text:0:wait_player=0.2:animated=1:text=part_4_level_6\n";
    level->init();
    return level;
}

// Level 64: two shafts over lava climbed by pushing off their walls, which hold
// strips of lava at different heights: every kick must land on stone. A door
// at the top of the first leads into the second just above its lava floor.
std::shared_ptr<LevelAbstract> Part4::getLevel7() {
    auto level = new_level("Level 1");
    level->level =
        "\n"
        "\n"
        "        TTTTTTT\n"
        "        x\n"
        "        x      e T\n"
        "        x   xxxxx\n"
        "        x   xBBBBB\n"
        "        x   x\n"
        "        x   x\n"
        "        l   x\n"
        "        l   x\n"
        "        l   x\n"
        "        x   x\n"
        "        x   l\n"
        "        x   l\n"
        "        x   l\n"
        "        x   x\n"
        "        l   x\n"
        "        l   x\n"
        "        l   x\n"
        "        x   x\n"
        "        x   l\n"
        "        x   l\n"
        "        x   l\n"
        "        x   x\n"
        "        l   x\n"
        "        l   x\n"
        "        l   x\n"
        "        x   x\n"
        "        x   l\n"
        "        x   l\n"
        "        x   l\n"
        "        x   x\n"
        "        l   x\n"
        "        l   x\n"
        "        l   x\n"
        "        x   x\n"
        "        x   l\n"
        "        x   l\n"
        "        x   l\n"
        "        x   x\n"
        "        l   x\n"
        "        l   x\n"
        "        l   x\n"
        "        x   x\n"
        "        x   l\n"
        "        x   l\n"
        "        x   l\n"
        "        x   x\n"
        "        l   x\n"
        "        l   x\n"
        "        l   x\n"
        "        x   l\n"
        "        x   l\n"
        "        x   l\n"
        "    xxxxx   x\n"
        "    x       x\n"
        "    x       x\n"
        "    x   x   x\n"
        "    x   llllx\n"
        "    x   lBBBB\n"
        "    x   l\n"
        "    x   x\n"
        "    l   x\n"
        "    l   x\n"
        "    l   x\n"
        "    x   x\n"
        "    x   l\n"
        "    x   l\n"
        "    x   l\n"
        "    x   x\n"
        "    l   x\n"
        "    l   x\n"
        "    l   x\n"
        "    x   x\n"
        "    x   l\n"
        "    x   l\n"
        "    x   l\n"
        "    x   x\n"
        "    l   x\n"
        "    l   x\n"
        "    l   x\n"
        "    x   x\n"
        "    x   l\n"
        "    x   l\n"
        "    x   l\n"
        "    x   x\n"
        "    l   x\n"
        "    l   x\n"
        "    l   x\n"
        "    x   x\n"
        "    x   l\n"
        "    x   l\n"
        "    x   l\n"
        "    x   x\n"
        "    l   x\n"
        "    l   x\n"
        "    l   x\n"
        "    x   x\n"
        "    x   x\n"
        "xxxxx   l\n"
        "x   x   l\n"
        "x   x   l\n"
        "x   x   x\n"
        "x   l   x\n"
        "x   l   x\n"
        "x   l   x\n"
        "x   x   x\n"
        "x t x   x\n"
        "x   x   l\n"
        "x       l\n"
        "x       l\n"
        "xp      x\n"
        "xs xx   x\n"
        "x  xx   x\n"
        "x  xxlllx\n"
        "BBBBBBBBB\n"
        "\n";
    level->specials_types = "t:text:0:wait_player=0.2:animated=1:text=part_4_level_7\n";
    level->init();
    return level;
}

// Level 65: lava below and lava hanging above, three cells apart: the jumps
// over the pools must stay low, and the stretches of stone ceiling are the
// only places to push off from above.
std::shared_ptr<LevelAbstract> Part4::getLevel8() {
    auto level = new_level("Level 1", "P4L8");
    level->level =
        "\n"
        "\n"
        "\n"
        "   TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT\n"
        " TTxxxxxxlllllllllxxxxlllllllllllllxxxxlllllllllllllllxxxx\n"
        "\n"
        "\n"
        " p\n"
        "Ts xxxxxlllxxlllllxxllllxxxlllllxxllllllxxxllllxxlllllxxxxe T\n"
        "B  BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB\n"
        "\n";
    level->init();
    return level;
}

// Level 66: a long run of islands one cell wide over lava, three to five cells
// apart and at three heights: a rhythm to keep, not a single long jump.
std::shared_ptr<LevelAbstract> Part4::getLevel9() {
    auto level = new_level("Level 1");
    level->level =
        "\n"
        "\n"
        "\n"
        "\n"
        " TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT"
        "TTTTTTTTTTTTTTTTTT\n"
        "\n"
        "      t\n"
        "                                x                       x                   x   x\n"
        " p           x             x    x    x         x    x   x    x         x    x   x     x   "
        "     x    x       e T\n"
        "Ts xx   x    x   x     x   x    x    x   x     x    x   x    x     x   x    x   x     x   "
        " x   x    x   xxxxBBB\n"
        "B  xx   x    x   x     x   x    x    x   x     x    x   x    x     x   x    x   x     x   "
        " x   x    x   xxxxBBB\n"
        "   "
        "xxlllxllllxlllxlllllxlllxllllxllllxlllxlllllxllllxlllxllllxlllllxlllxllllxlllxlllllxllllxl"
        "llxllllxlllxxxxBBB\n"
        "   "
        "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB"
        "BBBBBBBBBBBBBBBBBBBB\n"
        "\n";
    level->specials_types = "t:text:0:wait_player=0.2:animated=1:text=part_4_level_9\n";
    level->init();
    return level;
}

// Level 67: a false end. The exit at the end of the room is sealed in stone;
// the way on is the hole in the floor before it, a corridor underneath and
// one more lava pit to the real exit (built last, so the play loop reads its
// lamp).
std::shared_ptr<LevelAbstract> Part4::getLevel10() {
    auto level = new_level("Level 1");
    level->level =
        "\n"
        "\n"
        "\n"
        " TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT\n"
        "                                xxxxxxx\n"
        "                             t  x     x\n"
        "                                x     x\n"
        " p                              x E   x\n"
        "Ts xxxxllllxxxxxlllllxxxxxxx  xxxxxxxxx\n"
        "B  xxxxxxxxxxxxxxxxxxxxxxxxx  xxxxxxxx xxx\n"
        "   xxxxxxxxxxxxxxxxxxxxxxxxx  xxxxxxxxxxxx\n"
        "   BBBBBBBBBBBBBBBBBBBBBBBBB\n"
        "\n"
        "\n"
        "                            xxxxlllllllxxxe T\n"
        "                            BBBBBBBBBBBBBBBBB\n"
        "\n";
    level->specials_types =
        "E:exit:0\n"
        "t:text:0:wait_player=0.2:animated=1:text=part_4_level_10\n";
    level->init();
    return level;
}

// Level 68: the hardest jump, and the voice's longest wait turned into play.
// The run-up zigzags up four storeys over lava before the old one: out along
// the bottom over pools and steps, up at its end, back under hanging lava,
// up, out over pillars with multijump zones, up, back along a low corridor of
// small islands, and up a chimney into the last run-up of six leaps, down and
// up, each with a multijump zone at its middle. It ends on the launch
// platform, whose door opens at 30.5 s, after "I am always ready."; about as
// long as the way there. Beyond it one long leap across the hall with a
// single zone midway.
std::shared_ptr<LevelAbstract> Part4::getLevel11() {
    auto level = new_level("Level 1", "P4L11");
    level->level =
        "\n"
        "\n"
        "                                                                           "
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT\n"
        "                                                                           x\n"
        "                                                                           x\n"
        "                                                                           x\n"
        "                                                                           x\n"
        " TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTx\n"
        "                                                                           x              "
        "                      xxe T\n"
        "                                                                       t   d           jj "
        "                      xxBBB\n"
        "                                                                           d           jj "
        "                   xxxxxBBB\n"
        "                                                                           d              "
        "                   xxxxxBBB\n"
        "                                                                jj    xxxxxx              "
        "             xxxx  xxxxxBBB\n"
        "                                                     jj               xxxxxx              "
        "             xxxx  xxxxxBBB\n"
        "                               jj         jj              xxx         xxxxxx              "
        "             xxxx  xxxxxBBB\n"
        "          jj                        xxx                   xxx         xxxxxx              "
        "             xxxx  xxxxxBBB\n"
        "T                   jj              xxx        xxx        xxx         xxPxxx              "
        "             xxxx  xxxxxBBB\n"
        "x  xxxx                  xxx        xxx        xxx        xxx         xxxxxx              "
        "             xxxx  xxxxxBBB\n"
        "x  xxxx        xx        xxx        xxx        xxx        xxx         xxxxxx              "
        "             xxxx  xxxxxBBB\n"
        "x  xxxx        xx        xxx        xxx        xxx        xxx         xxxxxx              "
        "             xxxx  xxxxxBBB\n"
        "x  "
        "xxxxllllllllxxllllllllxxxllllllllxxxllllllllxxxllllllllxxxlllllllllxxxxxxlllllllllllllllll"
        "llllllllllxxxxllxxxxxBBB\n"
        "x  "
        "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxBBBBBBBBBBBBBBBB"
        "BBBBBBBBBBBBBBBBBBBBBBBB\n"
        "x                                                                           x\n"
        "x                                                                           x\n"
        "x                                                                           x\n"
        "xxxxxxlllxlllllxlllxxllllxllllxxlllxlllllxllllxxlllxlllllxxlllxllllxxxxxx  xx\n"
        "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx  xx\n"
        "x                                                                           x\n"
        "x                   jj                         jj                           x\n"
        "x                                                                           x\n"
        "x                                   xx                                      x\n"
        "x                  xx               xx              xx              xx      x\n"
        "x                  xx       xx      xx              xx      xx      xx      x\n"
        "x  xxxllllllxxlllllxxlllllllxxllllllxxlllllxxlllllllxxllllllxxllllllxxlxxxxxx\n"
        "x  xxxxxllxxxxxxxllxxxxxxxllxxxxxxxllxxxxxxxllxxxxxxxllxxxxxxxllxxxxxxxxxxxxx\n"
        "x                                                                           x\n"
        "x                                                                           x\n"
        "x                                                                           x\n"
        "xxxxxxxxxxxxlllxxxxxxlllxxxxxxlllxxxxxxlllxxxxxxlllxxxxxxlllxxxxxxlllxxxx  xx\n"
        "x                                                                           x\n"
        "x                                                                           x\n"
        "x                                                                           x\n"
        "x                          xxx                       xxx                    x\n"
        "xp         xxx             xxx      xxx              xxx     xxx            x\n"
        "Ts xxxlllllxxxllllllxxxllllxxxllllllxxxlllllxxxllllllxxxlllllxxxllllllxxxxxxx\n"
        "B  BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "j:multijump:0\n"
        "d:door:1\n"
        "P:power:1:creation_time=30.5\n"
        "t:text:0:wait_player=0.2:animated=1:text=part_4_level_11\n";
    level->init();
    return level;
}

// Level 69: a calm room with a scoreboard: after the hardest jump, a long
// easy climb up a zigzag shaft, past the scores, and down the other side over
// three shelves (walk each to its end and drop) to the exit's door, which
// opens at 33.5 s, when the announcement says "Carry on."; climb and descent
// take about as long as the announcement, so there is little to wait.
std::shared_ptr<LevelAbstract> Part4::getLevel12() {
    auto level = new_level("Level 0", "P4L12");
    level->level =
        "\n"
        "\n"
        " TTTTTTTTTTTTTTTTTTTTTTTTTTT\n"
        "                           x\n"
        "             a             x\n"
        " xxxx    x                 x\n"
        "         x   b             x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "     xxxxx                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        " xxxx    x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "     xxxxx                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        " xxxx    x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "     xxxxx                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        " xxxx    x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "     xxxxx                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        " xxxx    xxxxxxxxxxxxx     x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "     xxxxx                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        " xxxx    x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "     xxxxx                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        " xxxx    x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "     xxxxx                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        " xxxx    x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "     xxxxx                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        " xxxx    x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "     xxxxx     xxxxxxxxxxxxx\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        " xxxx    x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "     xxxxx                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        " xxxx    x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "     xxxxx                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        " xxxx    x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "     xxxxx                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        " xxxx    x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "     xxxxx                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        " xxxx    xxxxxxxxxxxxx     x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "     xxxxx                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        " xxxx    x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "     xxxxx                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        " xxxx    x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "     xxxxx                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        " xxxx    x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "         x                 x\n"
        "     xxxxx                 x\n"
        "         x                 x\n"
        "         x          S      x\n"
        "         x                 d\n"
        " p       x                 de T\n"
        "Ts xxxxxxxxxxxxxxxxxxxxxxxxxBBB\n"
        "B  BBBBBBBBBBBBBBBBBBBBBBBBBBBB\n"
        "                        P\n"
        "\n";
    level->specials_types =
        "d:door:1\n"
        "P:power:1:creation_time=33.5\n"
        "S:text:0:animated=1:text=part_4_title_last_level\n"
        "a:text:0:wait_player=0.3:animated=1:text=part_4_level_12_a\n"
        "b:text:0:wait_player=1:animated=1:text=part_4_level_12_b\n";
    level->init();
    return level;
}

// Level 70: a quiet corridor down to the next wing, two steps and no lava;
// its walls close the jump tests.
std::shared_ptr<LevelAbstract> Part4::getLevel13() {
    auto level = new_level("Level 0");
    level->level =
        "\n"
        "\n"
        "\n"
        " TTTTTTTTTTTT\n"
        "             TTTTTTTTTT\n"
        "        a              TTTTTTTTTTT\n"
        " p               h\n"
        "Ts xxxxxxxxxx               b\n"
        "B  BBBBBBBBBBxxxxxxxxxx\n"
        "             BBBBBBBBBBxxxxxxxxxxxxe T\n"
        "                       BBBBBBBBBBBBBBB\n"
        "\n"
        "\n"
        "\n";
    level->specials_types =
        "a:text:0:wait_player=0.2:animated=1:text=part_4_level_13_a\n"
        "h:text:0:logger=1:animated=1:text=report_logger_i\n"
        "b:text:0:wait_player=0.2:animated=1:text=part_4_level_13_b\n";
    level->init();
    return level;
}

}  // namespace nal
