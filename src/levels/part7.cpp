// Chapter 7: the climb and the end.
#include "levels/chapters.h"

#include "levels/shared_rooms.h"

namespace nal {

LevelList Part7::getLevels() {
    return {
        getLevel0(), getLevel1(), getLevel2(), getLevel3(), getLevel4(), getLevel5(), getLevel6(),
    };
}

// Level 102: the foot of the shaft, the first upward climb: three floors,
// each closed by a hatch that a button on the other side opens, so the player
// crosses every floor before it climbs. The ground floor's button lies at the
// far end; the two upper buttons stand on ledges, left and right in turn, that
// arrive with the voice's lines (2.5 and 6.5 s). The door on the top landing
// opens at 13.8 s, as "Go on, then. Nobody." ends: a quick player's climb
// takes about 12 s. The title waits at the start and the two comments on the
// middle floor and by the landing.
std::shared_ptr<LevelAbstract> Part7::getLevel0() {
    auto level = new_level("Level 1", "P7L0", "Run");
    level->level =
        "   TTTTTTTTTTTTTT\n"
        "   1      d    xx\n"
        "   x  c   d e  xx\n"
        "   xkkxxxxxxxxxxx\n"
        "   x           xx\n"
        "   x           xx\n"
        "   x        vvJxx\n"
        "   x           xx\n"
        "   x           xx\n"
        "   xxxxxxxxxxhhxx\n"
        "   x           xx\n"
        "   x     b     xx\n"
        "   xHuuu       xx\n"
        "   x           xx\n"
        "   x           xx\n"
        "   xffxxxxxxxxxxx\n"
        "   x           xx\n"
        "TTTx           xx\n"
        "B    t         xx\n"
        " p             xx\n"
        " s xxxxxxxxxxxFxx\n"
        "   BBBBBBBBBBBBBB\n";
    level->specials_types =
        "t:text:0:text=part_7_level_0\n"
        "b:text:0:wait_player=0.3:text=part_7_level_0_b\n"
        "c:text:0:wait_player=0.3:text=part_7_level_0_c\n"
        "u:wall:0:creation_time=2.5\n"
        "H:button:2:creation_time=2.5:delay_before=0.3:delay_after=100000\n"
        "h:door:2\n"
        "v:wall:0:creation_time=6.5\n"
        "J:button:3:creation_time=6.5:delay_before=0.3:delay_after=100000\n"
        "k:door:3\n"
        "F:button:4:delay_before=0.3:delay_after=100000\n"
        "f:door:4\n"
        "d:door:1\n"
        "1:power:1:creation_time=13.8\n"
        "1:wall:0\n";
    level->init();
    return level;
}

// Level 103: the long climb while VURORA confesses (her voice runs 155 s).
// Six stages of floors, 36 in all, each closed by a hatch over its near end
// that the button at its far end opens, so the player crosses every floor
// there and back; the floors of a stage alternate two obstacles (a bump, a
// hanging block, the button on a step, a slalom), harder stage by stage.
// Each stage ends in an upward field under a hatch that the stage's last
// button opens. The floor buttons hold for 8 s, so ten circuits serve all
// the floors (one circuit comes back every ten floors, long after it has
// let go). The last button and a source of 155 s, together through an AND
// gate, open the surface door as the last line ends.
std::shared_ptr<LevelAbstract> Part7::getLevel1() {
    auto level = new_level("Level 0", "P7L1");
    level->level =
        "   TTTTTTTTTTTTTTTTTTTTTTTTTTTTTT\n"
        "   x                        I\n"
        "   x                        d\n"
        "   x                        d\n"
        "   x                xxxxxx&@xe T\n"
        "   x                        xBBB\n"
        "   x                        x\n"
        "   x          xxxx          x\n"
        "   x                        x\n"
        "   x                        x\n"
        "   x    xxxx                x\n"
        "   x                        x\n"
        "   x                        x\n"
        "   xxxxxxxxxxxxxxxxxxxxxUUUUx\n"
        "   x                    ggggx\n"
        "   x                    ggggx\n"
        "   x                    ggggx\n"
        "   xxoooxxxxxxxxxxxxxxxxxxxxx\n"
        "   x            x           x\n"
        "   x                       Jx\n"
        "   x                       xx\n"
        "   xxVVVxxxxxxxxxxxxxxxxxxxxx\n"
        "   x                        x\n"
        "   x                        x\n"
        "   x      x           x    Ax\n"
        "   xxZZZxxxxxxxxxxxxxxxxxxxxx\n"
        "   x            x           x\n"
        "   x                       9x\n"
        "   x                       xx\n"
        "   xxYYYxxxxxxxxxxxxxxxxxxxxx\n"
        "   x                        x\n"
        "   x                        x\n"
        "   x      x           x    8x\n"
        "   xxXXXxxxxxxxxxxxxxxxxxxxxx\n"
        "   x            x           x\n"
        "   x                       7x\n"
        "   x                       xx\n"
        "   xxWWWxxxxxxxxxxxxxxxxxxxxx\n"
        "   x                        x\n"
        "   x                        x\n"
        "   x      x           x    6x\n"
        "   xQQQQxxxxxxxxxxxxxxxxxxxxx\n"
        "   xgggg                    x\n"
        "   xgggg                    x\n"
        "   xgggg                    x\n"
        "   xxxxxxxxxxxxxxxxxxxxxnnnxx\n"
        "   x                x       x\n"
        "   x                        x\n"
        "   xH       x               x\n"
        "   xxxxxxxxxxxxxxxxxxxxxyyyxx\n"
        "   x                        x\n"
        "   x                        x\n"
        "   x5     x           x     x\n"
        "   xxxxxxxxxxxxxxxxxxxxxvvvxx\n"
        "   x                x       x\n"
        "   x                        x\n"
        "   x4       x               x\n"
        "   xxxxxxxxxxxxxxxxxxxxxuuuxx\n"
        "   x                        x\n"
        "   x                        x\n"
        "   x3     x           x     x\n"
        "   xxxxxxxxxxxxxxxxxxxxxrrrxx\n"
        "   x                x       x\n"
        "   x                        x\n"
        "   x2       x               x\n"
        "   xxxxxxxxxxxxxxxxxxxxxqqqxx\n"
        "   x                        x\n"
        "   x                        x\n"
        "   x0     x           x     x\n"
        "   xxxxxxxxxxxxxxxxxxxxxVVVxx\n"
        "   x                x       x\n"
        "   x           z            x\n"
        "   xA       x               x\n"
        "   xxxxxxxxxxxxxxxxxxxxxOOOOx\n"
        "   x                    ggggx\n"
        "   x                    ggggx\n"
        "   x                    ggggx\n"
        "   xxmmmxxxxxxxxxxxxxxxxxxxxx\n"
        "   x                x       x\n"
        "   x                        x\n"
        "   x        x              Gx\n"
        "   xxZZZxxxxxxxxxxxxxxxxxxxxx\n"
        "   x                        x\n"
        "   x                       9x\n"
        "   x                       xx\n"
        "   xxYYYxxxxxxxxxxxxxxxxxxxxx\n"
        "   x                x       x\n"
        "   x                        x\n"
        "   x        x              8x\n"
        "   xxXXXxxxxxxxxxxxxxxxxxxxxx\n"
        "   x                        x\n"
        "   x           c           7x\n"
        "   x                       xx\n"
        "   xxWWWxxxxxxxxxxxxxxxxxxxxx\n"
        "   x                x       x\n"
        "   x                        x\n"
        "   x        x              6x\n"
        "   xxyyyxxxxxxxxxxxxxxxxxxxxx\n"
        "   x                        x\n"
        "   x                       5x\n"
        "   x                       xx\n"
        "   xNNNNxxxxxxxxxxxxxxxxxxxxx\n"
        "   xgggg                    x\n"
        "   xgggg                    x\n"
        "   xgggg                    x\n"
        "   xxxxxxxxxxxxxxxxxxxxxiiixx\n"
        "   x           x            x\n"
        "   x                        x\n"
        "   xF                       x\n"
        "   xxxxxxxxxxxxxxxxxxxxxvvvxx\n"
        "   x                        x\n"
        "   x4                       x\n"
        "   xx                       x\n"
        "   xxxxxxxxxxxxxxxxxxxxxuuuxx\n"
        "   x           x            x\n"
        "   x                        x\n"
        "   x3                       x\n"
        "   xxxxxxxxxxxxxxxxxxxxxrrrxx\n"
        "   x                        x\n"
        "   x2                       x\n"
        "   xx                       x\n"
        "   xxxxxxxxxxxxxxxxxxxxxqqqxx\n"
        "   x           x            x\n"
        "   x                        x\n"
        "   x0                       x\n"
        "   xxxxxxxxxxxxxxxxxxxxxVVVxx\n"
        "   x                        x\n"
        "   xA                       x\n"
        "   xx                       x\n"
        "   xxxxxxxxxxxxxxxxxxxxxZZZxx\n"
        "   x           x            x\n"
        "   x                        x\n"
        "   x9                       x\n"
        "   xxxxxxxxxxxxxxxxxxxxxMMMMx\n"
        "   x                    ggggx\n"
        "   x                    ggggx\n"
        "   x                    ggggx\n"
        "   xxhhhxxxxxxxxxxxxxxxxxxxxx\n"
        "   x            x           x\n"
        "   x                        x\n"
        "   x                       Ex\n"
        "   xxYYYxxxxxxxxxxxxxxxxxxxxx\n"
        "   x                        x\n"
        "   x                        x\n"
        "   x           x           8x\n"
        "   xxXXXxxxxxxxxxxxxxxxxxxxxx\n"
        "   x            x           x\n"
        "   x                        x\n"
        "   x                       7x\n"
        "   xxWWWxxxxxxxxxxxxxxxxxxxxx\n"
        "   x                        x\n"
        "   x                        x\n"
        "   x           x           6x\n"
        "   xxyyyxxxxxxxxxxxxxxxxxxxxx\n"
        "   x            x           x\n"
        "   x                        x\n"
        "   x                       5x\n"
        "   xxvvvxxxxxxxxxxxxxxxxxxxxx\n"
        "   x                        x\n"
        "   x           b            x\n"
        "   x           x           4x\n"
        "   xKKKKxxxxxxxxxxxxxxxxxxxxx\n"
        "   xgggg                    x\n"
        "   xgggg                    x\n"
        "   xgggg                    x\n"
        "   xxxxxxxxxxxxxxxxxxxxxfffxx\n"
        "   x                        x\n"
        "   x                        x\n"
        "   xC           x           x\n"
        "   xxxxxxxxxxxxxxxxxxxxxuuuxx\n"
        "   x                        x\n"
        "   x                        x\n"
        "   x3                       x\n"
        "   xxxxxxxxxxxxxxxxxxxxxrrrxx\n"
        "   x                        x\n"
        "   x                        x\n"
        "   x2           x           x\n"
        "   xxxxxxxxxxxxxxxxxxxxxqqqxx\n"
        "   x                        x\n"
        "   x                        x\n"
        "   x0                       x\n"
        "   xxxxxxxxxxxxxxxxxxxxxaaaxx\n"
        "   x                        x\n"
        "TTTx                        x\n"
        "B     t                     x\n"
        " p                       k  x\n"
        " s xxxxxxxxxxx1xxxxxxxxxxxxxx\n"
        "   BBBBBBBBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "P:power:0\n"
        "P:wall:0\n"
        "g:antigravity:0:rotation=2\n"
        "k:bouncer:0:force=1\n"
        "1:button:1:delay_before=0.2:delay_after=100000\n"
        "a:door:1\n"
        "0:button:10:delay_before=0.2:delay_after=8\n"
        "q:door:10\n"
        "2:button:11:delay_before=0.2:delay_after=8\n"
        "r:door:11\n"
        "3:button:12:delay_before=0.2:delay_after=8\n"
        "u:door:12\n"
        "4:button:13:delay_before=0.2:delay_after=8\n"
        "v:door:13\n"
        "5:button:14:delay_before=0.2:delay_after=8\n"
        "y:door:14\n"
        "6:button:15:delay_before=0.2:delay_after=8\n"
        "W:door:15\n"
        "7:button:16:delay_before=0.2:delay_after=8\n"
        "X:door:16\n"
        "8:button:17:delay_before=0.2:delay_after=8\n"
        "Y:door:17\n"
        "9:button:18:delay_before=0.2:delay_after=8\n"
        "Z:door:18\n"
        "A:button:19:delay_before=0.2:delay_after=8\n"
        "V:door:19\n"
        "C:button:3:delay_before=0.2:delay_after=100000\n"
        "f:door:3\n"
        "K:door:3\n"
        "K:antigravity:0:rotation=2\n"
        "E:button:4:delay_before=0.2:delay_after=100000\n"
        "h:door:4\n"
        "M:door:4\n"
        "M:antigravity:0:rotation=2\n"
        "F:button:5:delay_before=0.2:delay_after=100000\n"
        "i:door:5\n"
        "N:door:5\n"
        "N:antigravity:0:rotation=2\n"
        "G:button:6:delay_before=0.2:delay_after=100000\n"
        "m:door:6\n"
        "O:door:6\n"
        "O:antigravity:0:rotation=2\n"
        "H:button:7:delay_before=0.2:delay_after=100000\n"
        "n:door:7\n"
        "Q:door:7\n"
        "Q:antigravity:0:rotation=2\n"
        "J:button:2:delay_before=0.2:delay_after=100000\n"
        "o:door:2\n"
        "U:door:2\n"
        "U:antigravity:0:rotation=2\n"
        "@:power:8:creation_time=155\n"
        "@:wall:0\n"
        "&:and:2,8,9\n"
        "&:wall:0\n"
        "d:door:9\n"
        "I:indicator:9\n"
        "t:text:0:text=part_7_level_1\n"
        "b:text:0:wait_player=0.3:text=part_7_level_1_b\n"
        "c:text:0:wait_player=0.3:text=part_7_level_1_c\n"
        "z:text:0:wait_player=0.3:text=part_7_level_1_d\n";
    level->init();
    return level;
}

// Level 104: the old lift shaft (shared_rooms.h). Every floor's lift is
// called by the button at the floor's far end, so the climb, there and back
// across each floor, lasts as long as the voice; the door to the exit opens
// at 44 s, as the voice ends.
std::shared_ptr<LevelAbstract> Part7::getLevel2() {
    auto level = new_level("Level 0", "P7L2", "NAL");
    level->level = kOldLiftShaftMap;
    level->specials_types = kOldLiftShaftLegend;
    level->init();
    return level;
}

// Level 105: the archives, five floors of shelves. Each floor is closed by a
// hatch over its near end that the button at its far end opens, so the
// player crosses every floor twice, past one record on each of the lower
// three; the ground floor crosses the upward field. The door on the top
// landing opens at 21.5 s, about when a quick player reaches it, before the
// exit under the roof.
std::shared_ptr<LevelAbstract> Part7::getLevel3() {
    auto level = new_level("Level 0", "P7L3");
    level->level =
        "   TTTTTTTTTTTTTTTTTTTTTT\n"
        "   x          d         1\n"
        "   x          d         x\n"
        "   x          d     e   x\n"
        "   xqqqxxxxxxxxxxxxxxxxxx\n"
        "   x                    x\n"
        "   x      c             x\n"
        "   x                    x\n"
        "   xnnnxxxxxxxxxxxxxxxxrx\n"
        "   x                    x\n"
        "   x                    x\n"
        "   x                    x\n"
        "   xmmmxxxxxxxxxxxxxxxxzx\n"
        "   x                    x\n"
        "   x      b             x\n"
        "   x                    x\n"
        "   xkkkxxxxxxxxxxxxxxxxyx\n"
        "   x                    x\n"
        "   x                    x\n"
        "   x                    x\n"
        "   xhhhxxxxxxxxxxxxxxxxvx\n"
        "TTTx                    x\n"
        "B         a             x\n"
        " p      ggggggggg       P\n"
        " s xxxxxxxxxxxxxxxxxxxuxx\n"
        "   BBBBBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types = kArchivesLegend;
    level->init();
    return level;
}

// Level 106: the upper archives. Two shelves lead to the top landing, where
// a button opens the surface door in front of the exit for good, once a
// source of 10 s has come on too (an AND gate).
std::shared_ptr<LevelAbstract> Part7::getLevel4() {
    auto level = new_level("Level 0");
    level->level =
        "   TTTTTTTTTTTTTTTTTTTTTTTTT\n"
        "   x                    I\n"
        "   x     v              d\n"
        "   x                    d\n"
        "   x     xxxx0xxxxxxxxx1Ae T\n"
        "   x                    xBBB\n"
        "   x                    x\n"
        "   x                    x\n"
        "   x  xxxxx             x\n"
        "   x            u       x\n"
        "   x                    x\n"
        "   x           xxxxxx   x\n"
        "   x                    x\n"
        "TTTx                    x\n"
        "B                       x\n"
        " p                      x\n"
        " s xxxxxxxxxxxxxxxxxxxxxx\n"
        "   BBBBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types = kUpperArchivesLegend;
    level->init();
    return level;
}

// Level 107: the surface. No roof and nothing that hurts: a walk under the
// open sky past the final report, one column of four entries, to the last
// lift in its hut. Its door opens once the button on the ledge beside the
// report is pressed (a bouncer throws the player up to it, past the
// report) and a source of 8 s has come on (an AND gate), which is about
// when a quick player is back down at the hut; the closing line stands
// beside it.
std::shared_ptr<LevelAbstract> Part7::getLevel5() {
    auto level = new_level("Level 0");
    level->level =
        "                                 \n"
        "                                 \n"
        "                 a               \n"
        "                 b               \n"
        "                                 \n"
        "                                 \n"
        "                 c  xx0x         \n"
        "                                 \n"
        "                                 \n"
        "                 d               \n"
        "                                 \n"
        "                            xA1xx\n"
        "TTTx                   z    D   x\n"
        "B                           D   x\n"
        " p                   k      De T\n"
        " s xxxxxxxxxxxxxxxxxxxxxxPxxxxxBB\n"
        "   BBBBBBBBBBBBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "a:text:0:text=report_2_a\n"
        "b:text:0:text=report_2_b\n"
        "c:text:0:text=report_2_c\n"
        "d:text:0:text=report_2_d\n"
        "z:text:0:wait_player=0.3:text=end_level_text\n"
        "P:power:0\n"
        "P:wall:0\n"
        "k:bouncer:0:force=1\n"
        "0:button:2:delay_before=0.3:delay_after=100000\n"
        "A:and:2,3,1\n"
        "A:wall:0\n"
        "D:door:1\n"
        "1:power:3:creation_time=8\n"
        "1:wall:0\n";
    level->init();
    return level;
}

// Level 108: the last regular level, one cell with the two closing texts.
std::shared_ptr<LevelAbstract> Part7::getLevel6() {
    auto level = new_level("Level 0");
    level->level = kTheEndMap;
    level->specials_types = kTheEndLegend;
    level->init();
    return level;
}

}  // namespace nal
