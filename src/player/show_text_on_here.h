#pragma once
// The reveal of a map text. A text with neither option is shown as the
// builder painted it. With `animated` (and no wait) it types itself out from
// its first frame; with `wait_player` it stays hidden until the player first
// enters its trigger and types out `wait_player` seconds later. Typing runs
// at 20 characters (code points, not bytes) per second; once complete the
// clock stops and the whole text stays.
//
// The object needs a child "Canvas" with a child "Text" (the display).
#include <string>

#include "engine/core/component.h"

namespace nal {

class Text;

class ShowTextOnHere : public Component {
  public:
    static constexpr float kCharactersPerSecond = 20.0f;

    float count = -1.0f;       // reveal clock, seconds; negative: not started
    std::string text;          // the full text, taken from the display once the clock runs
    float wait_player = 0.0f;  // seconds between the start of the clock and the first character
    bool animated = false;

    void start() override;
    void on_trigger_enter(GameObject& other) override;
    void update(double dt) override;

  private:
    bool reveals() const { return wait_player > 0.0f || animated; }
    Text* display() const;
    GameObject* canvas() const;

    std::size_t text_length_ = 0;  // code points of `text`
};

// The first n code points of a UTF-8 text (all of it when shorter), and
// the number of code points in one.
std::string utf8_prefix(const std::string& text, std::size_t n);
std::size_t utf8_length(const std::string& text);

}  // namespace nal
