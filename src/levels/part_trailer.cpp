// Chapter 8, the trailer: its own opening, then the later rooms of chapter 7 again.
#include "levels/chapters.h"

#include "levels/interim_rooms.h"
#include "levels/shared_rooms.h"

namespace nal {

LevelList PartTrailer::getLevels() {
    return {
        getLevel0(), getLevel1(), getLevel2(), getLevel3(), getLevel4(), getLevel5(), getLevel6(),
    };
}

// Level 109: interim room.
std::shared_ptr<LevelAbstract> PartTrailer::getLevel0() {
    auto level = new_level("Level 1", "trailer", "Learn");
    use_interim_room(*level, 109);
    level->reset_direction = true;
    level->init();
    return level;
}

// Level 110: interim room.
std::shared_ptr<LevelAbstract> PartTrailer::getLevel1() {
    auto level = new_level("Level 0", "P7L1");
    use_interim_room(*level, 110);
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
