#pragma once
// Rooms that two chapters hold alike: the trailer ends with the very last
// regular level, one cell holding the two closing texts.

namespace nal {

inline constexpr const char* kTheEndMap = "a";
inline constexpr const char* kTheEndLegend =
    "a:text:0:creation_time=0:destroy_time=6:text=the_end\n"
    "a:text:0:creation_time=7:text=thanks_for_playing\n";

}  // namespace nal
