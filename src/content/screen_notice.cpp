/*
 * Keeps one notice component per name on the level object and drives its canvas through showing,
 * timing and hiding. screen_notice finds or adds the component, show builds the canvas if needed,
 * fills it and sets the end time, and update hides it when that time has come. The component sits
 * outside the canvas it switches off, so it can switch it on again. text_ is the one link kept to
 * the built objects; panel and canvas are reached as the label's parent and grandparent.
 */
#include "content/screen_notice.h"

#include <algorithm>

#include "common/scene_names.h"
#include "content/screen_canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_components.h"

namespace nal {

namespace {
// Above the menus (40), the key list (50) and the fade, so it shows whatever
// the game is doing.
constexpr int kNoticeOrder = 60;
constexpr float kFont = 22.0f;
constexpr float kWidth = 1100.0f;
constexpr float kLine = kFont * 1.4f;

// Under the save notice's place (its top, 110 below the screen's top, and
// two lines).
constexpr NoticeStyle kScreenshotStyle{{0.92f, 0.95f, 0.93f, 1.0f},
                                       {0.05f, 0.06f, 0.06f, 0.92f},
                                       kScreenCanvasHeight * 0.5f - 190.0f,
                                       1};
}  // namespace

void ScreenNotice::build() {
    Scene& s = scene();
    GameObject& canvas = make_screen_canvas(game_object(), (name + "Canvas").c_str(), kNoticeOrder);
    GameObject& panel = s.create_object(name + "TextBg", &canvas);
    panel.transform().set_local_position(Vec3(0.0f, style.top, 0.0f));
    auto& image = panel.add_component<Image>();
    image.color = style.paper;
    image.rect().pivot = Vec2(0.5f, 1.0f);
    // Two lines give 30.8 * 2 + 12 = 73.6 units, so a two-line notice with its top at 250 ends at
    // 176.4, just above one whose top is at 170. The extra 24 and 12 are the margins around the
    // text.
    image.rect().set_size(Vec2(kWidth + 24.0f, kLine * static_cast<float>(style.lines) + 12.0f));
    GameObject& label = s.create_object(name + "Text", &panel);
    label.transform().set_local_position(Vec3(0.0f, -6.0f, 0.0f));
    auto& text = label.add_component<Text>();
    text.font_size = kFont;
    text.color = style.ink;
    text.h_align = Text::HAlign::center;
    text.wrap = true;  // a long path wraps onto the next line
    text.rect().pivot = Vec2(0.5f, 1.0f);
    text.rect().set_size(Vec2(kWidth, kLine * static_cast<float>(style.lines)));
    text_ = label.component_handle<Text>();
}

void ScreenNotice::show(const std::string& text, double seconds) {
    if (!text_) build();
    Text* label = text_.get();
    label->set_text(text);
    // The panel hugs the text: a short message needs no band across the screen.
    if (Image* panel = label->game_object().parent()->get_component<Image>())
        panel->rect().set_size(
            Vec2(std::min(kWidth, label->preferred_width()) + 24.0f, panel->rect().height()));
    label->game_object().parent()->parent()->set_active(true);
    until_ = time().wall_seconds() + seconds;
}

void ScreenNotice::update(double /*dt*/) {
    Text* label = text_.get();
    if (label == nullptr || !label->game_object().active_in_hierarchy()) return;
    if (time().wall_seconds() >= until_) label->game_object().parent()->parent()->set_active(false);
}

std::string ScreenNotice::shown_text() const {
    const Text* text = text_.get();
    if (text == nullptr || !text->game_object().active_in_hierarchy()) return "";
    return text->text;
}

// The name is the key: a second call with the same name returns the first component and ignores
// `style`, so one name must keep to one look. A new component gets its name and style before it is
// returned, as build reads both at the first show.
ScreenNotice& screen_notice(GameObject& level, const std::string& name, const NoticeStyle& style) {
    for (const auto& c : level.components())
        if (auto* notice = dynamic_cast<ScreenNotice*>(c.get()); notice && notice->name == name)
            return *notice;
    auto& notice = level.add_component<ScreenNotice>();
    notice.name = name;
    notice.style = style;
    return notice;
}

void show_screenshot_notice(Scene& scene, const std::string& path) {
    GameObject* level = scene.find(kLevelName);
    if (level == nullptr) return;
    screen_notice(*level, "Screenshot", kScreenshotStyle)
        .show("Screenshot saved: " + path, kScreenshotNoticeSeconds);
}

}  // namespace nal
