#pragma once
// The menus: the retry and menu controls shown during play, the main menu
// (a scrolling list of console-like lines: totals, every chapter and level
// reached with its tries and best time, the language choice, the reset and
// a footer), and the way back to the game. Every switch between game and
// menu happens behind a fade-out, 2 s long before the switch, so the change
// of content is never seen.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "engine/core/handle.h"
#include "engine/core/object_template.h"

namespace nal {

class Game;
class Scene;
class UiButton;
class UiRect;

// The two web-site addresses shown at the foot of the main menu.
inline constexpr const char* kAuthorSiteAddress = "// ferol.example.org";
inline constexpr const char* kCollaborationSiteAddress = "// keltra.example.org";

// The list's rows lie this far apart (content units); the mouse wheel and
// the arrow keys move by one.
inline constexpr float kMenuRowHeight = 70.0f;
// The top band over the list (the way back and the totals), content units.
inline constexpr float kMenuBandHeight = 64.0f;

class InGameMenu : public Component {
  public:
    ComponentHandle<UiButton> retryButton;
    ComponentHandle<UiButton> menuButton;
    ComponentHandle<UiButton> goToGameButton;
    const ObjectTemplate* Button = nullptr;  // one menu line; set by the scene
    ObjectHandle ScrollViewContainer;        // parent of the menu lines
    ComponentHandle<UiRect> ScrollViewContent;
    ObjectHandle InGameCanvas;
    ObjectHandle MainMenuCanvas;
    ObjectHandle MainMenuStaticCanvas;
    ObjectHandle TouchCodeEmpty;
    ObjectHandle CircuitManager;  // the level root hidden while the menu is open
    std::int32_t line = 0;        // row of the next menu line

    // Binds the two in-game controls, finds the canvases and hides the menu.
    void start() override;

    // Kills the player; the play loop counts it as a death.
    void retryAction();
    // Fades out, then opens the main menu. Ignored while the menu is open or
    // a switch is under way.
    void menuAction();
    // Fades out, then goes back to the game: to level `level`, or with -1 to
    // the attempt that was left. Ignored while a switch is under way.
    void startGameAction(std::int32_t level);
    // The window's Escape key: opens the menu during play, goes back to the
    // game from the open menu, and waits out a switch under way.
    void escapeAction();
    // Asks before the game reset.
    void resetGameAction();
    // The main menu is open and its lines are built (not switching).
    bool menu_open() const { return menu_open_ && !switching_; }
    // Neither the menu is open nor a switch to or from it under way.
    bool in_play() const { return !menu_open_ && !switching_; }

    // Adds one menu line in column `position` (0, 1 or 2) of the row `line`
    // and moves to the next row; an empty text only moves to the next row.
    GameObject* DrawLine(const std::string& text, std::int32_t position,
                         std::function<void()> callback = {});

  private:
    // One switch between game and menu at a time: a second one started
    // within the 2 s would find the level root already hidden, or start a
    // level twice.
    bool switching_ = false;
    bool menu_open_ = false;

    Task GoToMenu();
    Task GoToGame(std::int32_t level);
    Game* game() const;
    void fade_out();
    void fade_in();
};

// What the window's Escape key does (InGameMenu::escapeAction).
void open_main_menu(Scene& scene);

}  // namespace nal
