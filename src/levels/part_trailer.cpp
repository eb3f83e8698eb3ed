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

// Level 110: the long climb of level 103 on another plan, a shaft of six
// stages whose climb itself takes about as long as VURORA's confession
// (155 s). Dry stages are floors whose hatch over the near end opens with a
// button at the far end, past lava pits and a clocked door; flooded stages
// are swum through, the gap in each floor at the other end. Each stage ends
// in a field under a hatch whose source comes on in the first seconds (the
// climb is long enough without holding anyone); the floor button and the
// source of 155 s open the surface door.
std::shared_ptr<LevelAbstract> PartTrailer::getLevel1() {
    auto level = new_level("Level 0", "P7L1");
    level->level =
        "   TTTTTTTTTTTTTTTTTTTTTTTT\n"
        "   x                  I\n"
        "   x                  d\n"
        "   x                  d\n"
        "   x          xxxxxx98xe T\n"
        "   x                  xBBB\n"
        "   x                  x\n"
        "   x     YYYY         x\n"
        "   x                  x\n"
        "   x                  x\n"
        "   xxxxxxxxxxxxxxxx   x\n"
        "   x                  x\n"
        "   x                  x\n"
        "   xwwwxxxxxxxxxxxxxxxx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xxxxxxxxxxxxxxxxwwwx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xwwwxxxxxxxxxxxxxxxx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xxxxxxxxxxxxxxxxwwwx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xwwwxxxxxxxxxxxxxxxx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xxxxxxxxxxxxxxxHHHH7\n"
        "   x              WWWWx\n"
        "   x              WWWWx\n"
        "   x              WWWWx\n"
        "   xbbbxxxxxxxxxxxxxxxx\n"
        "   x                  x\n"
        "   x                  x\n"
        "   x                  x\n"
        "   x   xxxxxxxxxxxxxxAx\n"
        "   x                  x\n"
        "   x                  x\n"
        "   xxxxxxxxxxxxxxxxwwwx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xwwwxxxxxxxxxxxxxxxx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xxxxxxxxxxxxxxxxjjjx\n"
        "   x                  x\n"
        "   x                  x\n"
        "   x                  x\n"
        "   xKxxxxxxxxxxxxxx   x\n"
        "   x                  x\n"
        "   x                  x\n"
        "   xoooxxxxxllxxxxxxxxx\n"
        "   x     &  v         x\n"
        "   x        v         V\n"
        "   x        v         x\n"
        "   6GGGGxxxxxxxxxxxxxOx\n"
        "   xWWWW              x\n"
        "   xWWWW              x\n"
        "   xWWWW              x\n"
        "   xxxxxxxxxxxxxxxxwwwx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xwwwxxxxxxxxxxxxxxxx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xxxxxxxxxxxxxxxxwwwx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xwwwxxxxxxxxxxxxxxxx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xxxxxxxxxxxxxxxxwwwx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xwwwxxxxxxxxxxxxxxxx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xxxxxxxxxxxxxxxxwwwx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   5FFFFxxxxxxxxxxxxxxx\n"
        "   xgggg              x\n"
        "   xgggg              x\n"
        "   xgggg              x\n"
        "   xxxxxxxxxxxxxxxx   x\n"
        "   x                  x\n"
        "   x                  x\n"
        "   xqqqxxxxxllxxxxxxxxx\n"
        "   x                  x\n"
        "   x                  x\n"
        "   x                  x\n"
        "   x   xxxxxxxxxxxxxxQx\n"
        "   x                  x\n"
        "   x                  x\n"
        "   xxxxxxxxxllxxxxxnnnx\n"
        "   x                  x\n"
        "   x                  x\n"
        "   x                  x\n"
        "   xNxxxxxxxxxxxxxxwwwx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xwwwxxxxxxxxxxxxxxxx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xxxxxxxxxxxxxxxxcccx\n"
        "   x        v         x\n"
        "   x        v         x\n"
        "   x        v         x\n"
        "   xCxxxxxxxxxxxxxEEEE4\n"
        "   x              ggggx\n"
        "   x              ggggx\n"
        "   x              ggggx\n"
        "   xwwwxxxxxxxxxxxxxxxx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xxxxxxxxxxxxxxxxwwwx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xwwwxxxxxxxxxxxxxxxx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xxxxxxxxxxxxxxxxwwwx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xwwwxxxxxxxxxxxxxxxx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xxxxxxxxxxxxxxxxwwwx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xwwwxxxxxxxxxxxxxxxx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xwwwwwwwwwwwwwwwwwwx\n"
        "   xxxxxxxxxxxxxxxDDDD3\n"
        "   x              ggggx\n"
        "   x              ggggx\n"
        "   x              ggggx\n"
        "   xzzzxxxxxxxxxxxxxxxx\n"
        "   x                  x\n"
        "   x                  x\n"
        "   x                  x\n"
        "   x   xxxxxxxxxxxxxxZx\n"
        "   x                  x\n"
        "   x                  x\n"
        "   xxxxxxxxxllxxxxxuuux\n"
        "   x                  x\n"
        "   x                  x\n"
        "   x                  x\n"
        "   xUxxxxxxxxxxxxxx   x\n"
        "   x                  x\n"
        "   x                  x\n"
        "   xmmmxxxxxllxxxxxxxxx\n"
        "   x     v     %      x\n"
        "   0     v            x\n"
        "   x     v            x\n"
        "   xxxxxxxxxaaaxxxxxxMx\n"
        "   P                  x\n"
        "   x                  x\n"
        "TTTx                  x\n"
        "B      t              x\n"
        " p           k        x\n"
        " s xxxxxllxxxxxxxllxx1x\n"
        "   BBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "P:power:4\n"
        "P:wall:0\n"
        "V:power:5\n"
        "V:wall:0\n"
        "g:antigravity:4:rotation=2\n"
        "W:antigravity:5:rotation=2\n"
        "w:water:0\n"
        "k:bouncer:6:force=0.6\n"
        "1:button:6:delay_before=0.2:delay_after=100000\n"
        "a:door:6\n"
        "M:button:0:delay_before=0.2:delay_after=100000\n"
        "m:door:0\n"
        "U:button:15:delay_before=0.2:delay_after=100000\n"
        "u:door:15\n"
        "Z:button:16:delay_before=0.2:delay_after=100000\n"
        "z:door:16\n"
        "C:button:17:delay_before=0.2:delay_after=100000\n"
        "c:door:17\n"
        "N:button:1:delay_before=0.2:delay_after=100000\n"
        "n:door:1\n"
        "Q:button:2:delay_before=0.2:delay_after=100000\n"
        "q:door:2\n"
        "O:button:3:delay_before=0.2:delay_after=100000\n"
        "o:door:3\n"
        "K:button:18:delay_before=0.2:delay_after=100000\n"
        "j:door:18\n"
        "A:button:19:delay_before=0.2:delay_after=100000\n"
        "b:door:19\n"
        "0:power:14:clock=1.2\n"
        "0:wall:0\n"
        "v:door:14\n"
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
        "3:power:7:creation_time=5\n"
        "3:wall:0\n"
        "4:power:8:creation_time=6\n"
        "4:wall:0\n"
        "5:power:9:creation_time=7\n"
        "5:wall:0\n"
        "6:power:10:creation_time=8\n"
        "6:wall:0\n"
        "7:power:11:creation_time=9\n"
        "7:wall:0\n"
        "8:power:12:creation_time=155\n"
        "8:wall:0\n"
        "9:and:6,12,13\n"
        "9:wall:0\n"
        "d:door:13\n"
        "I:indicator:13\n"
        "Y:wall:0:creation_time=140\n"
        "t:text:0:text=part_7_level_1\n"
        "%:text:0:wait_player=0.3:text=part_7_level_1_b\n"
        "&:text:0:wait_player=0.3:text=part_7_level_1_d\n";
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
