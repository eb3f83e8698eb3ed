#pragma once
// The game's screen canvases: 720 canvas units high whatever the screen,
// as wide as the camera's aspect makes them (AutoSizeCanvas), positions
// from the screen centre.
#include "engine/core/math.h"

namespace nal {

class GameObject;
class Image;
class Scene;
struct Color;

inline constexpr float kScreenCanvasHeight = 720.0f;

// A screen canvas named name under parent, drawn in sort_order.
GameObject& make_screen_canvas(GameObject& parent, const char* name, int sort_order);

// A plain panel named name under parent: colour, size and pivot in canvas
// units, placed at `at` from the parent.
Image& add_image(Scene& scene, GameObject& parent, const char* name, Vec3 at, Vec2 size, Vec2 pivot,
                 const Color& color);

}  // namespace nal
