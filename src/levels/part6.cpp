// Chapter 6: guns.
#include "levels/chapters.h"

namespace nal {

LevelList Part6::getLevels() {
    return {
        getLevel0(),  getLevel1(),  getLevel2(),  getLevel3(),  getLevel4(),
        getLevel5(),  getLevel6(),  getLevel7(),  getLevel8(),  getLevel9(),
        getLevel10(), getLevel11(), getLevel12(), getLevel13(), getLevel14(),
        getLevel15(), getLevel16(), getLevel17(), getLevel18(), getLevel19(),
    };
}

// Level 82: the entrance of the weapons wing, built while VURORA writes the
// new set. Each door opens on the line that announces what lies behind it
// (powers created at 12 s and 15.5 s, the last at 28 s, while she welcomes
// it), and the way to each takes about that long: four folded floors (the
// second flooded, the third's far end holding the button of the hatch to the
// fourth) up to door a, a pit to door b, then the hall's three floors up to
// the button at the far end of the top one and back to door c, which needs
// that button too. The gun on display hangs over the top floor and wakes at
// 19 s ("And guns"), following the player, unarmed.
std::shared_ptr<LevelAbstract> Part6::getLevel0() {
    auto level = new_level("Level 0", "P6L0", "New Cycle");
    level->level =
        "                TTTTTTTTTTTxTTTTTTTTTTTTTTTTTTTTx\n"
        "                           xxxxxxxxxxxxxxxxxxxxxx\n"
        "                           xxxxxxxxxxxxxxxxxxxxxx\n"
        "                e          xxxxxxxxxxxxxxxxxxxxxx\n"
        "                xxx        KxxRAxxxxxxxxGgxxxxxxx\n"
        "                           c                    x\n"
        "                    xxxx   c        x     t     x\n"
        "                           c        x           x\n"
        "                xxxxxxxxxxxx   xxxxxxxxxxxxxxxnxx\n"
        "                xxxxxxxxxxxx                    x\n"
        "                xxxxxxxxxxxx                    x\n"
        "TTTTTTTTTTTTTTTTxxxxxxxxxxxx        x   ll      x\n"
        "xxxxxxxxxxxxxPIxxxxxxxxxQJxxxxxxxxxxxxxxxxxxx   x\n"
        "x              a           b                    x\n"
        "x       x      a           b                    x\n"
        "x       x      a           b                    x\n"
        "xhhxxxxxxxxxxxxxxxx     xxxxxxxllxxxxxxxxllxxxxxx\n"
        "x              xxxx     xxxxxxxxxxxxxxxxxxxxxxxxx\n"
        "x              xxxx  x  xxxxxxxxxxxxxxxxxxxxxxxxx\n"
        "x      x  x    xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n"
        "x   xxxxxxxxxxkxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n"
        "xwwwwwwwwwxwwwwxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n"
        "xwwwwwwwwwwwwwwxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n"
        "xwwwwwxwwwwwwwwxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n"
        "xxxxxxxxxxxx   xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n"
        "x              xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n"
        "x              xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n"
        "xp             xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n"
        "xs xxllxxxllxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n"
        "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB\n"
        "\n";
    level->specials_types =
        "w:water:0\n"
        "P:power:1:creation_time=12\n"
        "Q:power:2:creation_time=15.5\n"
        "g:power:4:creation_time=19\n"
        "R:power:3:creation_time=28\n"
        "I:indicator:1\n"
        "J:indicator:2\n"
        "K:indicator:6\n"
        "a:door:1\n"
        "b:door:2\n"
        "c:door:6\n"
        "k:button:5:delay_before=0.2:delay_after=100000\n"
        "h:door:5\n"
        "n:button:7:delay_before=0.2:delay_after=100000\n"
        "A:and:3,7,6\n"
        "G:gun:4:active=0\n"
        "t:text:0:wait_player=0.3:text=part_6_level_0\n";
    level->cancel_mirror = true;
    level->init();
    return level;
}

// Level 83: one live gun over an open floor. The door's button needs 5.5 s of
// holding: under the roof the gun's shots hit the roof, in the open they
// hit the N.A.L. Once open, the door stays open 5 s, time to run.
std::shared_ptr<LevelAbstract> Part6::getLevel1() {
    auto level = new_level("Level 1", "P6L1");
    level->level =
        "   TTTTTTTTTTTTTTTTTTTTTT\n"
        "   x        PGx       x\n"
        "TTTx                  x\n"
        "B   t          u      x\n"
        "                      I\n"
        "      xxxxx       xxx d\n"
        " p                    d\n"
        " s xxxxxx0xxxxxxxxxxxxxe T\n"
        "   BBBBBBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "P:power:1\n"
        "G:gun:1\n"
        "0:button:0:delay_before=5.5:delay_after=5\n"
        "d:door:0\n"
        "I:indicator:0\n"
        "t:text:0:text=part_6_level_1\n"
        "u:text:0:wait_player=0.3:text=part_6_level_1_b\n";
    level->init();
    return level;
}

// Level 84: a gun at the end of a corridor. The door's button lies between
// two cover blocks in its reach: holding it 6 s in the open is death,
// behind the last block the shots hit the block. The door stays open 3 s.
std::shared_ptr<LevelAbstract> Part6::getLevel2() {
    auto level = new_level("Level 1");
    level->level =
        "   TTTTTTTTTTTTTTTTTTTTT\n"
        "TTTx               d  xP\n"
        "B     t        x  xd  Gx\n"
        " p             x  xd  xx\n"
        " s xxxxxxxxxxxxxx0Ie  xx\n"
        "   BBBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "P:power:1\n"
        "P:wall:0\n"
        "G:gun:1\n"
        "0:button:0:delay_before=6:delay_after=3\n"
        "d:door:0\n"
        "I:indicator:0\n"
        "t:text:0:text=part_6_level_2\n";
    level->init();
    return level;
}

// Level 85: two guns cross their fire over the floor. The door's button (4 s)
// lies in the underpass below it, where the bridge is the wall between the
// N.A.L. and both guns; the door lies beyond their reach.
std::shared_ptr<LevelAbstract> Part6::getLevel3() {
    auto level = new_level("Level 1", "P6L3");
    level->level =
        "   TTTTTTTTTTTTTTTTTTTTTTT\n"
        "   x       xxxxx     x\n"
        "TTTx       PG GQ     x\n"
        "B                    I\n"
        "                     d\n"
        " p                   d\n"
        " s xxxxx   xxxxx   xxxe T\n"
        "   BBBBBx       xBBBBBBBBB\n"
        "        xxxx0xxxx\n"
        "        BBBBBBBBB\n";
    level->specials_types =
        "P:power:1\n"
        "Q:power:1\n"
        "G:gun:1\n"
        "0:button:0:delay_before=4:delay_after=4\n"
        "d:door:0\n"
        "I:indicator:0\n";
    level->init();
    return level;
}

// Level 86: the gun guarding the climb to the exit is fed by an inverter of the
// button's circuit: it fires while nothing presses the button. The exit
// door's button (5 s) sits right in front of it; the cube by the start,
// pushed into the first button's pit, puts the gun to sleep for good.
std::shared_ptr<LevelAbstract> Part6::getLevel4() {
    auto level = new_level("Level 1", "P6L4");
    level->level =
        "   TTTTTTTTTTTTTTTTTT\n"
        "   x        d  x   x\n"
        "   x        de x   x\n"
        "   x      xxIxxx   x\n"
        "   x              GP\n"
        "   x           xbx x\n"
        "TTTx   N           x\n"
        "B            xx    x\n"
        " p  +              x\n"
        " s xxxx  xxxxxxxxxxx\n"
        "   BBBB00BBBBBBBBBBB\n";
    level->specials_types =
        "0:button:0:delay_before=0.2:delay_after=0.5\n"
        "N:inverter:0,1\n"
        "G:gun:1\n"
        "P:power:2\n"
        "P:wall:0\n"
        "b:button:3:delay_before=5:delay_after=4\n"
        "d:door:3\n"
        "I:indicator:3\n";
    level->init();
    return level;
}

// Level 87: moving cover: a low corridor runs straight at a gun, too low to jump
// in. Pushed ahead, the cube takes the shots until the shaft up to the exit.
std::shared_ptr<LevelAbstract> Part6::getLevel5() {
    auto level = new_level("Level 1");
    level->level =
        "   TTTTTTTTTTTTTTTTTTTT\n"
        "   xxxxxxxxxxxxxxxxxxxx\n"
        "   x            t     x\n"
        "   xxxxxxxxxxxe xxxxx x\n"
        "   xxxxxxxxxxxxxxxxxx xxx\n"
        "TTTxxxxxxxxxxxxxxxxxx xxx\n"
        "xp  +                   GP\n"
        "Bs xxxxxxxxxxxxxxxxxxxxxxx\n"
        "   BBBBBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "G:gun:1\n"
        "P:power:1\n"
        "P:wall:0\n"
        "t:text:0:wait_player=0.5:text=part_6_level_5\n";
    level->init();
    return level;
}

// Level 88: a bouncer launch across a gun's line of fire. The shaft to the exit
// is too tall to climb under fire; the bouncer at its foot, switched on by
// 7.5 s on its button, throws the N.A.L. past the gun in one go.
std::shared_ptr<LevelAbstract> Part6::getLevel6() {
    auto level = new_level("Level 1");
    level->level =
        "   TTTTTTTTTTTT\n"
        "   x          x\n"
        "   x    t e   x\n"
        "   xxxxxxxxx  x\n"
        "   x       x  x\n"
        "   x       x  GP\n"
        "TTTx       x  x\n"
        "B     xxx  x  x\n"
        " p          M x\n"
        " s xxxxbxxxxxxx\n"
        "   BBBBBBBBBBBB\n";
    level->specials_types =
        "G:gun:1\n"
        "P:power:1\n"
        "P:wall:0\n"
        "b:button:2:delay_before=7.5:delay_after=100000\n"
        "M:bouncer:2:force=0.6\n"
        "t:text:0:wait_player=0.3:text=part_6_level_6\n";
    level->init();
    return level;
}

// Level 89: bullets, lava and bouncers, the room built as the voice speaks.
// A low bouncer on a pillar in the first pit kicks the N.A.L. up onto a
// block, whose lava pits are hopped under a roof out of the gun's sight. The
// big bouncer in the hall's lava comes on at 8.5 s, with "Use it to fly over
// the lava", and throws the N.A.L. toward the gun up to a ledge with more
// pits; under its roof it waits for the last bouncer, on at 15 s ("Or under
// the bullets. Both, ideally."), up to a long high platform of lava pits
// under three more guns to the exit.
std::shared_ptr<LevelAbstract> Part6::getLevel7() {
    auto level = new_level("Level 1", "P6L7");
    level->level =
        "   "
        "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT"
        "TTT\n"
        "   x                                        xGP                         HP   PH        HP "
        "     x\n"
        "   x                                                                                      "
        "   e x\n"
        "   x         xxxxxxxxxxxxxxxxxxxxxxx                            "
        "xxxxllxxxxllxxxllxxxllxxxllxxxxx\n"
        "   x         xxxxxxxxxxxxxxxxxxxxxxx                    xxxx    "
        "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n"
        "   x          t                                                 "
        "Rxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n"
        "   x                                                         N  "
        "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n"
        "   x                                           "
        "xxxxxxllxxlxxlxllxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n"
        "TTTx         xxxllxlxxllxxlxxllx               xxxxxxxxxxxxxxxxx\n"
        "B            xxxxxxxxxxxxxxxxxxx               Qxxxxxxxxxxxxxxxx\n"
        " p        K  xxxxxxxxxxxxxxxxxxx         M     xxxxxxxxxxxxxxxxx\n"
        " s xxxxxxlxllxxxxxxxxxxxxxxxxxxxxxxllllllxlllllxxxxxxxxxxxxxxxxx\n";
    level->specials_types =
        "G:gun:1\n"
        "H:gun:1\n"
        "P:power:1\n"
        "P:wall:0\n"
        "K:bouncer:1:force=0.45\n"
        "Q:power:2:creation_time=8.5\n"
        "Q:wall:0\n"
        "M:bouncer:2:force=0.55\n"
        "R:power:3:creation_time=15\n"
        "R:wall:0\n"
        "N:bouncer:3:force=0.5\n"
        "t:text:0:text=part_6_level_7\n";
    level->init();
    return level;
}

// Level 90: the gauntlet: four guns over the chapter so far. Lava pits to
// jump while moving under the first, the door's 5 s button held under a
// roof below the second, a cube pushed down a low corridor as cover from
// the third up to the shaft before it, and the bouncer on a pillar in the
// lava up to the exit ledge past the fourth.
std::shared_ptr<LevelAbstract> Part6::getLevel8() {
    auto level = new_level("Level 1", "P6L8");
    level->level =
        "   TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT\n"
        "   x     x           x  x                    x            x\n"
        "   x     x           x  x                    x            x\n"
        "   x     GP          x  x                    GP       e   x\n"
        "   x                 GP x                         xxxxxxxxx\n"
        "   x                    x                         x\n"
        "   x                    x                         x\n"
        "   x            xxxxx   x                     M   x\n"
        "TTTx                    Ixxxxxxxxxxxxxx  xllllxllxxxxxxxxxx\n"
        "B                       dxxxxxxxxxxxxxx  xxxxxxxxxxxxxxxxxx\n"
        " p                      d +                GPxxxxxxxxxxxxxx\n"
        " s xxxlllxxlllxxxx0xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n"
        "   BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "G:gun:1\n"
        "P:power:1\n"
        "P:wall:0\n"
        "0:button:0:delay_before=5:delay_after=4\n"
        "d:door:0\n"
        "I:indicator:0\n"
        "M:bouncer:1:force=0.55\n";
    level->init();
    return level;
}

// Level 91: guns on a clock (2.5 s on, 2.5 s off, its lamps counting down):
// three buttons, each right under a gun, latch after 1.8 s and open the door
// only all together (two AND gates), so each is held in an off phase; the
// firing in between is waited out under the huts between them.
std::shared_ptr<LevelAbstract> Part6::getLevel9() {
    auto level = new_level("Level 1");
    level->level =
        "   TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT\n"
        "   x        xx           xx           xx    x\n"
        "   x   k    xC           xx           xx    x\n"
        "TTTx        G      A     G      Z     G     I\n"
        "B              xxxxxxxxx     xxxxxxxxx      d\n"
        " p                                          d\n"
        " s xxxxxxxxx0xxxxxxxxxxxx1xxxxxxxxxxxx2xxxxxxe T\n"
        "   BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "C:power:1:clock=2.5\n"
        "G:gun:1\n"
        "0:button:0:delay_before=1.8:delay_after=100000\n"
        "1:button:2:delay_before=1.8:delay_after=100000\n"
        "2:button:4:delay_before=1.8:delay_after=100000\n"
        "A:and:0,2,5\n"
        "Z:and:5,4,3\n"
        "d:door:3\n"
        "I:indicator:3\n"
        "k:text:0:logger=1:animated=1:text=report_logger_k\n";
    level->init();
    return level;
}

// Level 92: guns beside gravity fields that pull upward. The first shaft
// carries the N.A.L. up past the gun in its wall to a ledge; down the other
// side, the second field is off until the button in the niche (out of the
// low gun's sight) has been held 3 s, then it lifts the N.A.L. from over the
// lava past the gun above the exit ledge.
std::shared_ptr<LevelAbstract> Part6::getLevel10() {
    auto level = new_level("Level 1");
    level->level =
        "   TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT\n"
        "   x                     x       GPx\n"
        "   x     Fgg             xhh    e  x\n"
        "   x     xggxxxxxxxx     xhhxxxxxxxx\n"
        "   x     xggxxxxxxxx     xhhx\n"
        "   x     xggGPxxxxxx     xhhx\n"
        "TTTx     xggxxxxxxxx    Hxhhx\n"
        "B        xggxxxxxxxx    xxhhx\n"
        " p        ggxxxx          hhx\n"
        " s xxxxxxxxxxxxxx0xxxxllllhhx\n"
        "   BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "g:antigravity:2:rotation=2\n"
        "F:power:2\n"
        "G:gun:1\n"
        "P:power:1\n"
        "P:wall:0\n"
        "F:wall:0\n"
        "H:gun:1\n"
        "h:antigravity:3:rotation=2\n"
        "0:button:3:delay_before=3:delay_after=100000\n";
    level->init();
    return level;
}

// Level 93: a dispenser makes the shield: the long low corridor runs straight
// at a gun, and the shaft up to the exit opens only after 3.5 s on the button
// under it, two cells from the gun. The button at the corridor's start drops
// a cube from the dispenser between the two (a fresh one each press).
std::shared_ptr<LevelAbstract> Part6::getLevel11() {
    auto level = new_level("Level 1", "P6L11");
    level->level =
        "   TTTTTTTTTTTTTTTTTTTTTTTTTTTTTT\n"
        "   xxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n"
        "   x                e        x\n"
        "   xxxxxxxxxxxxxxxxxxxxxxxxx xx\n"
        "   xxxxxxxxxxxxxxxxxxxxxxxxx Ixx\n"
        "TTTxxxxxxxxxxxxxxxxxxxxxxxxxdDxx\n"
        "xp                             GP\n"
        "Bs x0xxxxxxxxxxxxxxxxxxxxxxxhxxxx\n"
        "   BBBBBBBBBBBBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "D:giver:0\n"
        "0:button:0:delay_before=0:delay_after=0.2\n"
        "h:button:2:delay_before=3.5:delay_after=3\n"
        "d:door:2\n"
        "I:indicator:2\n"
        "G:gun:1\n"
        "P:power:1\n"
        "P:wall:0\n";
    level->init();
    return level;
}

// Level 94: each door's button also wakes the guns over the run to it (one
// circuit for both): the guns sleep until it is pressed, then the door stays
// open a few seconds, time to run under them. Three such runs: along the
// floor, down steps and over a lava pit from a button on a ledge, over a
// block. The guns arrive at 3.5 s, as the voice names them.
std::shared_ptr<LevelAbstract> Part6::getLevel12() {
    auto level = new_level("Level 1", "P6L12");
    level->level =
        "   TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT\n"
        "   x     xGx   xGx   x        xHx    xHx   x   xKx    xKx   x\n"
        "   x                 x                     x                x\n"
        "TTTx                 x  1                  x                x\n"
        "B                    I xxx                 J                Y\n"
        "                     d   xx                D        x       Z\n"
        " p                   d     xx              D       xx       Z\n"
        " s xxx0xxxxxxxxxxxxxxxxxxxxxxxlllxxxxxxxxxxxx2xxxxxxxxxxxxxxxe T\n"
        "   BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "0:button:1:delay_before=0.3:delay_after=4\n"
        "d:door:1\n"
        "I:indicator:1\n"
        "G:gun:1:creation_time=3.5\n"
        "1:button:2:delay_before=0.3:delay_after=4.5\n"
        "D:door:2\n"
        "J:indicator:2\n"
        "H:gun:2:creation_time=3.5\n"
        "2:button:3:delay_before=0.3:delay_after=3\n"
        "Z:door:3\n"
        "Y:indicator:3\n"
        "K:gun:3:creation_time=3.5\n";
    level->init();
    return level;
}

// Level 95: guns and timed double doors: the first door's button lies out of
// the guns' reach, and the door closes 2.5 s after the N.A.L. leaves it; the
// run to it crosses a lava pit under two guns. Behind it, the second door's
// button needs 6 s under a roof while two more guns fire, then the run over
// another lava pit has 3 s.
std::shared_ptr<LevelAbstract> Part6::getLevel13() {
    auto level = new_level("Level 1");
    level->level =
        "   TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT\n"
        "   x      xGP   xGP   x            xGP  xGP    x\n"
        "TTTx                  x                        x\n"
        "B                     I   xxxxxxxxx            J\n"
        "\n"
        " p                    D                        E\n"
        " s xx0xxxxxxllxxxxxxxxxxxxxxx1xxxxxxxxlllxxxxxxxe T\n"
        "   BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "0:button:0:delay_before=0.2:delay_after=2.5\n"
        "D:doubledoor:0\n"
        "I:indicator:0\n"
        "1:button:2:delay_before=6:delay_after=3\n"
        "E:doubledoor:2\n"
        "J:indicator:2\n"
        "G:gun:1\n"
        "P:power:1\n"
        "P:wall:0\n";
    level->init();
    return level;
}

// Level 96: a long water channel under guns: walls hang down into the water
// between the start, nine chambers and the exit, so the N.A.L. swims under
// them (water slows it, and lets it push), surfacing under fire in six
// chambers with a gun and breathing under the low roofs of two others.
std::shared_ptr<LevelAbstract> Part6::getLevel14() {
    auto level = new_level("Level 1", "P6L14");
    level->level =
        "   TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT\n"
        "TTTx    xx PG  xxxxxxxxxGP   xx     xxPG   xxxxxxxxxPG   xx  GP xxPG\n"
        "B       xx     xxxxxxxxx     xx     xx     xxxxxxxxx     xx     xx\n"
        " p      xx     xx     xx     xx     xx     xx     xx     xx     xx\n"
        " s xxxxwxxwwwwwxxwwwwwxxwwwwwxxwwwwwxxwwwwwxxwwwwwxxwwwwwxxwwwwwxxwwwwxxxe T\n"
        "   BBBBwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwBBBBBB\n"
        "   BBBBwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwBBBBBB\n"
        "   BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "G:gun:1\n"
        "P:power:1\n"
        "P:wall:0\n";
    level->init();
    return level;
}

// Level 97: two guns in a tall sideways-gravity room: the field fills the
// chamber and pulls toward the far wall, which becomes the floor to walk up
// past the guns, hopping over the bumps on it; the field lets go at the top,
// where the exit's door opens 5.5 s into the room.
std::shared_ptr<LevelAbstract> Part6::getLevel15() {
    auto level = new_level("Level 1");
    level->level =
        "   TTTTTTTTTTTTTTTTTT\n"
        "   xxxxxggggggg   D Y\n"
        "   xxxxxggggggg   Dex\n"
        "   xxxxxggggggxxxxxxx\n"
        "   xxxxxggggggxx\n"
        "   xFxxxgggggggx\n"
        "   xxxPGgggggggx\n"
        "   xxxxxgggggggx\n"
        "   xxxxxggggggxx\n"
        "   xxxxxgggggggx\n"
        "   xxxPHgggggggx\n"
        "   xxxxxgggggggx\n"
        "TTTx    ggggggxx\n"
        "B       gggggggx\n"
        " p      gggggggx\n"
        " s xxxxxxxxxxxxx\n"
        "   BBBBBBBBBBBBB\n";
    level->specials_types =
        "g:antigravity:2:rotation=1\n"
        "F:power:2\n"
        "F:wall:0\n"
        "G:gun:1\n"
        "H:gun:1\n"
        "P:power:1\n"
        "P:wall:0\n"
        "D:door:3\n"
        "Y:power:3:creation_time=5.5\n";
    level->init();
    return level;
}

// Level 98: a combination lock under fire: three buttons, each latched by 1.5 s
// of holding, open the door only all together (two AND gates). Each lies
// under its own roof, and the gun between them fires at the open floor.
std::shared_ptr<LevelAbstract> Part6::getLevel16() {
    auto level = new_level("Level 6", "P6L16");
    level->level =
        "   TTTTTTTTTTTTTTTTTTTTTT\n"
        "   x     A   PG   Z    x\n"
        "TTTx                   x\n"
        "B      xxx   xxx  xxx  I\n"
        "                       d\n"
        " p                     d\n"
        " s xxxxxx0xxxx1xxxx2xxxxe T\n"
        "   BBBBBBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "0:button:0:delay_before=1.5:delay_after=100000\n"
        "1:button:1:delay_before=1.5:delay_after=100000\n"
        "2:button:2:delay_before=1.5:delay_after=100000\n"
        "A:and:0,1,5\n"
        "Z:and:5,2,4\n"
        "d:door:4\n"
        "I:indicator:4\n"
        "G:gun:7\n"
        "P:power:7\n"
        "P:wall:0\n";
    level->init();
    return level;
}

// Level 99: guns, lava and a dispenser: the button by the start drops a cube
// at the far end of the low corridor, in front of its gun; the way to it
// crosses two lava pits under a gun in the hall. The shaft up to the exit
// opens after 4 s on the button behind the cube.
std::shared_ptr<LevelAbstract> Part6::getLevel17() {
    auto level = new_level("Level 1");
    level->level =
        "   TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT\n"
        "   x       xGP xxxxxxxxxxxxxxxxxxxxx\n"
        "   x           x        e        x\n"
        "   x            xxxxxxxxxxxxxxxx xx\n"
        "   x            xxxxxxxxxxxxxxxx Ixx\n"
        "TTTx            xxxxxxxxxxxxxxxxdDxx\n"
        "xp                                 GP\n"
        "Bs x0xxlllxxlllxxxxxxxxxxxxxxxxxhxxxx\n"
        "   BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "D:giver:0\n"
        "0:button:0:delay_before=0:delay_after=0.2\n"
        "h:button:2:delay_before=5:delay_after=3\n"
        "d:door:2\n"
        "I:indicator:2\n"
        "G:gun:1\n"
        "P:power:1\n"
        "P:wall:0\n";
    level->init();
    return level;
}

// Level 100: the wing in one room: the door's button (4 s) lies under a roof
// below a gun on a clock; the door stays open 3 s. Behind it a
// lava pit, and the bouncer on its pillar throws the N.A.L. up to the exit
// ledge past a second gun, where the last report waits.
std::shared_ptr<LevelAbstract> Part6::getLevel18() {
    auto level = new_level("Level 1");
    level->level =
        "   TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT\n"
        "   x        xx     x   x          x\n"
        "   x        xC     x   x          x\n"
        "   x        G      x   HQ    ke   x\n"
        "   x               x        xxxxxxx\n"
        "TTTx               I        x\n"
        "B         xxxxx    d        x\n"
        " p                 d     M  x\n"
        " s xxxxxxxxx0xxxxxxxxllllxllx\n"
        "   BBBBBBBBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "C:power:1:clock=2.5\n"
        "G:gun:1\n"
        "0:button:0:delay_before=4:delay_after=3\n"
        "d:door:0\n"
        "I:indicator:0\n"
        "H:gun:3\n"
        "Q:power:3\n"
        "Q:wall:0\n"
        "M:bouncer:3:force=0.55\n"
        "k:text:0:logger=1:animated=1:text=report_logger_l\n";
    level->init();
    return level;
}

// Level 101: the last turrets, the chapter in one run. The door's button
// lies right under a gun on a clock (3 s on, 3 s off) and needs 2 s, so it
// is held while the gun sleeps; the door then stays open 5 s, and while it
// is open an inverter of the same circuit puts the gun over the water
// channel behind it to sleep: swim under its walls before it wakes. Then a
// low corridor at a gun: the button at its start drops a cube from the
// dispenser, pushed as a shield up to the shaft, whose door opens after 3 s
// on the button under it. Above, the bouncer on its pillar in the lava
// throws the N.A.L. up past the last gun to the exit lift.
std::shared_ptr<LevelAbstract> Part6::getLevel19() {
    auto level = new_level("Level 1", "P6L19");
    level->level =
        "                                                 TTTTTTTTTTTTTTTTTTTTT\n"
        "                                                 x        x          x\n"
        "                                                 x        x          x\n"
        "                                                 x        HQ         x\n"
        "                                                 x               e   x\n"
        "                                                 x           xxxxxxxxx\n"
        "                                                 x          xxxxxxxxxx\n"
        "                                                 x          xxxxxxxxxx\n"
        "                                                 x      M   xxxxxxxxxx\n"
        "   xTTTTTTTTTTTTTTTTTTTTTTTTTTTTTxxxxxxxxxxxxxxxxxxx  llxlllxxxxxxxxxx\n"
        "TTTx       G     I    xx J  xx   xxxxxxxxxxxxxxxxxxx  xxxxxxxxxxxxxxxx\n"
        "B    xxxxx       d    xx    xx   xxxxDxxxxxxxxxxxxxxffLxxxxxxxxxxxxxxx\n"
        " p               dwwwwxxwwwwxxwww                       KPxxxxxxxxxxxx\n"
        " s xxxxCxxx0xxxxxxwwwwwwwwwwwwwwwNaxxxxxxxxxxxxxxxxxhxxxxxxxxxxxxxxxxx\n"
        "   BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB\n";
    level->specials_types =
        "C:power:1:clock=3\n"
        "C:wall:0\n"
        "G:gun:1\n"
        "0:button:0:delay_before=2:delay_after=5\n"
        "d:door:0\n"
        "I:indicator:0\n"
        "N:inverter:0,6\n"
        "N:wall:0\n"
        "J:gun:6\n"
        "a:button:8:delay_before=0:delay_after=0.2\n"
        "D:giver:8\n"
        "h:button:2:delay_before=3:delay_after=3\n"
        "f:door:2\n"
        "L:indicator:2\n"
        "K:gun:3\n"
        "P:power:3\n"
        "P:wall:0\n"
        "H:gun:3\n"
        "Q:power:3\n"
        "Q:wall:0\n"
        "M:bouncer:3:force=0.55\n";
    level->init();
    return level;
}

}  // namespace nal
