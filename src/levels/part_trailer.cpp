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

// Level 111: interim room.
std::shared_ptr<LevelAbstract> PartTrailer::getLevel2() {
    auto level = new_level("Level 0", "P7L2", "Learn");
    // The same room as level 104.
    use_interim_room(*level, 104);
    level->init();
    return level;
}

// Level 112: interim room.
std::shared_ptr<LevelAbstract> PartTrailer::getLevel3() {
    auto level = new_level("Level 0", "P7L3");
    use_interim_room(*level, 112);
    level->init();
    return level;
}

// Level 113: interim room.
std::shared_ptr<LevelAbstract> PartTrailer::getLevel4() {
    auto level = new_level("Level 0");
    use_interim_room(*level, 113);
    level->init();
    return level;
}

// Level 114: interim room.
std::shared_ptr<LevelAbstract> PartTrailer::getLevel5() {
    auto level = new_level("Level 0");
    use_interim_room(*level, 114);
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
