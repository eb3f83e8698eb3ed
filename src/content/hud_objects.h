#pragma once
// The level's labels over the room: "ChapterText" (which level this is) and
// "LevelText" (loading, then how all players fared on it), on one screen
// canvas. The builder writes both when a level starts.
namespace nal {

class GameObject;

// Adds the canvas "HudCanvas" with "ChapterText" and "LevelText" under
// `level`; returns the canvas object.
GameObject& add_hud_texts(GameObject& level);

}  // namespace nal
