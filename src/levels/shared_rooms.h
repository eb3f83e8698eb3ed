#pragma once
// Rooms that two chapters hold alike: the trailer climbs parts of the
// ascension again and ends with the very last regular level, one cell
// holding the two closing texts.

namespace nal {

inline constexpr const char* kTheEndMap = "a";
inline constexpr const char* kTheEndLegend =
    "a:text:0:creation_time=0:destroy_time=6:text=the_end\n"
    "a:text:0:creation_time=7:text=thanks_for_playing\n";

// The old lift shaft of level 104; level 111 climbs it again. Three
// bouncers throw the player up through hatches that open with the voice, on
// sources timed in seconds of the level clock (8, 19.5 and 35 s), and the
// door to the exit on the top landing opens at 44 s, as the voice ends.
inline constexpr const char* kOldLiftShaftMap =
    "   TTTTTTTTTTTTT\n"
    "   4     d     x\n"
    "   x e   d  y  x\n"
    "   xxxxxxx     x\n"
    "   x           x\n"
    "   x           x\n"
    "   xxxxxxxxxccc3\n"
    "   x           x\n"
    "   x           x\n"
    "   x         k x\n"
    "   x        xxxx\n"
    "   x           x\n"
    "   x   xxx     x\n"
    "   x           x\n"
    "   x           x\n"
    "   2bbbxxxxxxxxx\n"
    "   x           x\n"
    "   x           x\n"
    "   x     h     x\n"
    "   xk          x\n"
    "   xxxx        P\n"
    "   x           x\n"
    "   x           x\n"
    "   x           x\n"
    "   xxxxxxxxxaaa1\n"
    "   x           x\n"
    "TTTx           x\n"
    "B    t         x\n"
    " p           k x\n"
    " s xxxxxxxxxxxxx\n"
    "   BBBBBBBBBBBBB\n";

inline constexpr const char* kOldLiftShaftLegend =
    "P:power:0\n"
    "P:wall:0\n"
    "k:bouncer:0:force=1\n"
    "a:door:1\n"
    "b:door:2\n"
    "c:door:3\n"
    "d:door:4\n"
    "1:power:1:creation_time=8\n"
    "1:wall:0\n"
    "2:power:2:creation_time=19.5\n"
    "2:wall:0\n"
    "3:power:3:creation_time=35\n"
    "3:wall:0\n"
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
