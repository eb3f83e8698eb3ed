// Chapter 1: buttons, doors and indicators.
#include "levels/chapters.h"

#include "levels/interim_rooms.h"

namespace nal {

LevelList Part1::getLevels() {
    return {
        getLevel0(),  getLevel1(),  getLevel2(),  getLevel3(), getLevel4(),
        getLevel5(),  getLevel6(),  getLevel7(),  getLevel8(), getLevel9(),
        getLevel10(), getLevel11(), getLevel12(),
    };
}

// Level 14: interim room.
std::shared_ptr<LevelAbstract> Part1::getLevel0() {
    auto level = new_level("Level 1", "", "Valse");
    use_interim_room(*level, 14);
    level->init();
    return level;
}

// Level 15: interim room.
std::shared_ptr<LevelAbstract> Part1::getLevel1() {
    auto level = new_level("Level 1", "P1L0");
    use_interim_room(*level, 15);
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

// Level 17: interim room.
std::shared_ptr<LevelAbstract> Part1::getLevel3() {
    auto level = new_level("Level 2", "P1L3");
    use_interim_room(*level, 17);
    level->init();
    return level;
}

// Level 18: interim room.
std::shared_ptr<LevelAbstract> Part1::getLevel4() {
    auto level = new_level("Level 1");
    use_interim_room(*level, 18);
    level->init();
    return level;
}

// Level 19: interim room.
std::shared_ptr<LevelAbstract> Part1::getLevel5() {
    auto level = new_level("Level 1");
    use_interim_room(*level, 19);
    level->init();
    return level;
}

// Level 20: interim room.
std::shared_ptr<LevelAbstract> Part1::getLevel6() {
    auto level = new_level("Level 2");
    use_interim_room(*level, 20);
    level->init();
    return level;
}

// Level 21: interim room.
std::shared_ptr<LevelAbstract> Part1::getLevel7() {
    auto level = new_level("Level 6", "P1L9");
    use_interim_room(*level, 21);
    level->init();
    return level;
}

// Level 22: interim room.
std::shared_ptr<LevelAbstract> Part1::getLevel8() {
    auto level = new_level("Level 3");
    use_interim_room(*level, 22);
    level->init();
    return level;
}

// Level 23: interim room.
std::shared_ptr<LevelAbstract> Part1::getLevel9() {
    auto level = new_level("Level 3", "P1L6");
    use_interim_room(*level, 23);
    level->init();
    return level;
}

// Level 24: interim room.
std::shared_ptr<LevelAbstract> Part1::getLevel10() {
    auto level = new_level("Level 3");
    use_interim_room(*level, 24);
    level->init();
    return level;
}

// Level 25: interim room.
std::shared_ptr<LevelAbstract> Part1::getLevel11() {
    auto level = new_level("Level 6", "P1L11");
    use_interim_room(*level, 25);
    level->init();
    return level;
}

// Level 26: interim room.
std::shared_ptr<LevelAbstract> Part1::getLevel12() {
    auto level = new_level("Level 6", "P1L12");
    use_interim_room(*level, 26);
    level->init();
    return level;
}

}  // namespace nal
