#include "content/play_hud.h"

#include "content/screen_canvas.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/render_components.h"
#include "engine/ui/ui_components.h"
#include "presentation/auto_size_canvas.h"

namespace nal {
namespace {

// Canvas units, as the level labels' canvas: 720 high, as wide as the
// screen's shape makes it; positions are from the screen centre.
constexpr float kCanvasHeight = kScreenCanvasHeight;
constexpr float kEdgeMargin = 18.0f;
constexpr float kTimeFont = 20.0f;
constexpr float kControlFont = 22.0f;
constexpr float kSubtitleFont = 24.0f;
constexpr Color kInk{0.16f, 0.18f, 0.21f, 1.0f};
// Solid: a label reads the same over any wall, device or lava behind it.
constexpr Color kPaper{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kControlPaper{0.9f, 0.91f, 0.93f, 1.0f};
constexpr Color kLineColor{0.35f, 0.38f, 0.42f, 0.8f};

// Keeps a panel as large as its text plus a margin, and none for an empty
// text, so a background never shows without something on it.
class FitPanelToText : public Component {
  public:
    ComponentHandle<Text> text;
    Vec2 margin{16.0f, 8.0f};
    void late_update(double /*dt*/) override {
        const Text* t = text.get();
        auto* rect = game_object().get_component<UiRect>();
        if (t == nullptr || rect == nullptr) return;
        if (t->text.empty()) {
            rect->set_size(Vec2(0.0f));
            return;
        }
        rect->set_size(Vec2(t->preferred_width(), t->preferred_height()) + margin);
    }
};

// Holds an element at a fixed distance from the left (-1) or right (+1)
// edge of its canvas, whose width follows the screen.
class PinToCanvasSide : public Component {
  public:
    ComponentHandle<Canvas> canvas;
    float side = -1.0f;
    float inset = kEdgeMargin;
    void late_update(double /*dt*/) override {
        const Canvas* c = canvas.get();
        if (c == nullptr) return;
        Vec3 p = transform().local_position();
        p.x = side * (c->size.x * 0.5f - inset);
        transform().set_local_position(p);
    }
};

// A panel with its text on it, both pivoted at the same point of their
// rectangles; the panel grows around the text by the fitting's margin.
Text& add_panel_text(Scene& scene, GameObject& parent, const std::string& name, Vec2 pivot,
                     float font, const Color& paper) {
    GameObject& bg = scene.create_object(name + "Bg", &parent);
    auto& image = bg.add_component<Image>();
    image.color = paper;
    image.rect().pivot = pivot;
    image.rect().set_size(Vec2(0.0f));
    GameObject& label = scene.create_object(name, &bg);
    auto& text = label.add_component<Text>();
    text.font_size = font;
    text.color = kInk;
    text.wrap = false;
    text.rect().pivot = pivot;
    text.rect().set_size(Vec2(600.0f, font * 1.4f));
    text.h_align = pivot.x < 0.25f   ? Text::HAlign::left
                   : pivot.x > 0.75f ? Text::HAlign::right
                                     : Text::HAlign::center;
    text.v_align = Text::VAlign::middle;
    auto& fit = bg.add_component<FitPanelToText>();
    fit.text = label.component_handle<Text>();
    // The text sits inside the panel's margin on the side it is pinned to.
    const Vec2 inward((0.5f - pivot.x) * fit.margin.x, (0.5f - pivot.y) * fit.margin.y);
    label.transform().set_local_position(Vec3(inward, 0.0f));
    return text;
}

// A control: a clickable panel with its label. Clicks are bound by the menus.
void add_control(Scene& scene, GameObject& canvas, const char* button_name, const char* text_name,
                 float side) {
    const float top = kCanvasHeight * 0.5f - kEdgeMargin;
    GameObject& button = scene.create_object(button_name, &canvas);
    button.transform().set_local_position(Vec3(0.0f, top, 0.0f));
    const Vec2 pivot(side < 0.0f ? 0.0f : 1.0f, 1.0f);
    auto& image = button.add_component<Image>();
    image.color = kControlPaper;
    image.rect().pivot = pivot;
    image.rect().set_size(Vec2(0.0f));
    button.add_component<UiButton>();  // shares the Image's rectangle
    auto& pin = button.add_component<PinToCanvasSide>();
    pin.canvas = canvas.component_handle<Canvas>();
    pin.side = side;

    GameObject& label = scene.create_object(text_name, &button);
    auto& text = label.add_component<Text>();
    text.font_size = kControlFont;
    text.color = kInk;
    text.wrap = false;
    text.rect().pivot = pivot;
    text.rect().set_size(Vec2(320.0f, kControlFont * 1.4f));
    text.h_align = side < 0.0f ? Text::HAlign::left : Text::HAlign::right;
    text.v_align = Text::VAlign::middle;
    auto& fit = button.add_component<FitPanelToText>();
    fit.text = label.component_handle<Text>();
    fit.margin = Vec2(24.0f, 14.0f);
    label.transform().set_local_position(
        Vec3(-side * fit.margin.x * 0.5f, -fit.margin.y * 0.5f, 0.0f));
}

void add_guide_line(Scene& scene, GameObject& level, const char* name) {
    GameObject& object = scene.create_object(name, &level);
    auto& line = object.add_component<LineRenderer>();
    line.world_space = true;
    line.width = 0.03f;
    line.color = kLineColor;
    line.set_enabled(false);  // the play loop shows it while there is a player
}

}  // namespace

void add_play_hud(GameObject& level) {
    Scene& scene = level.scene();

    // Behind the level labels: a canvas of their shape drawn just before
    // theirs, so each background lies under its label.
    GameObject& back = make_screen_canvas(level, "HudBackCanvas", 9);
    GameObject* hud = scene.find("HudCanvas");
    const int label_order = hud != nullptr && hud->get_component<Canvas>() != nullptr
                                ? hud->get_component<Canvas>()->sort_order
                                : 10;
    back.get_component<Canvas>()->sort_order = label_order - 1;
    for (const char* name : {"ChapterText", "LevelText"}) {
        GameObject* label = scene.find(name);
        if (label == nullptr) continue;
        const Text* text = label->get_component<Text>();
        GameObject& bg = scene.create_object(std::string(name) + "Bg", &back);
        bg.transform().set_local_position(label->transform().local_position() +
                                          Vec3(0.0f, 4.0f, 0.0f));
        auto& image = bg.add_component<Image>();
        image.color = kPaper;
        image.rect().pivot = text != nullptr ? text->rect().pivot : Vec2(0.5f, 1.0f);
        image.rect().set_size(Vec2(0.0f));
        auto& fit = bg.add_component<FitPanelToText>();
        fit.text = label->component_handle<Text>();
    }

    GameObject& front = make_screen_canvas(level, "PlayHudCanvas", label_order + 1);

    // Times, bottom left, one above the other: level, iteration, total.
    const float bottom = -kCanvasHeight * 0.5f + kEdgeMargin;
    const char* times[] = {"TotalTimeText", "IterationTimeText", "LevelTimeText"};
    for (int i = 0; i < 3; ++i) {
        GameObject& row = scene.create_object(std::string(times[i]) + "Row", &front);
        row.transform().set_local_position(
            Vec3(0.0f, bottom + static_cast<float>(i) * kTimeFont * 1.9f, 0.0f));
        auto& pin = row.add_component<PinToCanvasSide>();
        pin.canvas = front.component_handle<Canvas>();
        pin.side = -1.0f;
        add_panel_text(scene, row, times[i], Vec2(0.0f, 0.0f), kTimeFont, kPaper);
    }
    // The level labels, the times and their panels start hidden: the play
    // loop shows them once an attempt is played, and the first fade-in
    // comes before that.
    for (const char* name :
         {"ChapterText", "LevelText", "LevelTimeText", "IterationTimeText", "TotalTimeText"}) {
        if (GameObject* label = scene.find(name))
            if (auto* text = label->get_component<Text>()) text->set_enabled(false);
        if (GameObject* bg = scene.find(std::string(name) + "Bg"))
            if (auto* image = bg->get_component<Image>()) image->set_enabled(false);
    }

    add_control(scene, front, "MenuButton", "MenuText", -1.0f);
    add_control(scene, front, "RetryButton", "RetryText", 1.0f);

    // Subtitles, bottom centre, above the times' row height, on a panel
    // that keeps them readable over the room and vanishes between lines.
    const Vec3 subtitle_place(0.0f, bottom + kTimeFont * 6.5f, 0.0f);
    GameObject& subtitle_panel = scene.create_object("SubtitlesPanel", &front);
    subtitle_panel.transform().set_local_position(subtitle_place - Vec3(0.0f, 6.0f, 0.0f));
    auto& panel_image = subtitle_panel.add_component<Image>();
    panel_image.color = kPaper;
    panel_image.rect().pivot = Vec2(0.5f, 0.0f);
    panel_image.rect().set_size(Vec2(0.0f));
    GameObject& subtitles = scene.create_object("SubtitlesText", &front);
    subtitles.transform().set_local_position(subtitle_place);
    auto& subtitle_text = subtitles.add_component<Text>();
    subtitle_text.font_size = kSubtitleFont;
    subtitle_text.color = kInk;
    subtitle_text.wrap = true;
    subtitle_text.h_align = Text::HAlign::center;
    subtitle_text.v_align = Text::VAlign::bottom;
    subtitle_text.rect().pivot = Vec2(0.5f, 0.0f);
    subtitle_text.rect().set_size(Vec2(900.0f, kSubtitleFont * 4.0f));
    auto& panel_fit = subtitle_panel.add_component<FitPanelToText>();
    panel_fit.text = subtitles.component_handle<Text>();
    panel_fit.margin = Vec2(24.0f, 12.0f);

    add_guide_line(scene, level, "LinePlayerCode");
    add_guide_line(scene, level, "LinePlayerExit");
}

}  // namespace nal
