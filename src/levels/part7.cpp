// Chapter 7: the climb and the end.
#include "levels/chapters.h"

#include "levels/interim_rooms.h"
#include "levels/shared_rooms.h"

namespace nal {

LevelList Part7::getLevels() {
    return {
        getLevel0(), getLevel1(), getLevel2(), getLevel3(), getLevel4(), getLevel5(), getLevel6(),
    };
}

// Level 102: interim room.
std::shared_ptr<LevelAbstract> Part7::getLevel0() {
    auto level = new_level("Level 1", "P7L0", "Run");
    use_interim_room(*level, 102);
    level->init();
    return level;
}

// Level 103: interim room.
std::shared_ptr<LevelAbstract> Part7::getLevel1() {
    auto level = new_level("Level 0", "P7L1");
    use_interim_room(*level, 103);
    level->init();
    return level;
}

// Level 104: interim room.
std::shared_ptr<LevelAbstract> Part7::getLevel2() {
    auto level = new_level("Level 0", "P7L2", "NAL");
    use_interim_room(*level, 104);
    level->init();
    return level;
}

// Level 105: interim room.
std::shared_ptr<LevelAbstract> Part7::getLevel3() {
    auto level = new_level("Level 0", "P7L3");
    use_interim_room(*level, 105);
    level->init();
    return level;
}

// Level 106: interim room.
std::shared_ptr<LevelAbstract> Part7::getLevel4() {
    auto level = new_level("Level 0");
    use_interim_room(*level, 106);
    level->init();
    return level;
}

// Level 107: interim room.
std::shared_ptr<LevelAbstract> Part7::getLevel5() {
    auto level = new_level("Level 0");
    use_interim_room(*level, 107);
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
