#pragma once
// Rooms that two chapters hold alike: the trailer climbs parts of the
// ascension again and ends with the very last regular level, one cell
// holding the two closing texts.

namespace nal {

inline constexpr const char* kTheEndMap = "a";
inline constexpr const char* kTheEndLegend =
    "a:text:0:creation_time=0:destroy_time=6:text=the_end\n"
    "a:text:0:creation_time=7:text=thanks_for_playing\n";

// The old lift shaft of level 104; level 111 climbs it again. The ground
// floor and fourteen above it, each closed above by a hatch over its lift (a
// bouncer). The lift
// and its hatch share the circuit of a button at the floor's far end, so the
// player crosses every floor and back before it is thrown up; the walks take
// as long as the voice (45 s), and the floors vary what lies in the way:
// bumps, hanging walls, lava, a wall. The third floor's lift is an upward
// field behind its hatch, the fifth a bouncer on a clock of 1 s ("it still
// works, mostly"), and two floors that only turn the climb to the other wall
// have a lift on the source in the rock and an open way up. The door to the
// exit on the top landing opens at 44 s, as the voice ends.
inline constexpr const char* kOldLiftShaftMap =
    "   TTTTTTTTTTTTTTT\n"
    "   4          d  x\n"
    "   x  y       d ex\n"
    "   xxxx~~~xxxxxxxx\n"
    "   x             x\n"
    "   x             x\n"
    "   x    U   lll  x\n"
    "   x^^^xxxxxxxxxVx\n"
    "   x      xxx    x\n"
    "   x             x\n"
    "   x O           x\n"
    "   xxxx@@@xxxxxxNx\n"
    "   x             x\n"
    "   x             x\n"
    "   x    K  x  x  x\n"
    "   x???xxxxxxxxxMx\n"
    "   x             x\n"
    "   x             x\n"
    "   x H     lll   x\n"
    "   xxxx===xxxxxxYx\n"
    "   x             x\n"
    "   x        x    x\n"
    "   x    G   x    x\n"
    "   x   xxxxxxxxxzx\n"
    "   x             x\n"
    "   x             x\n"
    "   x F   lll     x\n"
    "   xxxxxxxxxxx%%%x\n"
    "   x             x\n"
    "   x   xxx       x\n"
    "   x           Q x\n"
    "   xZxxxxxx$$$xxxx\n"
    "   x             x\n"
    "   x      h      x\n"
    "   x   lllll E   x\n"
    "   xrxxxxxxxxx###x\n"
    "   x             x\n"
    "   x    x        x\n"
    "   x    x      D x\n"
    "   xqxxxxxxcccxxxx\n"
    "   x             9\n"
    "   x             x\n"
    "   x        C    x\n"
    "   xoxxxxxxxxx   x\n"
    "   x             x\n"
    "   x             x\n"
    "   x           J x\n"
    "   x&&xxxxxxxxxxxx\n"
    "   xgg           x\n"
    "   xgg           x\n"
    "   xgg     lll   x\n"
    "   xxxx666xxxxxxnx\n"
    "   x        x    x\n"
    "   x             x\n"
    "   x    m        x\n"
    "   x!!!xxxxxxxxxvx\n"
    "   x             P\n"
    "   x             x\n"
    "   x A      x    x\n"
    "   xxxx555xxxxxxWx\n"
    "   x             x\n"
    "TTTx     t       x\n"
    "B                x\n"
    " p      k        x\n"
    " s xxxxxxxxxxxxxux\n"
    "   BBBBBBBBBBBBBBB\n";

inline constexpr const char* kOldLiftShaftLegend =
    "P:power:0\n"
    "P:wall:0\n"
    "J:bouncer:0:force=1\n"
    "F:bouncer:0:force=1\n"
    "u:button:5:delay_before=0.3:delay_after=100000\n"
    "k:bouncer:5:force=1\n"
    "W:button:14:delay_before=0.3:delay_after=100000\n"
    "A:bouncer:14:force=1\n"
    "v:button:6:delay_before=0.3:delay_after=100000\n"
    "m:bouncer:6:force=1\n"
    "n:button:7:delay_before=0.3:delay_after=100000\n"
    "g:antigravity:7:rotation=2\n"
    "o:button:8:delay_before=0.3:delay_after=100000\n"
    "c:door:8\n"
    "9:power:9:clock=1\n"
    "9:wall:0\n"
    "C:bouncer:9:force=1\n"
    "q:button:10:delay_before=0.3:delay_after=100000\n"
    "D:bouncer:10:force=1\n"
    "r:button:11:delay_before=0.3:delay_after=100000\n"
    "E:bouncer:11:force=1\n"
    "Z:button:12:delay_before=0.3:delay_after=100000\n"
    "Q:bouncer:12:force=1\n"
    "z:button:2:delay_before=0.3:delay_after=100000\n"
    "G:bouncer:2:force=1\n"
    "Y:button:1:delay_before=0.3:delay_after=100000\n"
    "H:bouncer:1:force=1\n"
    "M:button:16:delay_before=0.3:delay_after=100000\n"
    "K:bouncer:16:force=1\n"
    "N:button:17:delay_before=0.3:delay_after=100000\n"
    "O:bouncer:17:force=1\n"
    "V:button:3:delay_before=0.3:delay_after=100000\n"
    "U:bouncer:3:force=1\n"
    "5:door:5\n"
    "!:door:14\n"
    "6:door:6\n"
    "&:door:7\n"
    "&:antigravity:7:rotation=2\n"
    "#:door:10\n"
    "$:door:11\n"
    "%:door:12\n"
    "=:door:2\n"
    "?:door:1\n"
    "@:door:16\n"
    "^:door:17\n"
    "~:door:3\n"
    "d:door:4\n"
    "4:power:4:creation_time=44\n"
    "4:wall:0\n"
    "t:text:0:text=part_7_level_2_title\n"
    "h:text:0:wait_player=0.3:text=part_7_level_2\n"
    "y:text:0:wait_player=0.3:text=part_7_level_2_b\n";

// The archives of levels 105 and 112, then the upper archives of levels 106
// and 113: the same devices and records on two maps.
inline constexpr const char* kArchivesLegend =
    "P:power:0\n"
    "P:wall:0\n"
    "g:antigravity:0:rotation=2\n"
    "a:text:0:wait_player=0.3:text=end_archive_a\n"
    "b:text:0:wait_player=0.3:text=end_archive_b\n"
    "c:text:0:wait_player=0.3:text=end_archive_c\n"
    "u:button:2:delay_before=0.3:delay_after=100000\n"
    "h:door:2\n"
    "v:button:3:delay_before=0.3:delay_after=100000\n"
    "k:door:3\n"
    "y:button:4:delay_before=0.3:delay_after=100000\n"
    "m:door:4\n"
    "z:button:5:delay_before=0.3:delay_after=100000\n"
    "n:door:5\n"
    "r:button:6:delay_before=0.3:delay_after=100000\n"
    "q:door:6\n"
    "d:door:1\n"
    "1:power:1:creation_time=21.5\n"
    "1:wall:0\n";

inline constexpr const char* kUpperArchivesLegend =
    "0:button:0:delay_before=0.5:delay_after=100000\n"
    "1:power:1:creation_time=10\n"
    "1:wall:0\n"
    "A:and:0,1,2\n"
    "A:wall:0\n"
    "d:door:2\n"
    "I:indicator:2\n"
    "v:text:0:wait_player=0.3:text=end_archive_d\n"
    "u:text:0:wait_player=0.3:text=end_archive_e\n";

}  // namespace nal
