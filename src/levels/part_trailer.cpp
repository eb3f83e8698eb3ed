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

// Level 110: the long climb of level 103 on another plan. The floor button
// at the far end opens the hatch over the one bouncer by the start; the
// fields have their own source, and the middle floor is climbed along its
// wall.
std::shared_ptr<LevelAbstract> PartTrailer::getLevel1() {
    auto level = new_level("Level 0", "P7L1");
    level->level =
        "   TTTTTTTTTTTTTTTTTTTTTT\n"
        "   x      gggg      I\n"
        "   x  z   gggg       \n"
        "   x      gggg       \n"
        "   xxxxxxxggggxxxxxxxe T\n"
        "   x      gggg      xBBB\n"
        "   x      gggg      x\n"
        "   x      gggg      x\n"
        "   x   xxxxxxxxxxxxxx\n"
        "   x                x\n"
        "   x                x\n"
        "   x                x\n"
        "   P                x\n"
        "   x                x\n"
        "   x                x\n"
        "   x                x\n"
        "   xxxxxxxxxxx    xxx\n"
        "   x          gggg  x\n"
        "   x          gggg  x\n"
        "   x   b      gggg  x\n"
        "   x          gggg  Q\n"
        "   x          gggg  x\n"
        "   x          gggg  x\n"
        "   x          gggg  x\n"
        "   xaaaxxxxxxxxxxxxxx\n"
        "   x                x\n"
        "   x                x\n"
        "TTTx                x\n"
        "B       t           x\n"
        " p   k              x\n"
        " s xxxxxxxxxxxxxx6xxx\n"
        "   BBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "P:power:4\n"
        "P:wall:0\n"
        "Q:power:5\n"
        "Q:wall:0\n"
        "g:antigravity:5:rotation=2\n"
        "k:bouncer:4:force=1\n"
        "6:button:6:delay_before=0.2:delay_after=100000\n"
        "a:door:6\n"
        "I:indicator:6\n"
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

// Level 112: the archives of level 105 rearranged: a narrower hall over the
// same upward field, the shelves closer together and the exit on the left.
std::shared_ptr<LevelAbstract> PartTrailer::getLevel3() {
    auto level = new_level("Level 0", "P7L3");
    level->level =
        "   TTTTTTTTTTTTTTTTTT\n"
        "   x                x\n"
        "   x   e            x\n"
        "   xxxxxxxxx    c   x\n"
        "   x                x\n"
        "   x          xxxxx x\n"
        "   x                x\n"
        "   x     b          x\n"
        "   x    xxxxxx      x\n"
        "   x                x\n"
        "   x            a   x\n"
        "   x  xxxx     xxxxxx\n"
        "   x                x\n"
        "TTTxgggggggggggggggggP\n"
        "B   gggggggggggggggggx\n"
        " p  gggggggggggggggggx\n"
        " s xxxxxxxxxxxxxxxxxxx\n"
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
        "   x  xxxxxxxxxxx    xe T\n"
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

// Level 114: the surface of level 107 on a shorter walk, with a last word
// from the builders in place of the closing line.
std::shared_ptr<LevelAbstract> PartTrailer::getLevel5() {
    auto level = new_level("Level 0");
    level->level =
        "                            \n"
        "                            \n"
        "           a                \n"
        "           b                \n"
        "                            \n"
        "                            \n"
        "           c                \n"
        "                            \n"
        "                            \n"
        "           d                \n"
        "                            \n"
        "                            \n"
        "TTTx                  z     \n"
        "B                           \n"
        " p                       e T\n"
        " s xxxxxxxxxxxxxxxxxxxxxxxBB\n"
        "   BBBBBBBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "a:text:0:text=report_2_a\n"
        "b:text:0:text=report_2_b\n"
        "c:text:0:text=report_2_c\n"
        "d:text:0:text=report_2_d\n"
        "z:text:0:wait_player=0.3:text=end_easteregg\n";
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
