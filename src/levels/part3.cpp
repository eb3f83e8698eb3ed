// Chapter 3: logic with power sources and gates.
#include "levels/chapters.h"

namespace nal {

LevelList Part3::getLevels() {
    return {
        getLevel0(),  getLevel1(),  getLevel2(),  getLevel3(), getLevel4(),
        getLevel5(),  getLevel6(),  getLevel7(),  getLevel8(), getLevel9(),
        getLevel10(), getLevel11(), getLevel12(),
    };
}

// Level 42: a power source without a clock holds both doors open for the
// rest of the attempt; it is switched on as the voice names it, and the
// lamps light with it.
std::shared_ptr<LevelAbstract> Part3::getLevel0() {
    auto level = new_level("Level 0", "P3L1", "Suspens");
    level->level =
        " TTTTTTTTTTTTTTTT\n"
        "      P  I    I\n"
        "    a    d  b d\n"
        "         d    d\n"
        " p       d    d\n"
        "Ts xxxxxxxxxxxxxxe T\n"
        "B  BBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "P:power:0:creation_time=1.5\n"
        "d:door:0\n"
        "I:indicator:0\n"
        "a:text:0:text=part_3_title\n"
        "b:text:0:text=part_3_title_b\n";
    level->init();
    return level;
}

// Level 43: one power source feeds two fields: the first lifts the player
// to a landing beside the source, the second from there to the exit ledge.
std::shared_ptr<LevelAbstract> Part3::getLevel1() {
    auto level = new_level("Level 1");
    level->level =
        " TTTTTTTTTTTTT\n"
        " xxxxxxxxxhh\n"
        " xxxxxxxxxhh\n"
        " xxxxxxxxxhhxxe T\n"
        " xxxxxx   hhxxBBB\n"
        " xxxxxx P hhxx\n"
        " xxxxgg   hhxx\n"
        " xxxxggxxxxxxx\n"
        " xxxxggxxxxxxx\n"
        " xxxxggxxxxxxx\n"
        "     ggxxxxxxx\n"
        "   t ggxxxxxxx\n"
        " p   ggxxxxxxx\n"
        "Ts xxxxxxxxxxx\n"
        "B  BBBBBBBBBBB\n";
    level->specials_types =
        "P:power:0\n"
        "g:antigravity:0:rotation=2\n"
        "h:antigravity:0:rotation=2\n"
        "t:text:0:wait_player=0.2:text=part_3_level_1\n";
    level->init();
    return level;
}

// Level 44: three doors on clocked power sources, each source beside its
// door with its phase lamps; the second and third start their clocks later,
// so their doors open in turn. Lava between the doors leaves one cell of
// floor on each side to wait on for the beat.
std::shared_ptr<LevelAbstract> Part3::getLevel2() {
    auto level = new_level("Level 6", "P3L2");
    level->level =
        " TTTTTTTTTTTTTTTTTTTTT\n"
        "       aA    cC    fD\n"
        "    t   A     C     D\n"
        "        A     C     D\n"
        " p      A     C     D\n"
        "Ts xxxxxxxllxxxxllxxxxe T\n"
        "B  BBBBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "a:power:0:clock=2\n"
        "A:door:0\n"
        "c:power:1:clock=2.5:creation_time=4\n"
        "C:door:1\n"
        "f:power:2:clock=1.5:creation_time=10\n"
        "D:door:2\n"
        "t:text:0:text=part_3_level_2\n";
    level->init();
    return level;
}

// Level 45: the first AND gate. Its door at the top opens only while both
// buttons are on; each charges for 1 s. The one by the start stays on for
// 9 s after it is left, the one at the far end of the upper corridor for
// 4 s, so press the first, ride the field up, press the second and turn back
// for the door.
std::shared_ptr<LevelAbstract> Part3::getLevel3() {
    auto level = new_level("Level 6");
    level->level =
        " TTTTTTTTTTTTTTYT\n"
        " xx         gg d\n"
        " xx    n    gg d\n"
        " xx         gg d\n"
        " xxbxxxxxxxxggxxxe T\n"
        " xxxxxxxxxxxggxBBBBB\n"
        " xxxxxxxxxxxggx\n"
        " xxxxxxxxxxxggx\n"
        " xxxxxxxxxxxggx\n"
        "            ggx\n"
        "      t   P ggx\n"
        " p          ggx\n"
        "Ts xaxxxxxxxxxx\n"
        "B  BBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "a:button:0:delay_before=1:delay_after=9\n"
        "b:button:1:delay_before=1:delay_after=4\n"
        "n:and:0,1,2\n"
        "d:door:2\n"
        "Y:indicator:2\n"
        "P:power:3\n"
        "g:antigravity:3:rotation=2\n"
        "t:text:0:text=part_3_level_3\n";
    level->init();
    return level;
}

// Level 46: an inverter, taught and then tested. First the door stands open
// while the buttons in the tunnel floor in front of it are off, and rolling
// over them shuts it for a second and a half: hop over them, low, under the
// tunnel's ceiling. Then two doors in a row on one button: the first is on
// its circuit, the second on the inverted one, so pressing opens the first
// and shuts the second; be in the chamber between them when the button
// forgets (2.5 s), and the second opens.
std::shared_ptr<LevelAbstract> Part3::getLevel4() {
    auto level = new_level("Level 1", "P3L4");
    level->level =
        " TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT\n"
        "         xxxxxxxx     V   xxxxxx\n"
        "       v xxxxxxxx         xxxxxx\n"
        "    t    xxxxxxxI      J  xxxxxx\n"
        "                d       A  E\n"
        " p              d       A  E\n"
        "Ts xxxxxxxxbbbxxxxxxcxxxxxxxxxe T\n"
        "B  BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "b:button:0:delay_after=1.5\n"
        "v:inverter:0,1\n"
        "d:door:1\n"
        "I:indicator:1\n"
        "t:text:0:text=part_3_level_4\n"
        "c:button:2:delay_after=2.5\n"
        "A:door:2\n"
        "V:inverter:2,3\n"
        "E:door:3\n"
        "J:indicator:3\n";
    level->init();
    return level;
}

// Level 47: a clocked power source and three AND gates; each gate lists its two
// inputs, then its output. Log texts follow one another on the timeline.
std::shared_ptr<LevelAbstract> Part3::getLevel5() {
    auto level = new_level("Level 1");
    level->level =
        "   TTTTTTTTTTTTT\n"
        "   x           x\n"
        "   x           x\n"
        "TTTx  P a b c  I\n"
        "B         t    d\n"
        " p             d\n"
        " s xxx0x1x2x3xxIe T\n"
        "   BBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "0:button:0:delay_before=1:delay_after=8\n"
        "1:button:1:delay_before=1:delay_after=6\n"
        "2:button:2:delay_before=1:delay_after=2\n"
        "3:button:3:delay_before=1:delay_after=4\n"
        "d:door:9\n"
        "I:indicator:9\n"
        "P:power:6:clock=1\n"
        "a:and:0,1,4\n"
        "b:and:2,3,5\n"
        "c:and:5,4,9\n"
        "t:text:0:creation_time=2:destroy_time=6:logger=1:animated=1:text=part_3_level_5_a\n"
        "t:text:0:creation_time=6:destroy_time=10:logger=1:animated=1:text=part_3_level_5_b\n"
        "t:text:0:creation_time=10:destroy_time=16:logger=1:animated=1:text=part_3_level_5_c\n"
        "t:text:0:creation_time=16:logger=1:animated=1:text=part_3_level_5_d\n";
    level->init();
    return level;
}

// Level 48: door = (A AND B) AND NOT C. The buttons A (by the start) and B
// (past the tunnel) stay on for a few seconds; C fills the tunnel floor
// between them and, through the inverter, shuts the door for a while when
// touched.
std::shared_ptr<LevelAbstract> Part3::getLevel6() {
    auto level = new_level("Level 1");
    level->level =
        " TTTTTTTTTTTTTTTT\n"
        "      xxxx  xxxxx\n"
        "   1  xxxx 2xxxxI\n"
        "    t xxxx    3 d\n"
        "                d\n"
        " p              d\n"
        "Ts xaxxccxxbxxxxxe T\n"
        "B  BBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "a:button:0:delay_after=5\n"
        "b:button:1:delay_after=5\n"
        "c:button:2:delay_after=3\n"
        "1:and:0,1,3\n"
        "2:inverter:2,4\n"
        "3:and:3,4,5\n"
        "d:door:5\n"
        "I:indicator:5\n"
        "t:text:0:wait_player=0.2:text=part_3_level_6\n";
    level->init();
    return level;
}

// Level 49: a dispenser appears at 8 s, and cell "1" is a wall until 8 s and a
// button from then on.
std::shared_ptr<LevelAbstract> Part3::getLevel7() {
    auto level = new_level("Level 1", "P3L7");
    level->level =
        "   TTTTTTTTTTT\n"
        "   x )xxxxx( x\n"
        "   x  )xxx(  x\n"
        "TTTx   )G(   I\n"
        "B            d\n"
        " p           d\n"
        " s xxxx1x0xxxIe T\n"
        "   BBBBBBBBBBBBBB\n";
    level->specials_types =
        "0:button:0\n"
        "d:door:0\n"
        "I:indicator:0\n"
        "G:giver:1:creation_time=8\n"
        "1:button:1:creation_time=8:delay_after=1000000\n"
        "1:wall:0:destroy_time=8\n";
    level->init();
    return level;
}

// Level 50: a clocked power source switches the shaft's field on and off
// every 0.75 s. Each on phase lifts the player and each off phase lets it
// coast to a stop, so entered on the beat the field carries it up the
// shaft in steps of five cells; entered off the beat, it drops back.
std::shared_ptr<LevelAbstract> Part3::getLevel8() {
    auto level = new_level("Level 6");
    level->level =
        " TTTTTTTTT\n"
        " xxxxggg\n"
        " xxxxggg\n"
        " xxxxgggxxe T\n"
        " xxxxgggBBBBB\n"
        " xxxxgggx\n"
        " xxxxgggx\n"
        " xxxxgggx\n"
        " xxxxgggx\n"
        " xxxxgggx\n"
        " xxxxgggx\n"
        " xxxxgLgx\n"
        " xxxxgggx\n"
        " xxxxgggx\n"
        " xxxxgggx\n"
        " xxxxgggx\n"
        " xxxxgggx\n"
        " xxxxgggx\n"
        "   P gggx\n"
        "     gggx\n"
        " p   gggx\n"
        "Ts xxxxxx\n"
        "B  BBBBBBBBBB\n";
    level->specials_types =
        "P:power:0:clock=0.75\n"
        "g:antigravity:0:rotation=2\n"
        "L:antigravity:0:rotation=2\n"
        "L:text:0:logger=1:animated=1:text=report_logger_f\n";
    level->init();
    return level;
}

// Level 51: a power source, a disabled gun, and antigravity fields, some of
// them sharing their cell with a body or a door.
std::shared_ptr<LevelAbstract> Part3::getLevel9() {
    auto level = new_level("Level 1");
    level->level =
        "   TTTTTTTTTTTT\n"
        "   xxxxxjxxcxxx\n"
        "   x( gVoggg)xx\n"
        "   (  gHogggg)x\n"
        "     /gxj: g gx\n"
        "     xd( ):g =x\n"
        "     )x G xg xx\n"
        " TT   ): /(g )k\n"
        "       )i( g  m\n"
        " p      l  g  m\n"
        "Ts :+   l  g /ke T\n"
        "x  xPxaxixaxbxxBBB\n"
        "B  BBBBBBBBBBBB\n";
    level->specials_types =
        "P:power:4\n"
        "a:button:1:delay_before=2:delay_after=0:rotation=0\n"
        "b:button:2:delay_before=2:delay_after=0:rotation=0\n"
        "c:button:3:delay_before=2:delay_after=0:rotation=2\n"
        "d:button:0:delay_before=2:delay_after=0:rotation=0\n"
        "i:indicator:1\n"
        "j:indicator:3\n"
        "k:indicator:0\n"
        "l:door:1\n"
        "o:door:3\n"
        "m:door:0\n"
        "G:gun:4:active=0\n"
        "g:antigravity:2:rotation=2\n"
        "o:antigravity:2:rotation=2\n"
        "=:antigravity:2:rotation=2\n"
        "=:cube:0\n"
        "H:antigravity:2:rotation=2\n"
        "H:redsphere:0\n"
        "V:antigravity:4:rotation=2\n"
        "V:cube:0\n";
    level->init();
    return level;
}

// Level 52: a combination lock. Three AND gates make one four-input AND
// of the four buttons, two on the floor and two on the ledges; each forgets
// 6 s after it is left, so all four take one quick round before the door.
// The buttons replace plain wall cells as the voice counts them (3.5 s).
std::shared_ptr<LevelAbstract> Part3::getLevel10() {
    auto level = new_level("Level 1", "P3L10");
    level->level =
        " TTTTTTTTTTTTTTT\n"
        "             xxx\n"
        "             xxx\n"
        "             xxx\n"
        "   x1x   x2x xxI\n"
        "      A a  z   d\n"
        "               d\n"
        " p             d\n"
        "Ts x0xxxxxx3xxxxe T\n"
        "B  BBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "0:button:0:delay_after=6:creation_time=3.5\n"
        "0:wall:0:destroy_time=3.5\n"
        "1:button:1:delay_after=6:creation_time=3.5\n"
        "1:wall:0:destroy_time=3.5\n"
        "2:button:2:delay_after=6:creation_time=3.5\n"
        "2:wall:0:destroy_time=3.5\n"
        "3:button:3:delay_after=6:creation_time=3.5\n"
        "3:wall:0:destroy_time=3.5\n"
        "A:and:0,1,5\n"
        "a:and:2,3,6\n"
        "z:and:5,6,4\n"
        "d:door:4\n"
        "I:indicator:4\n";
    level->init();
    return level;
}

// Level 53: one clock, two meanings. Its on phases power the field in the
// shaft, whose walls are lava, and open the door at the shaft's top; through
// the inverter, its off phases open the bottom door and the exit door. Enter
// in an off phase, ride the next on phase up onto the landing, and leave in
// the off phase after.
std::shared_ptr<LevelAbstract> Part3::getLevel11() {
    auto level = new_level("Level 1");
    level->level =
        " TTTTTTTTTTTTTTT\n"
        " xxxxxxgggguL D\n"
        " xxxxxxggggu  D\n"
        " xxxxxlggggxxxxxe T\n"
        " xxxxxlgggglxxxxBBB\n"
        " xxxxxlgggglxxxx\n"
        " xxxxxlgggglxxxx\n"
        " xxxxxlgggglxxxx\n"
        " xxxxxlgggglxxxx\n"
        " xxxxxlgggglxxxx\n"
        " xxxxxlgggglxxxx\n"
        " xxxxxlgggglxxxx\n"
        " xxxxxlgggglxxxx\n"
        " xxxxxlgggglxxxx\n"
        " xxxxxlgggglxxxx\n"
        " xxxxxlgggglxxxx\n"
        " xxxxxlgggglxxxx\n"
        " xxxxxlgggglxxxx\n"
        " xxxxxlgggglxxxx\n"
        " xxxxxlgggglxxxx\n"
        " xxxxxlgggglxxxx\n"
        " xxxxxlgggglxxxx\n"
        " xxxxxIgggglxxxx\n"
        "    v dgggglxxxx\n"
        "   P  dgggglxxxx\n"
        " p    dggggxxxxx\n"
        "Ts xxxxxxxx\n"
        "B  BBBBBBBBBBBBB\n";
    level->specials_types =
        "P:power:0:clock=4.5\n"
        "v:inverter:0,1\n"
        "g:antigravity:0:rotation=2\n"
        "d:door:1\n"
        "D:door:1\n"
        "u:door:0\n"
        "I:indicator:1\n"
        "L:text:0:logger=1:animated=1:wait_player=0.2:text=report_logger_g\n";
    level->init();
    return level;
}

// Level 54: the logic finale, one long way round. Below: a door on the
// inverted clock (open in its off phases), then an AND of a floor button and
// a ceiling button. A powered field lifts the player to the upper corridor,
// which leads back: a door that is an AND of the inverted tunnel buttons and
// a second clock, then a last door on the first clock's inverter again, and
// the exit above the start.
std::shared_ptr<LevelAbstract> Part3::getLevel12() {
    auto level = new_level("Level 1", "P3L12");
    level->level =
        "    TTTTTTTTTTTTTTTTTTTTTTT\n"
        "    xxxxxxxxxxxxxxxxxxxxxxx\n"
        "      D     9  xxxxx    ggx\n"
        "      D   Q 9N          ggx\n"
        "      D     9n          ggx\n"
        " Te xxxxxxxxxxxxcccxxxxxggx\n"
        "xxxxxxxxxxxxxxxxxxxxxxxxggx\n"
        "xxxxxxxxxxxxxxxxxxxxxxxxggx\n"
        "xxxxxxxxxxxxxxxxbxxxxxxxggx\n"
        "x     v d           4   ggx\n"
        "x    P  d         A 4 G ggx\n"
        "xp      d           4   ggx\n"
        "Ts xxxxxxxxxaxxxxxxxxxxxxxx\n"
        "B  BBBBBBBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "P:power:0:clock=3\n"
        "v:inverter:0,1\n"
        "d:door:1\n"
        "D:door:1\n"
        "a:button:2:delay_after=4\n"
        "b:button:3:rotation=2:delay_after=2\n"
        "A:and:2,3,4\n"
        "4:door:4\n"
        "G:power:5\n"
        "g:antigravity:5:rotation=2\n"
        "c:button:6:delay_after=2\n"
        "n:inverter:6,7\n"
        "Q:power:8:clock=1.5\n"
        "N:and:7,8,9\n"
        "9:door:9\n";
    level->init();
    return level;
}

}  // namespace nal
