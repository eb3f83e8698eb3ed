#pragma once
// The interface objects the play loop writes every frame, named once here
// and held by handles. Each is found by name the first time it is needed,
// and again only when its object is gone or hidden (the scene's lookup
// answers only for active objects; a bare test scene may lack some).
#include <array>

#include "common/scene_names.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "player/player_mover.h"

namespace nal {

class Scene;

class NamedObject {
  public:
    explicit NamedObject(const char* name) : name_(name) {}

    GameObject* get(Scene& scene);
    template <class T>
    T* component(Scene& scene) {
        GameObject* object = get(scene);
        return object != nullptr ? object->get_component<T>() : nullptr;
    }
    // Switches the object's drawn parts (text, image, button, line) on or
    // off; the object itself stays active, so it keeps answering to its name.
    void show(Scene& scene, bool shown);

  private:
    const char* name_;
    ObjectHandle handle_;
};

struct PlayLoopObjects {
    // The menu and retry controls, shown and hidden together.
    std::array<NamedObject, 4> controls{NamedObject("MenuText"), NamedObject("RetryText"),
                                        NamedObject("MenuButton"), NamedObject("RetryButton")};
    NamedObject& menu_text() { return controls[0]; }
    NamedObject& retry_text() { return controls[1]; }

    NamedObject iteration_time_text{"IterationTimeText"};
    NamedObject total_time_text{"TotalTimeText"};
    NamedObject level_time_text{"LevelTimeText"};
    // The level labels and their panels.
    std::array<NamedObject, 6> level_info{
        NamedObject("LevelText"),   NamedObject("ChapterText"),   NamedObject("LevelTimeText"),
        NamedObject("LevelTextBg"), NamedObject("ChapterTextBg"), NamedObject("LevelTimeTextBg")};
    // The game's times and their panels.
    std::array<NamedObject, 4> times{NamedObject("TotalTimeText"), NamedObject("IterationTimeText"),
                                     NamedObject("TotalTimeTextBg"),
                                     NamedObject("IterationTimeTextBg")};

    // The guide lines and what the touch-code line starts from.
    NamedObject line_player_code{"LinePlayerCode"};
    NamedObject line_player_exit{"LinePlayerExit"};
    NamedObject touch_code_text{kTouchCodeText};
    NamedObject touch_code_anchor{kTouchCodeEmpty};
    NamedObject touch_code_bg{"TouchCodeTextBg"};
    NamedObject touch_code_canvas{"TouchCodeTextCanvas"};

    // The level root whose exit the exit line points at.
    NamedObject level_root{kLevelRootName};
};

}  // namespace nal
