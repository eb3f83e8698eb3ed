#pragma once
// The play loop's interface objects that the other scene parts do not make:
// the time texts ("LevelTimeText", "IterationTimeText", "TotalTimeText"),
// the backgrounds of those and of "LevelText" / "ChapterText" (each named
// after its text + "Bg"), the menu and retry controls ("MenuButton" /
// "MenuText", "RetryButton" / "RetryText"), "SubtitlesText", and the two
// guide lines "LinePlayerCode" and "LinePlayerExit". The play loop shows,
// hides and fills them; here they only get their place and look.
namespace nal {

class GameObject;

// Call after add_hud_texts made "ChapterText" and "LevelText" under `level`.
void add_play_hud(GameObject& level);

}  // namespace nal
