#pragma once
// The game's screen canvases: 720 canvas units high whatever the screen,
// as wide as the camera's aspect makes them (AutoSizeCanvas), positions
// from the screen centre.
namespace nal {

class GameObject;

inline constexpr float kScreenCanvasHeight = 720.0f;

// A screen canvas named name under parent, drawn in sort_order.
GameObject& make_screen_canvas(GameObject& parent, const char* name, int sort_order);

}  // namespace nal
