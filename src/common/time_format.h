#pragma once
// The two time displays, both taking milliseconds.
//
// GetTimeFormat is the compact clock of the in-game texts, the menu and the
// statistics line: "250", "1.500", "1.1.005", "1.2.3.004" (hours of the day,
// minutes, seconds, milliseconds; leading parts appear only once the time
// passes them). GetFormatedTime is the fixed-width clock painted on the walls
// of map texts: "01.02.03.004".
#include <string>

namespace nal {

// Rounds to the whole millisecond (halves away from zero); whole days are
// dropped. The minute and second parts appear only when the unrounded input
// is strictly above 60000 and 1000 ms; hideMilliseconds drops the last part.
std::string GetTimeFormat(double TotalMilliseconds, bool hideMilliseconds);

// Truncates to whole milliseconds; "HH.MM.SS.mmm" with the hours taken
// modulo 60 (61 hours show as 01).
std::string GetFormatedTime(float time);

}  // namespace nal
