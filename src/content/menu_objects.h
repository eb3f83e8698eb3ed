#pragma once
// The menus' scene objects: "InGameCanvas" gathering the play screen's
// canvases (labels, times, controls, subtitles) so the menu hides them as
// one; "MainMenuCanvas" with the scrolling list ("ScrollView" ->
// "ScrollViewContent" -> "ScrollViewContainer", parent of the lines);
// "MainMenuStaticCanvas" with the back button "GoToGame" and the totals
// "MenuIterationTimeText" / "MenuTotalTimeText"; the menu-line template
// "MenuLine"; and the InGameMenu component wired to all of them. The look is
// a console: light green type on near-black.
namespace nal {

class GameObject;

// Call after add_play_hud and add_player_scene_objects: it gathers their
// canvases and binds their controls.
void add_menu_objects(GameObject& level);

}  // namespace nal
