// Chapter 8, the trailer: its own opening, then the later rooms of chapter 7 again.
#include "levels/chapters.h"

#include "levels/shared_rooms.h"

namespace nal {

LevelList PartTrailer::getLevels() {
    return {
        getLevel0(), getLevel1(), getLevel2(), getLevel3(), getLevel4(), getLevel5(), getLevel6(),
    };
}

// Level 109: the trailer's showcase, one device after another: a jump over
// a lava pit, the floor button that opens the door, the field that lifts the
// player over the high wall and the bouncer that throws it onto the exit
// ledge. A comment waits up in the first chamber's corner, off the way.
std::shared_ptr<LevelAbstract> PartTrailer::getLevel0() {
    auto level = new_level("Level 1", "trailer", "Learn");
    level->level =
        "   TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT\n"
        "   x   h       x   gggg           x\n"
        "   x           x   gggg           x\n"
        "   x           x   gggg           P\n"
        "   x           x   gggg           x\n"
        "   x           x   gggg      xxxexx\n"
        "   x           x   ggggx          x\n"
        "   x           x   ggggx          x\n"
        "   x           I   ggggx          x\n"
        "TTTx           d   ggggx          x\n"
        "B              d   ggggx          x\n"
        " p             d   ggggx   k      x\n"
        " s xxxlllxxx1xxxxxxxxxxxxxxxxxxxxxx\n"
        "   BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "P:power:0\n"
        "P:wall:0\n"
        "g:antigravity:0:rotation=2\n"
        "k:bouncer:0:force=1\n"
        "1:button:1:delay_before=0.1:delay_after=100000\n"
        "d:door:1\n"
        "I:indicator:1\n"
        "h:text:0:wait_player=0.3:text=end_easteregg2\n";
    level->reset_direction = true;
    level->init();
    return level;
}

// Level 110: the long climb of level 103 on another plan. The same six
// stages and timed hatches, the ledges placed otherwise; the upper fields
// have their own source, there is no second button, bouncer or sign of
// 100 m, and the floor button with the source of 155 s opens the surface
// door.
std::shared_ptr<LevelAbstract> PartTrailer::getLevel1() {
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
        "   xWWWW              x\n"
        "   xWWWW              x\n"
        "   xWWWW              x\n"
        "   xxxxxOOOO          x\n"
        "   x                  x\n"
        "   x                  x\n"
        "   x         JJJJ     x\n"
        "   x                  x\n"
        "   x                  x\n"
        "   x    CCCC          x\n"
        "   x                  x\n"
        "   x                  x\n"
        "   x          AAAAxxxxx\n"
        "   x         z        x\n"
        "   x                  x\n"
        "   xxxxxxxxxxxxxxxGGGG6\n"
        "   x              WWWWx\n"
        "   x              WWWWx\n"
        "   x              WWWWx\n"
        "   x          QQQQxxxxx\n"
        "   x                  x\n"
        "   x                  x\n"
        "   x     yyyy         x\n"
        "   x                  x\n"
        "   x                  x\n"
        "   x          rrrr    V\n"
        "   x                  x\n"
        "   x                  x\n"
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
        "   x         oooo     x\n"
        "   x                  x\n"
        "   x                  x\n"
        "   x    nnnn          x\n"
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
        "   x     llll         x\n"
        "   x                  x\n"
        "   x                  x\n"
        "   x          jjjj    x\n"
        "   x                  x\n"
        "   x       b          x\n"
        "   xxxxxxxxx          x\n"
        "   x                  x\n"
        "   x                  x\n"
        "   3DDDDxxxxxxxxxxxxxxx\n"
        "   xgggg              x\n"
        "   xgggg              x\n"
        "   xgggg              x\n"
        "   xxxxxiiii          x\n"
        "   x                  x\n"
        "   x                  x\n"
        "   x         wwww     x\n"
        "   P                  x\n"
        "   x                  x\n"
        "   x    vvvv          x\n"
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
        "P:power:4\n"
        "P:wall:0\n"
        "V:power:5\n"
        "V:wall:0\n"
        "g:antigravity:4:rotation=2\n"
        "W:antigravity:5:rotation=2\n"
        "k:bouncer:4:force=1\n"
        "1:button:6:delay_before=0.2:delay_after=100000\n"
        "a:door:6\n"
        "D:door:7\n"
        "D:antigravity:4:rotation=2\n"
        "E:door:8\n"
        "E:antigravity:4:rotation=2\n"
        "F:door:9\n"
        "F:antigravity:4:rotation=2\n"
        "G:door:10\n"
        "G:antigravity:5:rotation=2\n"
        "H:door:11\n"
        "H:antigravity:5:rotation=2\n"
        "3:power:7:creation_time=25\n"
        "3:wall:0\n"
        "4:power:8:creation_time=53\n"
        "4:wall:0\n"
        "5:power:9:creation_time=80\n"
        "5:wall:0\n"
        "6:power:10:creation_time=107\n"
        "6:wall:0\n"
        "7:power:11:creation_time=133\n"
        "7:wall:0\n"
        "8:power:12:creation_time=155\n"
        "8:wall:0\n"
        "9:and:6,12,13\n"
        "9:wall:0\n"
        "d:door:13\n"
        "I:indicator:13\n"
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
        "z:text:0:wait_player=0.3:text=part_7_level_1_d\n";
    level->init();
    return level;
}

// Level 111: the old lift shaft again, the same room as level 104.
std::shared_ptr<LevelAbstract> PartTrailer::getLevel2() {
    auto level = new_level("Level 0", "P7L2", "Learn");
    level->level = kOldLiftShaftMap;
    level->specials_types = kOldLiftShaftLegend;
    level->init();
    return level;
}

// Level 112: the archives of level 105 rearranged: a narrower hall, the
// hatches over the right and the buttons on the left, a shorter upward
// field, and the exit on the left behind the door of 21.5 s.
std::shared_ptr<LevelAbstract> PartTrailer::getLevel3() {
    auto level = new_level("Level 0", "P7L3");
    level->level =
        "   TTTTTTTTTTTTTTTTTT\n"
        "   1    d           x\n"
        "   x    d           x\n"
        "   x e  d           x\n"
        "   xxxxxxxxxxxxxqqqxx\n"
        "   x                x\n"
        "   x        c       x\n"
        "   x                x\n"
        "   xrxxxxxxxxxxxnnnxx\n"
        "   x                x\n"
        "   x                x\n"
        "   x                x\n"
        "   xzxxxxxxxxxxxmmmxx\n"
        "   x                x\n"
        "   x        b       x\n"
        "   x                x\n"
        "   xyxxxxxxxxxxxkkkxx\n"
        "   x                x\n"
        "   x                x\n"
        "   x                x\n"
        "   xvxxxxxxxxxxxhhhxx\n"
        "TTTx                x\n"
        "B       a           x\n"
        " p   ggggggg        P\n"
        " s xxxxxxxxxxxxxxxxux\n"
        "   BBBBBBBBBBBBBBBBBBB\n";
    level->specials_types = kArchivesLegend;
    level->init();
    return level;
}

// Level 113: the upper archives of level 106 rearranged: the button shelf
// lies lower and the climb to the surface door is one shelf longer.
std::shared_ptr<LevelAbstract> PartTrailer::getLevel4() {
    auto level = new_level("Level 0");
    level->level =
        "   TTTTTTTTTTTTTTTTTTTTTT\n"
        "   x                 I\n"
        "   x                 d\n"
        "   x   v             d\n"
        "   x  xxxxxxxxxA1    xe T\n"
        "   x                 xBBB\n"
        "   x                 x\n"
        "   x         xxxxx   x\n"
        "   x    u            x\n"
        "   x                 x\n"
        "   x    xxxx0xx      x\n"
        "   x                 x\n"
        "   x               xxx\n"
        "TTTx                 x\n"
        "B                    x\n"
        " p                   x\n"
        " s xxxxxxxxxxxxxxxxxxx\n"
        "   BBBBBBBBBBBBBBBBBBB\n";
    level->specials_types = kUpperArchivesLegend;
    level->init();
    return level;
}

// Level 114: the surface of level 107 on a shorter walk: the ledge with the
// button stands at the start, over the bouncer, on the near side of the
// report, and the hut's door opens with it and a source of 5.5 s; a last
// word from the builders stands in place of the closing line.
std::shared_ptr<LevelAbstract> PartTrailer::getLevel5() {
    auto level = new_level("Level 0");
    level->level =
        "                             \n"
        "                             \n"
        "           a                 \n"
        "           b                 \n"
        "                             \n"
        "   x0xx                      \n"
        "           c                 \n"
        "                             \n"
        "                             \n"
        "           d                 \n"
        "                             \n"
        "                        xA1xx\n"
        "TTTx               z    D   x\n"
        "B                       D   x\n"
        " p   k                  De T\n"
        " s xxxxxxxxxxxxxxxxxPxxxxxBB\n"
        "   BBBBBBBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "a:text:0:text=report_2_a\n"
        "b:text:0:text=report_2_b\n"
        "c:text:0:text=report_2_c\n"
        "d:text:0:text=report_2_d\n"
        "z:text:0:wait_player=0.3:text=end_easteregg\n"
        "P:power:0\n"
        "P:wall:0\n"
        "k:bouncer:0:force=1\n"
        "0:button:2:delay_before=0.3:delay_after=100000\n"
        "A:and:2,3,1\n"
        "A:wall:0\n"
        "D:door:1\n"
        "1:power:3:creation_time=5.5\n"
        "1:wall:0\n";
    level->init();
    return level;
}

// Level 115: the trailer closes as the game does (the same room as level 108).
std::shared_ptr<LevelAbstract> PartTrailer::getLevel6() {
    auto level = new_level("Level 0");
    level->level = kTheEndMap;
    level->specials_types = kTheEndLegend;
    level->init();
    return level;
}

}  // namespace nal
