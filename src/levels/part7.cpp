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
// The shaft is six stages high and opens with her lines: the floor button
// opens the hatch over the first bouncer, and each stage ends in a field that
// holds the player under a hatch on a timed source (25, 53, 80, 107 and
// 133 s); while it waits there, the next stage's ledges arrive one by one
// above it. The second floor's button and the source of 155 s, together
// through an AND gate, open the surface door as the last line ends.
std::shared_ptr<LevelAbstract> Part7::getLevel1() {
    auto level = new_level("Level 0", "P7L1");
    level->level =
        "   TTTTTTTTTTTTTTTTTTTTTTTT\n"
        "   x                  I\n"
        "   x                  d\n"
        "   x                  d\n"
        "   x          NNNNNN98xe T\n"
        "   x                  xBBB\n"
        "   x                  x\n"
        "   x    MMMM          x\n"
        "   x                  x\n"
        "   x                  x\n"
        "   x         KKKK     x\n"
        "   x                  x\n"
        "   x                  x\n"
        "   7HHHHxxxxxxxxxxxxxxx\n"
        "   xgggg              x\n"
        "   xgggg              x\n"
        "   xgggg              x\n"
        "   xxxxxOOOO          x\n"
        "   x                  x\n"
        "   x                  x\n"
        "   x          JJJJ    x\n"
        "   x                  x\n"
        "   x                  x\n"
        "   x     CCCC         x\n"
        "   x                  x\n"
        "   x                  x\n"
        "   x          AAAAxxxxx\n"
        "   x         z        x\n"
        "   x                  x\n"
        "   xxxxxxxxxxxxxxxGGGG6\n"
        "   x              ggggx\n"
        "   x              ggggx\n"
        "   x              ggggx\n"
        "   x          QQQQxxxxx\n"
        "   x                  x\n"
        "   x                  x\n"
        "   x    yyyy          x\n"
        "   x                  x\n"
        "   x                  x\n"
        "   x         rrrr     x\n"
        "   x                  x\n"
        "   x             c    x\n"
        "   xxxxxqqqq          x\n"
        "   x                  x\n"
        "   x                  x\n"
        "   5FFFFxxxxxxxxxxxxxxx\n"
        "   xgggg              x\n"
        "   xgggg              x\n"
        "   xgggg              x\n"
        "   xxxxxhhhh          x\n"
        "   x                  x\n"
        "   x                  x\n"
        "   x          oooo    x\n"
        "   x                  x\n"
        "   x                  x\n"
        "   x     nnnn         x\n"
        "   x                  x\n"
        "   x                  x\n"
        "   x          mmmmxxxxx\n"
        "   x                  x\n"
        "   x                  x\n"
        "   xxxxxxxxxxxxxxxEEEE4\n"
        "   x              ggggx\n"
        "   x              ggggx\n"
        "   x              ggggx\n"
        "   x          ffffxxxxx\n"
        "   x                  x\n"
        "   x                  x\n"
        "   x    llll          x\n"
        "   x                  x\n"
        "   x                  x\n"
        "   x         jjjj     x\n"
        "   x                  x\n"
        "   x       b          x\n"
        "   xxxxxxxxx          x\n"
        "   x                  x\n"
        "   x     2  k         x\n"
        "   3DDDDxxxxxxxxxxxxxxx\n"
        "   xgggg              x\n"
        "   xgggg              x\n"
        "   xgggg              x\n"
        "   xxxxxiiii          x\n"
        "   x                  x\n"
        "   x                  x\n"
        "   x          wwww    x\n"
        "   P                  x\n"
        "   x                  x\n"
        "   x     vvvv         x\n"
        "   x                  x\n"
        "   x                  x\n"
        "   x          uuuuxxxxx\n"
        "   x                  x\n"
        "   x                  x\n"
        "   xxxxxxxxxxxxxxxaaaxx\n"
        "   x                  x\n"
        "TTTx                  x\n"
        "B     t               x\n"
        " p                k   x\n"
        " s xxxxxxxx1xxxxxxxxxxx\n"
        "   BBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "P:power:0\n"
        "P:wall:0\n"
        "g:antigravity:0:rotation=2\n"
        "k:bouncer:0:force=1\n"
        "1:button:1:delay_before=0.2:delay_after=100000\n"
        "a:door:1\n"
        "2:button:2:delay_before=0.2:delay_after=100000\n"
        "D:door:3\n"
        "D:antigravity:0:rotation=2\n"
        "E:door:4\n"
        "E:antigravity:0:rotation=2\n"
        "F:door:5\n"
        "F:antigravity:0:rotation=2\n"
        "G:door:6\n"
        "G:antigravity:0:rotation=2\n"
        "H:door:7\n"
        "H:antigravity:0:rotation=2\n"
        "3:power:3:creation_time=25\n"
        "3:wall:0\n"
        "4:power:4:creation_time=53\n"
        "4:wall:0\n"
        "5:power:5:creation_time=80\n"
        "5:wall:0\n"
        "6:power:6:creation_time=107\n"
        "6:wall:0\n"
        "7:power:7:creation_time=133\n"
        "7:wall:0\n"
        "8:power:8:creation_time=155\n"
        "8:wall:0\n"
        "9:and:2,8,9\n"
        "9:wall:0\n"
        "d:door:9\n"
        "I:indicator:9\n"
        "u:wall:0:creation_time=2\n"
        "v:wall:0:creation_time=4\n"
        "w:wall:0:creation_time=6\n"
        "i:wall:0:creation_time=8\n"
        "j:wall:0:creation_time=13\n"
        "l:wall:0:creation_time=16\n"
        "f:wall:0:creation_time=19\n"
        "m:wall:0:creation_time=38\n"
        "n:wall:0:creation_time=42\n"
        "o:wall:0:creation_time=46\n"
        "h:wall:0:creation_time=50\n"
        "q:wall:0:creation_time=65\n"
        "r:wall:0:creation_time=69\n"
        "y:wall:0:creation_time=73\n"
        "Q:wall:0:creation_time=77\n"
        "A:wall:0:creation_time=92\n"
        "C:wall:0:creation_time=96\n"
        "J:wall:0:creation_time=100\n"
        "O:wall:0:creation_time=104\n"
        "K:wall:0:creation_time=120\n"
        "M:wall:0:creation_time=124\n"
        "N:wall:0:creation_time=128\n"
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
