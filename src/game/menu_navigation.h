#pragma once
// The main menu from the keyboard and the pointer's feedback: the arrow
// keys, Page Up/Down and Home/End move a focus through the lines that can
// be pressed (in reading order: row by row, left to right), Return presses
// the focused one; the focused line, or the one the pointer moved onto, is
// highlighted by a bar under it; a scroll bar on the right shows where the
// list stands. Keys act only while the menu is open and built.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nal {

class Canvas;
class InGameMenu;
class ScrollList;

class MenuNavigation : public Component {
  public:
    ComponentHandle<InGameMenu> menu;
    ComponentHandle<ScrollList> list;
    ObjectHandle highlight;     // the bar under the focused line (in the list's content)
    ObjectHandle scroll_track;  // the scroll bar's groove and its thumb,
    ObjectHandle scroll_thumb;  // in the menu's static canvas
    ComponentHandle<Canvas> static_canvas;

    void update(double dt) override;

    // The focused line (the line object with the Text), or nullptr.
    GameObject* focused() const { return focus_.get(); }

  private:
    void show_highlight(bool open);
    void show_scroll_bar(bool open);
    // Scrolls the list just enough for the focused line to be seen below the band.
    void scroll_to_focus();

    ObjectHandle focus_;
    ObjectHandle hovered_line_;
};

}  // namespace nal
