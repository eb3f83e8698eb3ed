#pragma once
// Interface elements. They are scene objects like any other: found by name,
// shown and hidden with set_active, placed by their transforms. An element
// belongs to the nearest Canvas above it (or on its own object).
//
// Units: a canvas's elements are sized and placed in canvas units; the
// transform chain below the canvas (positions, scales, flips) applies as
// everywhere else.
// - A screen canvas covers the screen: its centre is the screen centre and
//   its height (size.y times its own scale) fills the screen height. A
//   canvas made 1/0.75 taller at 0.75 scale therefore draws everything at
//   75 %.
// - A world canvas lives in the world: one canvas unit times the scales
//   above is one world unit, and it is drawn with the world, by depth.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace nal {

class Texture;
struct TextLayout;

// The rectangle of an element, in canvas units. pivot is the point of the
// rectangle that sits at the object's position: (0.5, 0.5) the centre, (0, 1)
// the top-left corner.
class UiRect : public Component {
  public:
    Vec2 size{100.0f, 100.0f};
    Vec2 pivot{0.5f, 0.5f};

    void set_size(const Vec2& s) { size = s; }
    float width() const { return size.x; }
    float height() const { return size.y; }
};

class Canvas : public Component {
  public:
    bool world_space = false;
    Vec2 size{1280.0f, 720.0f};
    int sort_order = 0;  // screen canvases draw in this order (then creation order)

    void set_size(const Vec2& s) { size = s; }
};

// Base of drawn elements: makes sure the object has a UiRect.
class UiElement : public Component {
  public:
    void awake() override;
    UiRect& rect() const;
};

class Image : public UiElement {
  public:
    Color color = kWhite;
    std::shared_ptr<const Texture> texture;  // optional; tinted by color
};

class Text : public UiElement {
  public:
    enum class HAlign { left, center, right };
    enum class VAlign { top, middle, bottom };

    std::string text;         // UTF-8; "\n" breaks lines
    float font_size = 30.0f;  // canvas units
    Color color = kBlack;
    HAlign h_align = HAlign::left;
    VAlign v_align = VAlign::top;
    bool wrap = true;  // wrap within the rectangle's width

    void set_text(std::string t) { text = std::move(t); }
    // The layout of the current text for the current rectangle (shared_layout):
    // the widest line and the height of all lines, in canvas units.
    float preferred_width() const;
    float preferred_height() const;
    const TextLayout& layout() const;

  private:
    // The last layout asked for and what it was made of: the interface asks
    // for a text's layout several times a frame, and a text rarely changes
    // between two asks; the shared table would hash the whole text each time.
    struct KnownLayout {
        std::string text;
        float font_size = 0.0f;
        float wrap_width = 0.0f;  // 0: no wrapping
        std::shared_ptr<const TextLayout> layout;
    };
    mutable KnownLayout known_;
};

// A clickable area (its UiRect). A press that begins on it is taken from the
// world; the click fires when the pointer is released over it again,
// unless the press turned into a drag of a scrolling list.
// (Named UiButton so that the plain name Button stays free for game code.)
class UiButton : public UiElement {
  public:
    bool interactable = true;
    // The pointer is over it (set by the interface's input, for highlights).
    bool hovered = false;

    void add_click_action(std::function<void()> action) { actions_.push_back(std::move(action)); }
    void clear_click_actions() { actions_.clear(); }
    std::size_t click_action_count() const { return actions_.size(); }
    // Runs the click actions in the order they were added.
    void click();

  private:
    std::vector<std::function<void()>> actions_;
};

// A scrolling list: the object's UiRect is the visible window (drawing of
// everything under it is clipped to it); content is the object that moves.
// scroll is how far the content has moved up from where it started, in
// canvas units, from 0 to (content height - window height). The wheel, a
// mouse drag and a finger drag all scroll it.
class ScrollList : public UiElement {
  public:
    ObjectHandle content;
    float scroll = 0.0f;
    float wheel_step = 80.0f;  // canvas units per wheel notch

    void start() override;
    void set_scroll(float value);
    float max_scroll() const;

  private:
    bool has_rest_ = false;
    float rest_y_ = 0.0f;
};

}  // namespace nal
