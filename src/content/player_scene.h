#pragma once
// The game scene's objects that the player needs: the camera follow on
// "MainCamera" and the touch-code label ("TouchCodeEmpty", its canvas
// "TouchCodeTextCanvas", background "TouchCodeTextBg" and text
// "TouchCodeText").
namespace nal {

class Scene;

// Call after "Level" and its child "MainCamera" exist.
void add_player_scene_objects(Scene& scene);

}  // namespace nal
