// Chapter 5: reflexion; its last room floods with lava.
#include "levels/chapters.h"

#include "levels/interim_rooms.h"

namespace nal {

LevelList Part5::getLevels() {
    return {
        getLevel0(), getLevel1(), getLevel2(), getLevel3(), getLevel4(),  getLevel5(),
        getLevel6(), getLevel7(), getLevel8(), getLevel9(), getLevel10(),
    };
}

// Level 71: a gentle climb through what came before: a lava pool, a pool of
// water to swim up out of, a button and a clock that together open the door
// of an upward field (the clock at 14.2 s, after "That was not a sad
// remark."), and a ledge back over the room to the exit.
std::shared_ptr<LevelAbstract> Part5::getLevel0() {
    auto level = new_level("Level 1", "P5L0", "Reflexion");
    level->level =
        "\n"
        "\n"
        "x  TTTTTTTTTTTTTTTTTTT\n"
        "x           f      ggx\n"
        "xe                 ggx\n"
        "xxxxxxxxllxxxxxxxxxggx\n"
        "x   xxxxxxxxxxxxxxxggx\n"
        "x   xxxxxxxxxxxxxxxggx\n"
        "x   xxxxxxPQAxxxxxxggx\n"
        "x   xxxxxxxxxxxxxxxggx\n"
        "x   xxxxxxxxxxxxxxxggx\n"
        "x   xxxxxxxxxxxxxxxDDx\n"
        "x                c   x\n"
        "x                    x\n"
        "x                    x\n"
        "x               xbxxxx\n"
        "x     a   wwwwwwxxxxxx\n"
        "x         wwwwwwxxxxxx\n"
        "xp        wwwwwwxxxxxx\n"
        "xs xxxllxxxxxxxxxxxxxx\n"
        "BBBBBBBBBBBBBBBBBBBBBB\n"
        "\n"
        "\n";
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

// Level 72: interim room.
std::shared_ptr<LevelAbstract> Part5::getLevel1() {
    auto level = new_level("Level 1", "P5L1");
    use_interim_room(*level, 72);
    level->init();
    return level;
}

// Level 73: interim room.
std::shared_ptr<LevelAbstract> Part5::getLevel2() {
    auto level = new_level("Level 1", "P5L2");
    use_interim_room(*level, 73);
    level->init();
    return level;
}

// Level 74: interim room.
std::shared_ptr<LevelAbstract> Part5::getLevel3() {
    auto level = new_level("Level 1");
    use_interim_room(*level, 74);
    level->init();
    return level;
}

// Level 75: interim room.
std::shared_ptr<LevelAbstract> Part5::getLevel4() {
    auto level = new_level("Level 1", "P5L4");
    use_interim_room(*level, 75);
    level->init();
    return level;
}

// Level 76: interim room.
std::shared_ptr<LevelAbstract> Part5::getLevel5() {
    auto level = new_level("Level 1", "P5L5");
    use_interim_room(*level, 76);
    level->init();
    return level;
}

// Level 77: interim room.
std::shared_ptr<LevelAbstract> Part5::getLevel6() {
    auto level = new_level("Level 1");
    use_interim_room(*level, 77);
    level->init();
    return level;
}

// Level 78: interim room.
std::shared_ptr<LevelAbstract> Part5::getLevel7() {
    auto level = new_level("Level 1");
    use_interim_room(*level, 78);
    level->init();
    return level;
}

// Level 79: interim room.
std::shared_ptr<LevelAbstract> Part5::getLevel8() {
    auto level = new_level("Level 1");
    use_interim_room(*level, 79);
    level->init();
    return level;
}

// Level 80: interim room.
std::shared_ptr<LevelAbstract> Part5::getLevel9() {
    auto level = new_level("Level 1");
    use_interim_room(*level, 80);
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
