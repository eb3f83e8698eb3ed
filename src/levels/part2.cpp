// Chapter 2.
#include "levels/chapters.h"

namespace nal {

LevelList Part2::getLevels() {
    return {
        getLevel0(),  getLevel1(),  getLevel2(),  getLevel3(),  getLevel4(),
        getLevel5(),  getLevel6(),  getLevel7(),  getLevel8(),  getLevel9(),
        getLevel10(), getLevel11(), getLevel12(), getLevel13(), getLevel14(),
    };
}

// Level 27: the first gravity field. The room assembles itself with the
// voice: the field shows up at 2.5 s ("That blue glow"), its power source at
// 6 s ("down is wherever I say"), which also opens the door at the top of
// the shaft. Until then the player walks the two low corridors to the
// shaft's foot (about 6 s), so the power comes as it arrives; the low
// ceilings and the closed door keep a jump or a wall climb from skipping the
// ride.
std::shared_ptr<LevelAbstract> Part2::getLevel0() {
    auto level = new_level("Level 0", "P2L0", "Original");
    level->level =
        " TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT\n"
        "xgggd e Txxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n"
        "xgggxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n"
        "xgggxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n"
        "xgggxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n"
        "xggg P                                   x\n"
        "xggg     c                               x\n"
        "xggg      xx       xx       xx       xx  x\n"
        "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx   xx\n"
        "x                                        x\n"
        "x    a                                   x\n"
        "xp        xx      bxx       xx       xx  x\n"
        "xs xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n"
        "B  BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "P:power:0:creation_time=6\n"
        "g:antigravity:0:rotation=2:creation_time=2.5\n"
        "d:door:0\n"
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
// pool's button charges for 1.8 s, then powers its field and the door beyond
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
        "a:button:0:delay_before=1.8:delay_after=3\n"
        "b:button:1:delay_before=1.8:delay_after=3\n"
        "g:antigravity:0:rotation=2\n"
        "h:antigravity:1:rotation=2\n"
        "d:door:0\n"
        "D:door:1\n";
    level->init();
    return level;
}

// Level 32: a powered field turns the upper corridor upside down: the floor
// is lava, the ceiling has lava pits and hanging steps, and at its end a
// shaft drops the player into the lower corridor, which leads back to the
// exit under the start.
std::shared_ptr<LevelAbstract> Part2::getLevel5() {
    auto level = new_level("Level 1");
    level->level =
        "   TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT\n"
        "   xxxxxxxxxxxllxxxxxllxxxxxxllxxxxxxxx\n"
        "   x  P ggggggggcxxggggggxggggggxxgg  x\n"
        "   x    gggggggggggggggggxgggggggggg  x\n"
        "   x  a ggbggggggggggggggggggggggggg  x\n"
        "   xp   gggggggggggggggggggggggggggg  x\n"
        "   Ts xxllllllllllllllllllllllllllll  x\n"
        "   x  xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx  x\n"
        "   x  xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx  x\n"
        "   xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx  x\n"
        "                                      x\n"
        "                                      x\n"
        "                                      x\n"
        "Te xxxxxxxxllxxxxxxlllxxxxxlllxxxxxxxx\n"
        "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "P:power:0\n"
        "g:antigravity:0:rotation=2\n"
        "b:antigravity:0:rotation=2\n"
        "c:antigravity:0:rotation=2\n"
        "a:text:0:text=part_2_level5_a\n"
        "b:text:0:text=part_2_level5_b\n"
        "c:text:0:wait_player=0.2:text=part_2_level5_c\n";
    level->init();
    return level;
}

// Level 33: the timed button powers the field; the field lifts the cube
// against the sloping ceiling, which slides it into the pocket above the
// door's button. When the charge drains, the cube drops onto the button and
// holds the door open. The low wall keeps the cube from being shoved there.
std::shared_ptr<LevelAbstract> Part2::getLevel6() {
    auto level = new_level("Level 1", "P2L6");
    level->level =
        " TTTTTTTTTTTTTTTT\n"
        "      xx(gxxxxxxx\n"
        "      x(ggxxxxxxI\n"
        "      (ggg      d\n"
        "      gggg      d\n"
        " p    gcxg      d\n"
        "Ts xaxxxxbxxxxxxxe T\n"
        "B  BBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "a:button:0:delay_after=3\n"
        "b:button:1\n"
        "g:antigravity:0:rotation=2\n"
        "c:antigravity:0:rotation=2\n"
        "c:cube:0\n"
        "d:door:1\n"
        "I:indicator:1\n";
    level->init();
    return level;
}

// Level 34: a weightless chamber between a lava floor and a lava ceiling.
// Nothing pulls inside it: a push sends the player drifting in a straight
// line until it touches something to push off again. The button in the left
// wall opens the way out at the top right for a few seconds, and the pillar
// blocks the straight line from the button to that door.
std::shared_ptr<LevelAbstract> Part2::getLevel7() {
    auto level = new_level("Level 1");
    level->level =
        " TTTTTTTTTTTTTTTTTT\n"
        " xxxxllllllllllllI\n"
        " xxxxnnnnnnnnnnnnd\n"
        " xxxbnnnnnxxnnnnnd\n"
        " xxxxnnnnnxxnnnnnd\n"
        " xxxxnnnnnnnnnnnnxxe T\n"
        " xxxxnnnnnnnnnnnnBBBBB\n"
        "     nnnnnnnnnnnnx\n"
        "   P nnnnnnnnnnnnx\n"
        " p   nnnnnnnnnnnnx\n"
        "Ts xxllllllllllllx\n"
        "B  BBBBBBBBBBBBBB\n";
    level->specials_types =
        "P:power:0\n"
        "n:antigravity:0:nogravity=1\n"
        "b:button:1:rotation=3:delay_after=4\n"
        "d:door:1\n"
        "I:indicator:1\n";
    level->init();
    return level;
}

// Level 35: an ancestor left a cube on the ledge above the start. Pushed
// off and along the floor into the field, it floats up against the ceiling
// button and holds the door open; the player floating up there instead
// would have to let go of it long before reaching the door.
std::shared_ptr<LevelAbstract> Part2::getLevel8() {
    auto level = new_level("Level 1");
    level->level =
        " TTTTTTTTTTTTTT\n"
        "xxxxxxxxxbxxxxx\n"
        "x        g  xxx\n"
        "x    h   g PxxI\n"
        "x  c     g    d\n"
        "xxxxx    g    d\n"
        "x        g    d\n"
        "xp       g    d\n"
        "Ts xxxxxxxxxxxxe T\n"
        "B  BBBBBBBBBBBBBBB\n";
    level->specials_types =
        "P:power:0\n"
        "g:antigravity:0:rotation=2\n"
        "b:button:1:rotation=2\n"
        "c:cube:0\n"
        "d:door:1\n"
        "I:indicator:1\n"
        "h:text:0:wait_player=0.3:text=part_2_hello\n";
    level->init();
    return level;
}

// Level 36: fields of opposite direction in turn over lava, up, down, up,
// down. Under an up field the floor is lava and the ceiling is the way, with
// lava gaps and a hanging block; under a down field the ceiling is lava and
// the floor has pits and a post. Where the player crosses from one field
// into the next decides whether it lands on stone or in the lava.
std::shared_ptr<LevelAbstract> Part2::getLevel9() {
    auto level = new_level("Level 1");
    level->level =
        " TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT\n"
        " xxxxxxxxxlllxxlllllllllxxxxlllxxlllllllx\n"
        "   P uuuuuuxuuDDDDDDDDDuuuuuuxuuuDDDDDDD\n"
        "   t uuuuuuxuuDDDDDDDDDuuuuuuxuuuDDDDDDD\n"
        "     uuuuuuuuuDDDDDDxDDuuuuuuuuuuDDDDxDD\n"
        " p   uuuuuuuuuDDDDDDxDDuuuuuuuuuuDDDDxDD\n"
        "Ts xxlllllllllxxxlllxxxlllllllllllxxllxxxe T\n"
        "B  BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "P:power:0\n"
        "u:antigravity:0:rotation=2\n"
        "D:antigravity:0\n"
        "t:text:0:logger=1:animated=1:text=report_logger_d\n";
    level->init();
    return level;
}

// Level 37: the field in the shaft pulls sideways, so its right wall is the
// floor: climb it, jumping the lava on it and the step sticking out of it,
// and fall out through the opening at the top onto the exit ledge.
std::shared_ptr<LevelAbstract> Part2::getLevel10() {
    auto level = new_level("Level 1", "P2L10");
    level->level =
        " TTTTTTTTTTTT\n"
        " xxxxxfffff\n"
        " xxxxxfffff\n"
        " xxxxxfffffxxe T\n"
        " xxxxxfffffxxBBB\n"
        " xxxxxffffflx\n"
        " xxxxxfffffxx\n"
        " xxxxxffffxxx\n"
        " xxxxxffffflx\n"
        " xxxxxffffflx\n"
        "   P  fffffxx\n"
        " p    fffffxx\n"
        "Ts xxxxxxxxxx\n"
        "B  BBBBBBBBBB\n";
    level->specials_types =
        "P:power:0\n"
        "f:antigravity:0:rotation=1\n";
    level->init();
    return level;
}

// Level 38: the field pulls sideways toward the wall that holds the door's
// button. Rolled into the field, the sphere falls sideways onto the button
// and holds the door above it open; the player falling onto the button
// instead would have to leave it to climb to the door.
std::shared_ptr<LevelAbstract> Part2::getLevel11() {
    auto level = new_level("Level 1");
    level->level =
        " TTTTTTTTTTTTTTT\n"
        " xxxxxxxxxxxxxIx\n"
        "      ffffffffd\n"
        "   P  ffffffffd\n"
        "      ffffffffxxe T\n"
        "      ffffffffxxBBB\n"
        " p  o ffffffffbx\n"
        "Ts xxxxxxxxxxxxx\n"
        "B  BBBBBBBBBBBB\n";
    level->specials_types =
        "P:power:0\n"
        "f:antigravity:0:rotation=1\n"
        "o:sphere:0\n"
        "b:button:1:rotation=1\n"
        "d:door:1\n"
        "I:indicator:1\n";
    level->init();
    return level;
}

// Level 39: the exit ledge is too high for any jump; the bouncer between
// the lava pools kicks the player up into the field under the ceiling,
// which holds it there on the way to the ledge.
std::shared_ptr<LevelAbstract> Part2::getLevel12() {
    auto level = new_level("Level 1");
    level->level =
        " TTTTTTTTTTTT\n"
        "x  gggggggg\n"
        "x  ggggggggxxe T\n"
        "x          xxBBB\n"
        "x          xx\n"
        "x          xx\n"
        "x          xx\n"
        "x          xx\n"
        "x          xx\n"
        "x          xx\n"
        "x          xx\n"
        "x          xx\n"
        "x          xx\n"
        "x          xx\n"
        "x          xx\n"
        "x  P       xx\n"
        "x          xx\n"
        "x          xx\n"
        "xp     k   xx\n"
        "Ts xllxxllx\n"
        "B  BBBBBBBBBB\n";
    level->specials_types =
        "P:power:0\n"
        "g:antigravity:0:rotation=2\n"
        "k:bouncer:0:force=1\n";
    level->init();
    return level;
}

// Level 40: two circuits, two buttons, two pools. The floor button powers
// the up field over the first pool; floating on its ceiling, the player
// touches the ceiling button, which powers the sideways field over the
// second pool and opens the door at its far end for a few seconds.
std::shared_ptr<LevelAbstract> Part2::getLevel13() {
    auto level = new_level("Level 1");
    level->level =
        " TTTTTTTTTTTTTTTTTTTTTTT\n"
        " xxxxxxxxbxxxxxxxxxxxxxI\n"
        "      uuuuuuu  rrrrrrrrd\n"
        "   t  uuuuuuu  rrrrrrrrd\n"
        "      uuuuuuu  rrrrrrrrd\n"
        " p    uuuuuuu  rrrrrrrrd\n"
        "Ts xaxlllllllxxllllllllxe T\n"
        "B  BBBBBBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "a:button:0:delay_after=4\n"
        "b:button:1:rotation=2:delay_after=3\n"
        "u:antigravity:0:rotation=2\n"
        "r:antigravity:1:rotation=1\n"
        "d:door:1\n"
        "I:indicator:1\n"
        "t:text:0:logger=1:animated=1:text=report_logger_e\n";
    level->init();
    return level;
}

// Level 41: the gravity finale, one climb with a cube. Pushed into the up
// shaft, the cube rises to the corridor; shoved into the corridor's
// sideways field it falls along it to the drop, whose field pulls it down
// onto the button in the pit. Held there, the button opens the door at the
// far end of the passage from the pit to the exit.
std::shared_ptr<LevelAbstract> Part2::getLevel14() {
    auto level = new_level("Level 1");
    level->level =
        " TTTTTTTTTTTTTTTTTT\n"
        " xxxxxxxxxxxxxxxxxx\n"
        " xxxxxxuurrrrDxxxxx\n"
        " xxxxxxuurrrrDxxxxx\n"
        " xxxxxxuurrrrDxxxxx\n"
        " xxxxxxuuxxxxDxxxxx\n"
        "       uuxxxxDxxxxx\n"
        "     P uuxxxxDxxxxI\n"
        "       uuxxxxD    d\n"
        " p  c  uuxxxxD    d\n"
        "Ts xxxxxxxxxxbxxxxxe T\n"
        "B  BBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "P:power:0\n"
        "u:antigravity:0:rotation=2\n"
        "r:antigravity:0:rotation=1\n"
        "D:antigravity:0\n"
        "c:cube:0\n"
        "b:button:1\n"
        "d:door:1\n"
        "I:indicator:1\n";
    level->init();
    return level;
}

}  // namespace nal
