// Chapter 5: reflexion; its last room floods with lava.
#include "levels/chapters.h"

namespace nal {

LevelList Part5::getLevels() {
    return {
        getLevel0(), getLevel1(), getLevel2(), getLevel3(), getLevel4(),  getLevel5(),
        getLevel6(), getLevel7(), getLevel8(), getLevel9(), getLevel10(),
    };
}

// Level 71: a gentle climb through what came before, folded in four floors
// so that a quick player is still climbing when the clock (14.2 s, after
// "That was not a sad remark.") opens the field door: over a lava pool into
// a flooded hall, down under a wall and up a well of water, left through a
// flooded tunnel, up to a floor whose far end holds the button, back to the
// door of the upward field, and along the top over two pools to the exit.
std::shared_ptr<LevelAbstract> Part5::getLevel0() {
    auto level = new_level("Level 1", "P5L0", "Reflexion");
    level->level =
        "TTTTTTTTTTTTTTTTTTT  x\n"
        "x   gg               x\n"
        "x   gg     f       e x\n"
        "x   gg          xxxxxx\n"
        "xxxxggxxxllxxllxxxxxxx\n"
        "xPQADDxxxxxxxxxxxxxxxx\n"
        "x                c   x\n"
        "x                    x\n"
        "x        xx    xx    x\n"
        "x  xxxxxxxxxllxxxxxbxx\n"
        "x    xxxxxxxxxxxxxxxxx\n"
        "x    wwwwxwwwwwxwwwwwx\n"
        "x    wwwwwwwxwwwwwwwwx\n"
        "xxxxxxxxxxxxxxxxxwwwwx\n"
        "x        wwwwwwwxwwwwx\n"
        "x        wwwwwwwxwwwwx\n"
        "x     a  wwwwwwwxwwwwx\n"
        "x        wwwwwwwwwwwwx\n"
        "x        wwwwwwwwwwwwx\n"
        "xp       wwwwwwwwwwwwx\n"
        "xs xxxllxxxxxxxxxxxxxx\n"
        "BBBBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "w:water:0\n"
        "b:button:0:delay_before=0.2:delay_after=100000\n"
        "D:door:3\n"
        "A:and:0,2,3\n"
        "g:antigravity:1:rotation=2\n"
        "P:power:1\n"
        "Q:power:2:creation_time=14.2\n"
        "a:text:0:wait_player=0.2:animated=1:text=part_5_level_0_a\n"
        "c:text:0:wait_player=0.2:animated=1:text=part_5_level_0_b\n"
        "f:text:0:wait_player=0.2:animated=1:text=part_5_level_0_c\n";
    level->init();
    return level;
}

// Level 72: a safe, flat room to sit in, then three buttons in a row, each held
// longer than the one before (5, 6 and 7 s) to open the door to the next
// chamber, which stays open 3 s after the button is left.
std::shared_ptr<LevelAbstract> Part5::getLevel1() {
    auto level = new_level("Level 1", "P5L1");
    level->level =
        "\n"
        "\n"
        "\n"
        " TTTTTTTTTTTTTTTTTTTTTTTTTTTTTT\n"
        "   xxaxxxxIxxxxbxxxxJxxxxcxxxxK\n"
        "          d         f         h  x\n"
        " p        d         f         he T\n"
        "Ts xxxx1xxxxxxxx2xxxxxxxxx3xxxxxxx\n"
        "B  BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB\n"
        "\n"
        "\n";
    level->specials_types =
        "1:button:0:delay_before=5:delay_after=3\n"
        "2:button:1:delay_before=6:delay_after=3\n"
        "3:button:2:delay_before=7:delay_after=3\n"
        "d:door:0\n"
        "f:door:1\n"
        "h:door:2\n"
        "I:indicator:0\n"
        "J:indicator:1\n"
        "K:indicator:2\n"
        "a:wall:0\n"
        "b:wall:0\n"
        "c:wall:0\n"
        "a:text:0:wait_player=0.2:animated=1:text=part_5_level_1_a\n"
        "b:text:0:wait_player=0.2:animated=1:text=part_5_level_1_b\n"
        "c:text:0:wait_player=0.2:animated=1:text=part_5_level_1_c\n";
    level->init();
    return level;
}

// Level 73: a long, slow climb up a shaft of five storeys, each crossed end
// to end: four folded floors (the lower two flooded) with the button at the
// far end of the top one; an upward field that the button at the far end of
// its floor switches on, to fall up an upside-down fold; a flooded serpentine
// of seven channels; four floors with lava pits and the button at the far end
// of the top one; three floors, each hatch opened by the button at its far
// end. The storeys' hatches also wait for a clock (17.8, 28.8, 58.7, 68.9 and
// 82 s, through AND gates) that a quick climber reaches as it comes on, so the
// voice is heard to its end. A note waits by each hatch.
std::shared_ptr<LevelAbstract> Part5::getLevel2() {
    auto level = new_level("Level 1", "P5L2");
    level->level =
        "\n"
        "TTTTTTTTTTTTTTTTTTTTTT\n"
        "x   h      e         x\n"
        "xHHxxxxxxxxxxxxxxxxxxx\n"
        "x    f               x\n"
        "Y                   5x\n"
        "xJJxxxxxxxxxxxxxxxxxxx\n"
        "x                    x\n"
        "x                   jx\n"
        "xKKxxxxxxxxxxxxxxxxxxx\n"
        "x                    x\n"
        "x                   ix\n"
        "xGGxxxxxxxxxxxxxxxxxxx\n"
        "x   d                x\n"
        "x                   4V\n"
        "x   xxxllxxxxllxxxxxxx\n"
        "x                    x\n"
        "x                    x\n"
        "xxxxxxllxxxxllxxxx   x\n"
        "x                    x\n"
        "x                    x\n"
        "x   xxxxllxxxxllxxxxxx\n"
        "x                    x\n"
        "x                    x\n"
        "xxxxxxxxxxxxxxxxxxxFFx\n"
        "x              c     x\n"
        "x                    x\n"
        "xwwwwwwwwwwwwwwxxxxxxx\n"
        "xwwxxxxxxxxxxxxxxxxxxP\n"
        "xwwwwwwwwwwwwwwwwwwwwx\n"
        "xxxxxxxxxxxxxxxxxxxwwx\n"
        "xwwwwwwwwwwwwwwwwwwwwx\n"
        "xwwxxxxxxxxxxxxxxxxxxx\n"
        "xwwwwwwwwwwwwwwwwwwwwx\n"
        "xxxxxxxxxxxxxxxxxxxwwx\n"
        "xwwwwwwwwwwwwwwwwwwwwx\n"
        "xwwxxxxxxxxxxxxxxxxxxx\n"
        "xwwwwwwwwwwwwwwwwwwwwx\n"
        "xxxxxxxxxxxxxxxxxxxwwx\n"
        "xwwwwwwwwwwwwwwwwwwwwx\n"
        "xEExxxxxxxxxxxxxxxxxxx\n"
        "xggggkgggggggggggggggx\n"
        "Uggggggggggggggggggggx\n"
        "xxxxxxxxxxxxxxxxxggggx\n"
        "xggggggggggggggggggggx\n"
        "xggggggggggggggggggggx\n"
        "xggggxxxxxxxxxxxxxxxxx\n"
        "xggggggggggggggggggggx\n"
        "xggggggggggggggggggggx\n"
        "xxxxxxxxxxxxxxxxxggggx\n"
        "x                    x\n"
        "x9                   x\n"
        "xxxxxxxxxxxxxxxxxxxDDx\n"
        "x              a     x\n"
        "x0                   x\n"
        "xxxxxxxxxxxxxxxxxx   Q\n"
        "x                    x\n"
        "x                    x\n"
        "x   xxxxxxxxxxxxxxxxxx\n"
        "xwwwwwwwwwwwwwwwwwwwwx\n"
        "xwwwwwwwwwwwwwwwwwwwwx\n"
        "xxxxxxxxxxxxxxxxxxwwwx\n"
        "xwwwwwwwwwwwwwwwwwwwwx\n"
        "xpwwwwwwwwwwwwwwwwwwwx\n"
        "xs xxxxxxxxxxxxxxxxxxx\n"
        "BBBBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "0:button:5:delay_before=0.2:delay_after=100000\n"
        "Q:wall:0\n"
        "Q:power:10:creation_time=17.8\n"
        "Q:and:5,10,0\n"
        "D:door:0\n"
        "a:text:0:wait_player=0.3:animated=1:text=part_5_level_2_a\n"
        "9:button:6:delay_before=0.2:delay_after=100000\n"
        "g:antigravity:6:rotation=2\n"
        "k:antigravity:6:rotation=2\n"
        "k:text:0:wait_player=0.3:animated=1:text=part_5_level_2_b\n"
        "U:wall:0\n"
        "U:power:11:creation_time=28.8\n"
        "U:and:6,11,1\n"
        "E:door:1\n"
        "P:wall:0\n"
        "P:power:2:creation_time=58.7\n"
        "F:door:2\n"
        "c:text:0:wait_player=0.3:animated=1:text=part_5_level_2_c\n"
        "4:button:7:delay_before=0.2:delay_after=100000\n"
        "V:wall:0\n"
        "V:power:13:creation_time=68.9\n"
        "V:and:7,13,3\n"
        "G:door:3\n"
        "d:text:0:wait_player=0.3:animated=1:text=part_5_level_2_d\n"
        "i:button:15:delay_before=0.2:delay_after=100000\n"
        "K:door:15\n"
        "j:button:16:delay_before=0.2:delay_after=100000\n"
        "J:door:16\n"
        "5:button:8:delay_before=0.2:delay_after=100000\n"
        "Y:wall:0\n"
        "Y:power:14:creation_time=82\n"
        "Y:and:8,14,4\n"
        "H:door:4\n"
        "f:text:0:wait_player=0.3:animated=1:text=part_5_level_2_e\n"
        "h:text:0:wait_player=0.3:animated=1:text=part_5_level_2_h\n";
    level->init();
    return level;
}

// Level 74: a symmetric room: the start on an island in the middle of a lava
// floor, a button at the foot of each half beyond a pool, the same ledge up
// each half to a bridge and the exit in the middle at the top, its doors open
// once both buttons have been pressed. The notes stand in pairs, one in each
// half: two by the start, typed out while the player sets off, and one by
// each button, where the player turns back along them.
std::shared_ptr<LevelAbstract> Part5::getLevel3() {
    auto level = new_level("Level 1");
    level->level =
        "\n"
        "\n"
        "TTTTTTTTT  TTTTTTTTT\n"
        "x       k  k       x\n"
        "x       ke k       x\n"
        "x    xxxxxxxxxx    x\n"
        "A                  x\n"
        "x xx            xx x\n"
        "x       d          x\n"
        "x          c       x\n"
        "x    a   p    b    x\n"
        "xxxx1lllxsxxlll2xxxx\n"
        "BBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "1:button:0:delay_before=0.2:delay_after=100000\n"
        "2:button:1:delay_before=0.2:delay_after=100000\n"
        "A:wall:0\n"
        "A:and:0,1,2\n"
        "k:door:2\n"
        "a:text:0:wait_player=0.2:animated=1:text=part_5_level_3_a\n"
        "b:text:0:wait_player=0.2:animated=1:text=part_5_level_3_b\n"
        "c:text:0:wait_player=0.2:animated=1:text=part_5_level_3_c\n"
        "d:text:0:wait_player=0.2:animated=1:text=part_5_level_3_d\n";
    level->init();
    return level;
}

// Level 75: a mirror room: ledges up the left half, a field at the top that
// pulls toward the other half, and the same ledges down the right half to the
// exit, which stands where the start stands in the mirror.
std::shared_ptr<LevelAbstract> Part5::getLevel4() {
    auto level = new_level("Level 1", "P5L4");
    level->level =
        "\n"
        "\n"
        "TTTTTTTTTTTTTTTTTTTTTTTTTT\n"
        "x                        x\n"
        "x    a              b    x\n"
        "x         gggggg         x\n"
        "x         gggggg         x\n"
        "x xxxxxxxxggggggxxxxxxxx x\n"
        "x           xx           x\n"
        "P           xx           x\n"
        "x    xxx    xx    xxx    x\n"
        "x           xx           x\n"
        "x           xx           x\n"
        "x  xx       xx       xx  x\n"
        "x           xx           x\n"
        "x           xx           x\n"
        "x   xxx     xx     xxx   x\n"
        "x           xx           x\n"
        "xp          xx           T\n"
        "xs xxxxllllllllllllxxxxe\n"
        "BBBBBBBBBBBBBBBBBBBBBBBBBB\n"
        "\n";
    level->specials_types =
        "g:antigravity:0:rotation=3\n"
        "P:wall:0\n"
        "P:power:0\n"
        "a:text:0:wait_player=0.2:animated=1:text=part_5_level_4\n"
        "b:text:0:wait_player=0.2:animated=1:text=part_5_level_4_b\n";
    level->init();
    return level;
}

// Level 76: an easy room: a long, quiet corridor with two low steps, and a
// question and its answer far enough apart to be read one after the other.
std::shared_ptr<LevelAbstract> Part5::getLevel5() {
    auto level = new_level("Level 1", "P5L5");
    level->level =
        "\n"
        "\n"
        "\n"
        "\n"
        " TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT\n"
        "\n"
        "            a                 b\n"
        " p             x    xxxx         xxxx        e T\n"
        "Ts xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n"
        "B  BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB\n"
        "\n"
        "\n";
    level->specials_types =
        "a:text:0:wait_player=0.2:animated=1:text=part_5_level_5\n"
        "b:text:0:wait_player=0.2:animated=1:text=part_5_level_5_b\n";
    level->init();
    return level;
}

// Level 77: a loop, round the room and back over the start: jump, land, jump
// along the lower floor, past a lava pit, up the far wall and back along the
// upper floor over two more pools to the exit above the start lift; one word
// of the poem at each stop, in path order.
std::shared_ptr<LevelAbstract> Part5::getLevel6() {
    auto level = new_level("Level 1");
    level->level =
        "\n"
        "\n"
        "\n"
        "T  TTTTTTTTTTTTTTTTTTTTTTTTTTTTx\n"
        "x                              x\n"
        "x                              x\n"
        "x                              x\n"
        "x    h                         x\n"
        "x           i       g       f  x\n"
        "xe                             x\n"
        "xxxxxxxlllxxxxxlllxxxxxxxxx    x\n"
        "xxxxxxxxxxxxxxxxxxxxxxx        x\n"
        "x                          xx  x\n"
        "x   a     b   c      d         x\n"
        "xp                             x\n"
        "xs xxxllxxxxllxxxxlllllllxxxxxxx\n"
        "B  BBBBBBBBBBBBBBBBBBBBBBBBBBBBx\n"
        "\n"
        "\n";
    level->specials_types =
        "a:text:0:wait_player=0.1:animated=1:text=part_5_level_6_a\n"
        "b:text:0:wait_player=0.1:animated=1:text=part_5_level_6_b\n"
        "c:text:0:wait_player=0.1:animated=1:text=part_5_level_6_c\n"
        "d:text:0:wait_player=0.1:animated=1:text=part_5_level_6_d\n"
        "f:text:0:wait_player=0.1:animated=1:text=part_5_level_6_e\n"
        "g:text:0:wait_player=0.1:animated=1:text=part_5_level_6_f\n"
        "i:text:0:wait_player=0.1:animated=1:text=part_5_level_6_g\n"
        "h:text:0:wait_player=0.1:animated=1:text=part_5_level_6_h\n";
    level->init();
    return level;
}

// Level 78: a tall room; the exit is at the very top behind a door that stays
// open only while the button at the bottom is held down, so the cube must be
// pushed onto it before the climb. The climb is four floors folded back on
// each other, three rows apart, so the floor below stays in view; the long
// note stands by the button, where the player turns back to the climb, and
// is typed out (2 s) while the player pushes, returns and starts up.
std::shared_ptr<LevelAbstract> Part5::getLevel7() {
    auto level = new_level("Level 1");
    level->level =
        "\n"
        "\n"
        "xTTTTTTTTTTTTx\n"
        "x e d  m     x\n"
        "x   d        x\n"
        "xxxxxxxxxx   x\n"
        "x            x\n"
        "x            x\n"
        "x   xxxxxxxxxx\n"
        "x            x\n"
        "x            x\n"
        "xxxxxxxxxx   x\n"
        "x            x\n"
        "x            x\n"
        "x   xxxxxxxxxx\n"
        "x            x\n"
        "x  a         x\n"
        "xp    k  + x x\n"
        "xs xxxxxxxbxxx\n"
        "BBBBBBBBBBBBBB\n";
    level->specials_types =
        "b:button:0:delay_before=0.3:delay_after=0.3\n"
        "d:door:0\n"
        "a:text:0:wait_player=0.2:animated=1:text=part_5_level_7_a\n"
        "k:text:0:wait_player=0.2:animated=1:text=part_5_level_7_b\n"
        "m:text:0:wait_player=0.2:animated=1:text=part_5_level_7_c\n";
    level->init();
    return level;
}

// Level 79: a room of doors on clocks: three doors, each open while its power
// source is in its on phase (1.5, 1 and 0.7 s on, as long off), with small
// pools between them to wait beside.
std::shared_ptr<LevelAbstract> Part5::getLevel8() {
    auto level = new_level("Level 1");
    level->level =
        "\n"
        "\n"
        "\n"
        " TTTTTTTTTTTTTTTTTTTTTTTTTTTTTT\n"
        "   xxaxPxIxxxxxQxJxxxbxRxKxxxxx\n"
        "         d       f       h       x\n"
        " p       d       f       h     e T\n"
        "Ts xxxxxxxxxxllxxxxxxllxxxxxxxxxxx\n"
        "B  BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB\n"
        "\n"
        "\n";
    level->specials_types =
        "P:power:0:clock=1.5\n"
        "Q:power:1:clock=1\n"
        "R:power:2:clock=0.7\n"
        "d:door:0\n"
        "f:door:1\n"
        "h:door:2\n"
        "I:indicator:0\n"
        "J:indicator:1\n"
        "K:indicator:2\n"
        "a:wall:0\n"
        "b:wall:0\n"
        "P:wall:0\n"
        "Q:wall:0\n"
        "R:wall:0\n"
        "a:text:0:wait_player=0.2:animated=1:text=part_5_level_8\n"
        "b:text:0:wait_player=0.2:animated=1:text=part_5_level_8_b\n";
    level->init();
    return level;
}

// Level 80: a short, calm descent: three floors folded back on each other
// inside one screen, so that a quick player still sees each note typed out
// while walking the floors below it; the last notes of the set and a log.
std::shared_ptr<LevelAbstract> Part5::getLevel9() {
    auto level = new_level("Level 1");
    level->level =
        " TTTTTTTTTTTTTTT\n"
        "x              x\n"
        "x              x\n"
        "xp  a          x\n"
        "xs xxxxxxxxxx  x\n"
        "x              x\n"
        "x         b    x\n"
        "x  xxxxxxxxxxxxx\n"
        "x              x\n"
        "x      j       x\n"
        "xxxxxxxxxxxxxe x\n"
        "BBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "a:text:0:wait_player=0.2:animated=1:text=part_5_level_9\n"
        "b:text:0:wait_player=0.2:animated=1:text=part_5_level_9_b\n"
        "j:text:0:logger=1:animated=1:text=report_logger_j\n";
    level->init();
    return level;
}

// Level 81: lava rises in timed layers; every retry replays the rise from 0.
std::shared_ptr<LevelAbstract> Part5::getLevel10() {
    auto level = new_level("Level 1", "P5L10");
    level->level =
        "  TTTTTTTTTTTT \n"
        "  xxaaaaaaaaaxT\n"
        " Txbbbbbbbbbbbi\n"
        "   ccffgghhhjkd\n"
        " p cfgggthhjjkd\n"
        "Ls ffggghhhjjkie R\n"
        "   xffgghhhhj0xBB\n"
        "   BBBBBBBBBBBB\n";
    level->specials_types =
        "0:button:0:delay_before=4:delay_after=1000\n"
        "i:indicator:0\n"
        "d:door:0\n"
        "a:lava:0:creation_time=45\n"
        "b:lava:0:creation_time=55\n"
        "c:lava:0:creation_time=63\n"
        "f:lava:0:creation_time=70\n"
        "g:lava:0:creation_time=76\n"
        "h:lava:0:creation_time=81\n"
        "t:lava:0:creation_time=81\n"
        "j:lava:0:creation_time=85\n"
        "k:lava:0:creation_time=95\n"
        "t:text:0:animated=1:logger=1:text=part_5_level_10:destroy_time=45\n";
    level->reset_counter_on_retry = true;
    level->init();
    return level;
}

}  // namespace nal
