#include "content/save_problem_notice.h"

#include "content/screen_canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/ui_components.h"

namespace nal {

namespace {
// Above the menus (40) and the fade, so it shows whatever the game is doing.
constexpr int kNoticeOrder = 60;
constexpr float kFont = 22.0f;
constexpr float kWidth = 1100.0f;
// Canvas units from the centre: below the level labels at the top.
constexpr float kTop = kScreenCanvasHeight * 0.5f - 110.0f;
constexpr Color kInk{0.55f, 0.08f, 0.06f, 1.0f};
constexpr Color kPaper{1.0f, 0.93f, 0.9f, 0.95f};
}  // namespace

void SaveProblemNotice::update(double dt) {
    if (Text* text = text_.get(); text && left_ > 0.0) {
        left_ -= dt;
        if (left_ <= 0.0) text->game_object().parent()->set_active(false);
    }
    if (told_) return;
    const SettingsStore* settings = scene().services().settings;
    if (settings == nullptr || settings->last_flush_error().empty()) return;
    show(settings->last_flush_error());
}

void SaveProblemNotice::show(const std::string& reason) {
    told_ = true;
    left_ = kShownSeconds;
    Scene& s = scene();
    GameObject& canvas = make_screen_canvas(game_object(), "SaveProblemCanvas", kNoticeOrder);
    GameObject& panel = s.create_object("SaveProblemTextBg", &canvas);
    panel.transform().set_local_position(Vec3(0.0f, kTop, 0.0f));
    auto& image = panel.add_component<Image>();
    image.color = kPaper;
    image.rect().pivot = Vec2(0.5f, 1.0f);
    image.rect().set_size(Vec2(kWidth + 24.0f, kFont * 1.4f * 2.0f + 12.0f));
    GameObject& label = s.create_object("SaveProblemText", &panel);
    label.transform().set_local_position(Vec3(0.0f, -6.0f, 0.0f));
    auto& text = label.add_component<Text>();
    text.font_size = kFont;
    text.color = kInk;
    text.h_align = Text::HAlign::center;
    text.wrap = true;  // a long path wraps onto the second line
    text.rect().pivot = Vec2(0.5f, 1.0f);
    text.rect().set_size(Vec2(kWidth, kFont * 1.4f * 2.0f));
    text.set_text("Progress cannot be saved: " + reason);
    text_ = label.component_handle<Text>();
}

std::string SaveProblemNotice::shown_text() const {
    const Text* text = text_.get();
    if (text == nullptr || !text->game_object().active_in_hierarchy()) return "";
    return text->text;
}

void add_save_problem_notice(GameObject& level) {
    level.add_component<SaveProblemNotice>();
}

}  // namespace nal
