// Chapter 2.
#include "levels/chapters.h"

#include "levels/interim_rooms.h"

namespace nal {

LevelList Part2::getLevels() {
    return {
        getLevel0(),  getLevel1(),  getLevel2(),  getLevel3(),  getLevel4(),
        getLevel5(),  getLevel6(),  getLevel7(),  getLevel8(),  getLevel9(),
        getLevel10(), getLevel11(), getLevel12(), getLevel13(), getLevel14(),
    };
}

// Level 27: the first gravity field, powered for good, pulls up a shaft to
// the exit ledge; the power source stands beside it.
std::shared_ptr<LevelAbstract> Part2::getLevel0() {
    auto level = new_level("Level 0", "P2L0", "Original");
    level->level =
        " TTTTTTTTTTTTTT\n"
        "           ggg\n"
        "       c   ggg\n"
        "           gggxe T\n"
        "           gggxBBB\n"
        "         b Pgggx\n"
        "    a      gggx\n"
        "           gggx\n"
        " p         gggx\n"
        "Ts xxxxxxxxxxxx\n"
        "B  BBBBBBBBBBBB\n";
    level->specials_types =
        "P:power:0\n"
        "g:antigravity:0:rotation=2\n"
        "a:text:0:text=part_2_title\n"
        "b:text:0:text=part_2_title_b\n"
        "c:text:0:text=part_2_title_c\n";
    level->init();
    return level;
}

// Level 28: a button powers the field for a few seconds. Step on it, run
// into the shaft, and be out at the top before the charge drains.
std::shared_ptr<LevelAbstract> Part2::getLevel1() {
    auto level = new_level("Level 1");
    level->level =
        "    TTTTTTTTT\n"
        "          ggx\n"
        "          ggx\n"
        "Te xxxxxx ggx\n"
        "          ggx\n"
        "          ggx\n"
        "          ggx\n"
        "          ggx\n"
        " p        ggx\n"
        "Ts xxxbxxxxxx\n"
        "B  BBBBBBBBBB\n";
    level->specials_types =
        "b:button:0:delay_after=4\n"
        "g:antigravity:0:rotation=2\n";
    level->init();
    return level;
}

// Level 29: the timed button opens the trapdoor and powers the field for
// 3 s. The field lifts the player to the ceiling; only when the charge has
// drained does it let go and drop the player onto the ledge, which leads
// under the hanging wall to the exit.
std::shared_ptr<LevelAbstract> Part2::getLevel2() {
    auto level = new_level("Level 1");
    level->level =
        " TTTTTTTTTT\n"
        " xxgggggggx\n"
        " xxgggggggx\n"
        " xxgggggggx\n"
        " xxggggggg\n"
        " xxggggggg\n"
        " xxddxxxxxxe T\n"
        "   gg      BBB\n"
        "   gg\n"
        "   gg   t\n"
        " p gg\n"
        "Ts xbxxxxxxx\n"
        "B  BBBBBBBBB\n";
    level->specials_types =
        "b:button:0:delay_after=3\n"
        "g:antigravity:0:rotation=2\n"
        "d:antigravity:0:rotation=2\n"
        "d:door:0\n"
        "t:text:0:logger=1:animated=1:text=report_logger_c\n";
    level->init();
    return level;
}

// Level 30: the first lava. The room assembles itself behind the start door
// while the voice introduces the incinerator: the pool first, then the floor
// beyond it and the steps up to the exit. The door is powered at 5.4 s, so a
// quick player still hears the warning to its end on the way.
std::shared_ptr<LevelAbstract> Part2::getLevel3() {
    auto level = new_level("Level 1", "P2L3");
    level->level =
        "             cccccccc\n"
        " TTTTTTTTTTTT\n"
        "   x  P\n"
        "   I             ffffe T\n"
        "   d    i      ffffffBBB\n"
        " p d         ffffffff\n"
        "Ts xxxxxllfffffffffff\n"
        "B  BBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "P:power:0:creation_time=5.4\n"
        "d:door:0\n"
        "I:indicator:0\n"
        "i:text:0:wait_player=0.3:text=incinerator\n"
        "l:lava:0:creation_time=0.6\n"
        "f:wall:0:creation_time=1.2:creation_randomized=3\n"
        "c:wall_top:0:creation_time=1.2:creation_randomized=3\n"
        "e:exit:0:creation_time=4\n";
    level->init();
    return level;
}

// Level 31: fields over two lava pools turn the ceiling into a floor. Each
// pool's button charges for 1.5 s, then powers its field and the door beyond
// it together for 3 s, so each crossing has to start at once and go quickly.
std::shared_ptr<LevelAbstract> Part2::getLevel4() {
    auto level = new_level("Level 1", "P2L4");
    level->level =
        " TTTTTTTTTTTTTTTTTTTTTTTTTT\n"
        "      ggggggggd   hhhhhhhhhD\n"
        "      ggggggggd   hhhhhhhhhD\n"
        " p    ggggggggd   hhhhhhhhhD\n"
        "Ts xaxllllllllxxbxlllllllllxe T\n"
        "B  BBBBBBBBBBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "a:button:0:delay_before=1.5:delay_after=3\n"
        "b:button:1:delay_before=1.5:delay_after=3\n"
        "g:antigravity:0:rotation=2\n"
        "h:antigravity:1:rotation=2\n"
        "d:door:0\n"
        "D:door:1\n";
    level->init();
    return level;
}

// Level 32: interim room.
std::shared_ptr<LevelAbstract> Part2::getLevel5() {
    auto level = new_level("Level 1");
    use_interim_room(*level, 32);
    level->init();
    return level;
}

// Level 33: interim room.
std::shared_ptr<LevelAbstract> Part2::getLevel6() {
    auto level = new_level("Level 1", "P2L6");
    use_interim_room(*level, 33);
    level->init();
    return level;
}

// Level 34: interim room.
std::shared_ptr<LevelAbstract> Part2::getLevel7() {
    auto level = new_level("Level 1");
    use_interim_room(*level, 34);
    level->init();
    return level;
}

// Level 35: interim room.
std::shared_ptr<LevelAbstract> Part2::getLevel8() {
    auto level = new_level("Level 1");
    use_interim_room(*level, 35);
    level->init();
    return level;
}

// Level 36: interim room.
std::shared_ptr<LevelAbstract> Part2::getLevel9() {
    auto level = new_level("Level 1");
    use_interim_room(*level, 36);
    level->init();
    return level;
}

// Level 37: interim room.
std::shared_ptr<LevelAbstract> Part2::getLevel10() {
    auto level = new_level("Level 1", "P2L10");
    use_interim_room(*level, 37);
    level->init();
    return level;
}

// Level 38: interim room.
std::shared_ptr<LevelAbstract> Part2::getLevel11() {
    auto level = new_level("Level 1");
    use_interim_room(*level, 38);
    level->init();
    return level;
}

// Level 39: interim room.
std::shared_ptr<LevelAbstract> Part2::getLevel12() {
    auto level = new_level("Level 1");
    use_interim_room(*level, 39);
    level->init();
    return level;
}

// Level 40: interim room.
std::shared_ptr<LevelAbstract> Part2::getLevel13() {
    auto level = new_level("Level 1");
    use_interim_room(*level, 40);
    level->init();
    return level;
}

// Level 41: interim room.
std::shared_ptr<LevelAbstract> Part2::getLevel14() {
    auto level = new_level("Level 1");
    use_interim_room(*level, 41);
    level->init();
    return level;
}

}  // namespace nal
