// Chapter 1: buttons, doors and indicators.
#include "levels/chapters.h"

namespace nal {

LevelList Part1::getLevels() {
    return {
        getLevel0(),  getLevel1(),  getLevel2(),  getLevel3(), getLevel4(),
        getLevel5(),  getLevel6(),  getLevel7(),  getLevel8(), getLevel9(),
        getLevel10(), getLevel11(), getLevel12(),
    };
}

// Level 14: the first button and door. The button lies on the way, the door
// right after it stays open for a few seconds.
std::shared_ptr<LevelAbstract> Part1::getLevel0() {
    auto level = new_level("Level 1", "", "Valse");
    level->level =
        " TTTTTTTTTTTTTTTTTTTTTTTT\n"
        "\n"
        "  t\n"
        "                xxIxxxxx\n"
        " p                d\n"
        "                  d\n"
        "Ts xxxx0xxxxxxxxxxxxxxe T\n"
        "B  BBBBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "0:button:0:delay_after=4\n"
        "d:door:0\n"
        "I:indicator:0\n"
        "t:text:0:animated=1:text=part_1_title\n";
    level->init();
    return level;
}

// Level 15: the button is up on a shelf at the top of a zigzag shaft, out of
// reach of a straight line, and charges in 3.3 s while VURORA explains cause
// and effect; the door is down by the floor on the other side of the shaft's
// wall, and stays open long enough to fall back to it.
std::shared_ptr<LevelAbstract> Part1::getLevel1() {
    auto level = new_level("Level 1", "P1L0");
    level->level =
        " TTTTTTTTTTTTTTTTTTTTT\n"
        "\n"
        "\n"
        " x0xx    x\n"
        "         x\n"
        "         x\n"
        "         x\n"
        "         x\n"
        "         x\n"
        " xxxx    x\n"
        "         x\n"
        "         x\n"
        "         x\n"
        "         x\n"
        "     xxxxx\n"
        "         x\n"
        "         x\n"
        "         x\n"
        "         x\n"
        " xxxx    x\n"
        "         x\n"
        "         x\n"
        "         x\n"
        "         x\n"
        "     xxxxx\n"
        "         x\n"
        "         x\n"
        "         x\n"
        "         x\n"
        " xxxx    x\n"
        "         x\n"
        "         x\n"
        "         x\n"
        "         x\n"
        "     xxxxx\n"
        "         x\n"
        "         x\n"
        "         x\n"
        "         x\n"
        " xxxx    x\n"
        "         x\n"
        "         x\n"
        "         x\n"
        "         x\n"
        "     xxxxx\n"
        "         x    xIxxxxx\n"
        "         x     d\n"
        "         x     d\n"
        " p       x     d     T\n"
        "Ts xxxxxxxxxxxxxxxe xx\n"
        "B  BBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "0:button:0:delay_before=3.3:delay_after=12\n"
        "d:door:0\n"
        "I:indicator:0\n";
    level->init();
    return level;
}

// Level 16: five independent circuits, each a button, a door and an indicator;
// here "R" is an indicator, not the extended wall.
std::shared_ptr<LevelAbstract> Part1::getLevel2() {
    auto level = new_level("Level 1");
    level->level =
        "    TTTTTTTTTTTTTT\n"
        " TTTxAxxRxxCxxDxxF\n"
        "     a  b  c  d  f\n"
        " p   a  b  c  d  f\n"
        "Ts x0Ax1Rx2Cx3Dx4Fe T\n"
        "B  BBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "0:button:0:delay_before=0.1:delay_after=1\n"
        "1:button:1:delay_before=0.1:delay_after=1\n"
        "2:button:2:delay_before=0.1:delay_after=1\n"
        "3:button:3:delay_before=0.1:delay_after=1\n"
        "4:button:4:delay_before=0.1:delay_after=1\n"
        "a:door:0\n"
        "b:door:1\n"
        "c:door:2\n"
        "d:door:3\n"
        "f:door:4\n"
        "A:indicator:0\n"
        "R:indicator:1\n"
        "C:indicator:2\n"
        "D:indicator:3\n"
        "F:indicator:4\n";
    level->init();
    return level;
}

// Level 17: a button that works only while something sits on it: the cube
// pushed onto it holds the door open.
std::shared_ptr<LevelAbstract> Part1::getLevel3() {
    auto level = new_level("Level 2", "P1L3");
    level->level =
        " TTTTTTTTTTTTTTTTTTTTTT\n"
        "\n"
        "\n"
        "             xIxxxxxxx\n"
        "              d\n"
        " p  +         d\n"
        "Ts xxx0xxxxxxxxxxxxe T\n"
        "B  BBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "0:button:0:delay_after=0\n"
        "d:door:0\n"
        "I:indicator:0\n";
    level->init();
    return level;
}

// Level 18: two doors in series on two buttons; the second button is behind
// the first door. A log is painted on the wall between the doors.
std::shared_ptr<LevelAbstract> Part1::getLevel4() {
    auto level = new_level("Level 1");
    level->level =
        " TTTTTTTTTTTTTTTTTTTTTTTTTTTT\n"
        "         xxxxxxxxxxxxxxxxxxx\n"
        "         xxxxxtxxxxxxxxxxxxx\n"
        "         xAxxxxxxxxJxxxxxxxx\n"
        "          a        b\n"
        " p        a        b\n"
        "Ts xxx0xxxxxxxx1xxxxxxxxxe T\n"
        "B  BBBBBBBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "0:button:1:delay_before=0.5:delay_after=3\n"
        "1:button:2:delay_before=0.5:delay_after=3\n"
        "a:door:1\n"
        "b:door:2\n"
        "A:indicator:1\n"
        "J:indicator:2\n"
        "t:wall:0\n"
        "t:text:0:logger=1:animated=1:text=report_logger_a\n";
    level->init();
    return level;
}

// Level 19: the button is in the ceiling (turned over), at the top of a notch
// above a low corridor: only a jump under the notch reaches it. The notch is
// three cells above the floor, so the button stays clear of the HUD at the
// top of the screen; the door, 3 s away, shares the screen with it.
std::shared_ptr<LevelAbstract> Part1::getLevel5() {
    auto level = new_level("Level 1");
    level->level =
        " TTTTTTTTTTTTTTTTTTTTTT\n"
        " xxxxxxxxxxxxxxxxxxxxx\n"
        " xxxxxxxxxxxxxxxxxxxxx\n"
        " xxxxxxxx0xxxxxxxxxxxx\n"
        " xxxxxxx   xxxxxxxIxxx\n"
        "                  d\n"
        " p                d   T\n"
        "Ts xxxxxxxxxxxxxxxxxe x\n"
        "B  BBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "0:button:0:delay_after=3:rotation=2\n"
        "d:door:0\n"
        "I:indicator:0\n";
    level->init();
    return level;
}

// Level 20: the cube is shut in a closet hanging from the ceiling: a button
// held for 1.5 s opens the closet's floor, the cube drops into the pit below,
// whose floor is two hold-down buttons wired to the exit door at the far end.
// The closet's lamp is on its side wall, facing the player, below the top of
// the screen.
std::shared_ptr<LevelAbstract> Part1::getLevel6() {
    auto level = new_level("Level 2");
    level->level =
        "TTTTTTTTTTTTTTTTTTTTTTTT\n"
        "x                 xxx  x\n"
        "x             t   I+x  x\n"
        "xxxxJx            xax  x\n"
        "x   d                  x\n"
        "x   d       p          x\n"
        "xe xxxxxxxxxs x1xx  xxxx\n"
        "BBBBBBBBBBBB  BBBB22BBBB\n"
        "                  BB\n";
    level->specials_types =
        "1:button:1:delay_before=1.5:delay_after=2\n"
        "2:button:2:delay_after=0\n"
        "a:door:1\n"
        "d:door:2\n"
        "I:indicator:1\n"
        "J:indicator:2\n"
        "t:text:0:logger=1:animated=1:text=report_logger_b\n";
    level->init();
    return level;
}

// Level 21: a timed door. The button is at the foot of a climb; the door is at
// the end of a short low corridor above, and closes 3.5 s after a 2.5 s press.
// Button and door are 8 cells apart across and 7 up, so both are on screen
// from the climb.
std::shared_ptr<LevelAbstract> Part1::getLevel7() {
    auto level = new_level("Level 6", "P1L9");
    level->level =
        " TTTTTTTTTTTTTTTTTTTT\n"
        "          xxxxxxxxxx\n"
        "          xxxxxxxxxx\n"
        "          xxxxxIxxxx\n"
        "               d    T\n"
        "               d    x\n"
        "          xxxxxxxe x\n"
        "          xxxxxxxxxx\n"
        "          xxxxxxxxxx\n"
        "          xxxxxxxxxx\n"
        "          xxxxxxxxxx\n"
        " p        xxxxxxxxxx\n"
        "Ts xxxx0xxxxxxxxxxxxx\n"
        "B  BBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "0:button:0:delay_before=2.5:delay_after=3.5\n"
        "d:door:0\n"
        "I:indicator:0\n";
    level->init();
    return level;
}

// Level 22: a timed double door at the top of a shaft: press, then wall-jump
// up before it closes.
std::shared_ptr<LevelAbstract> Part1::getLevel8() {
    auto level = new_level("Level 3");
    level->level =
        "   TTTTTTTTTTTTT\n"
        "   x\n"
        "   x    D\n"
        "   x   xIxxe T\n"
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
        "   x   x\n"
        "   x   x\n"
        "   x   x\n"
        "   x   x\n"
        "TTTT   x\n"
        "       x\n"
        " p     x\n"
        "Ts xx0xx\n"
        "B  BBBBB\n";
    level->specials_types =
        "0:button:0:delay_after=6\n"
        "D:doubledoor:0\n"
        "I:indicator:0\n";
    level->init();
    return level;
}

// Level 23: two buttons on one circuit. The easy one is by the start, too far
// from the door for its short delay; the useful one is on a shelf above it.
std::shared_ptr<LevelAbstract> Part1::getLevel9() {
    auto level = new_level("Level 3", "P1L6");
    level->level =
        " TTTTTTTTTTTTTTTTTTTTTTT\n"
        "\n"
        "\n"
        "\n"
        "          xx\n"
        "          xx\n"
        "          xx\n"
        "          xx\n"
        "          xxxxxx1x\n"
        "          xx\n"
        "          xx\n"
        "          xx\n"
        "          xx\n"
        "          xx       xIxx\n"
        "          xx        d\n"
        " p        xx        d\n"
        "Ts xx0xxxxxxxxxxxxxxxe T\n"
        "B  BBBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "0:button:0:delay_after=2\n"
        "1:button:0:delay_after=3.5\n"
        "d:door:0\n"
        "I:indicator:0\n";
    level->init();
    return level;
}

// Level 24: three buttons, three doors, wired out of order; only the lamps'
// colours tell which opens which. The two floor buttons on the way open the
// empty closets; the one that opens the middle door, to the exit, lies on top
// of the shelf at its far end, so a straight run finds that door shut: up the
// step by the doors, back along the shelf, and down again within 3 s.
std::shared_ptr<LevelAbstract> Part1::getLevel10() {
    auto level = new_level("Level 3");
    level->level =
        " TTTTTTTTTTTTTTTTTTTTT\n"
        "              xxxxxxxx\n"
        "              a      x\n"
        "              a      x\n"
        "              xxxxxxxx\n"
        " x3KxCxxxAx   b      x\n"
        "              b      x\n"
        "            xxxxxe xxx\n"
        "              c      x\n"
        " p            c      x\n"
        "Ts xx2xxx1xxxxxxxxxxxx\n"
        "B  BBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "1:button:1:delay_after=3\n"
        "2:button:2:delay_after=3\n"
        "3:button:3:delay_after=3\n"
        "a:door:1\n"
        "b:door:3\n"
        "c:door:2\n"
        "A:indicator:1\n"
        "C:indicator:2\n"
        "K:indicator:3\n";
    level->init();
    return level;
}

// Level 25: a chain. A tower of five floors; on each, the button at the far
// end opens the hatch at the near end to the floor above, up to the exit.
std::shared_ptr<LevelAbstract> Part1::getLevel11() {
    auto level = new_level("Level 6", "P1L11");
    level->level =
        "TTTTTTTTTTTTTTTTTT\n"
        "xxxxxxxxxxxxxxxxxx\n"
        "x                x\n"
        "x                x\n"
        "x                x\n"
        "xxddxxxxxxxxxe xxx\n"
        "x                x\n"
        "x                x\n"
        "x                x\n"
        "xxccxxxxxxxxxxx4xx\n"
        "x                x\n"
        "x                x\n"
        "x                x\n"
        "xxbbxxxxxxxxxxx3xx\n"
        "x                x\n"
        "x                x\n"
        "x                x\n"
        "xxaaxxxxxxxxxxx2xx\n"
        "x                x\n"
        "x                x\n"
        "xp               x\n"
        "Ts xxxxxxxxxxxx1xx\n"
        "B  BBBBBBBBBBBBBBB\n";
    level->specials_types =
        "1:button:1:delay_before=1.5:delay_after=100000\n"
        "a:door:1\n"
        "2:button:2:delay_before=1.5:delay_after=100000\n"
        "b:door:2\n"
        "3:button:3:delay_before=1.5:delay_after=100000\n"
        "c:door:3\n"
        "4:button:4:delay_before=1.5:delay_after=100000\n"
        "d:door:4\n";
    level->init();
    return level;
}

// Level 26: the end of causality. A button by the start opens the first door
// for 1.2 s; beyond it the incinerator's pit, sealed by its hatch while VURORA
// names it (3.5 to 4.5 s), and a ceiling button over the hatch, built with it,
// that opens for 6 s both the door to a shaft and the double door at its top.
std::shared_ptr<LevelAbstract> Part1::getLevel12() {
    auto level = new_level("Level 6", "P1L12");
    level->level =
        " TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT\n"
        " xxxxxxxxxxxxxxxxxxxxxxxxxx\n"
        " xxxxxxxxxxxxxxxxxxxxxxxxxx    E   T\n"
        " xxxxxxxxxxxxxxxxxxxxxxxxxx   xKxe x\n"
        " xxxxxxxxxxxxxxxxxxxxxxxxxx   x\n"
        " xxxxxxxxxxxxxxxxxxxxxxxxxx   x\n"
        " xxxxxxxxxxxxxxxxxxxxxxxxxx   x\n"
        " xxxxxxxxxxxxxxxxxxxxxxxxxx   x\n"
        " xxxxxxxxxxxxxxxxxxxxxxxxxx   x\n"
        " xxxxxxxxxxxxxxxxxxxxxxxxxx   x\n"
        " xxxxxxxxxxxxxxxxxxxxxxxxxx   x\n"
        " xxxxxxxxxxxxxxxxxxxxxxxxxx   x\n"
        " xxxxxxxxxxxxxxxxxxxxxxxxxx   x\n"
        " xxxxxxxxxxxxxxxxxxxxxxxxxx   x\n"
        " xxxxxxxxxxxxxxxxxxxxxxxxxx   x\n"
        " xxxxxxxxxxxxxxxxxxxxxxxxxx   x\n"
        " xxxxxxxxxxxxxxxxxxxxxxxxxx   x\n"
        " xxxxxxxxxxxxxxxxxxxxxxxxxx   x\n"
        " xxxxxxxxxxxxxxxxxxxxxxxxxx   x\n"
        " xxxxxxxxxxxxxxxxxxxxxxxxxx   x\n"
        " xxxxxxxxxxxxxxxxxxxxxxxxxx   x\n"
        " xxxxxxxxxxxxxxxxxxxxxxxxxx   x\n"
        " xxxxxxxxxxxxxxxxxxxxxxxxxx   x\n"
        "           xxxxxxxxxxxxxxxx   x\n"
        "           xxxxxxx2xxxxxxxx   x\n"
        "           x              x   x\n"
        "           J              I   x\n"
        "           D              d   x\n"
        " p         D              d   x\n"
        "Ts x1xxxxxxxxhhhhHhhhhhxxxxxxxx\n"
        "B  xxxxxxxxxx          xxxxxxxx\n"
        "   xxxxxxxxxx          xxxxxxxx\n"
        "   xxxxxxxxxx          xxxxxxxx\n"
        "   xxxxxxxxxx          xxxxxxxx\n"
        "   xxxxxxxxxx          xxxxxxxx\n"
        "   xxxxxxxxxx          xxxxxxxx\n"
        "   xxxxxxxxxxxxxxxxxxxxxxxxxxxx\n"
        "   BBBBBBBBBBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "1:button:1:delay_after=1.2\n"
        "2:button:2:creation_time=3.5:delay_after=6:rotation=2\n"
        "D:door:1\n"
        "d:door:2\n"
        "E:doubledoor:2\n"
        "J:indicator:1\n"
        "I:indicator:2\n"
        "K:indicator:2\n"
        "h:door:9:creation_time=3.5:creation_randomized=1\n"
        "H:door:9:creation_time=4.5\n"
        "H:text:0:text=incinerator\n";
    level->init();
    return level;
}

}  // namespace nal
