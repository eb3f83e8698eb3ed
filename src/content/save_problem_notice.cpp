/*
 * Polls the settings store for a flush error and, at the first one found, shows it through a
 * ScreenNotice on its own object. Setting told_ ends the polling, so a different error later in
 * the session is not shown. The ScreenNotice times and hides itself.
 */
#include "content/save_problem_notice.h"

#include "content/screen_canvas.h"
#include "content/screen_notice.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/settings/settings_store.h"

namespace nal {

namespace {
// Below the level labels at the top, two lines for a long path.
constexpr NoticeStyle kStyle{{0.55f, 0.08f, 0.06f, 1.0f},
                             {1.0f, 0.93f, 0.9f, 0.95f},
                             kScreenCanvasHeight * 0.5f - 110.0f,
                             2};
constexpr const char* kName = "SaveProblem";
}  // namespace

void SaveProblemNotice::update(double /*dt*/) {
    if (told_) return;
    const SettingsStore* settings = scene().services().settings;
    if (settings == nullptr || settings->last_flush_error().empty()) return;
    told_ = true;
    screen_notice(game_object(), kName, kStyle)
        .show("Progress cannot be saved: " + settings->last_flush_error(), kShownSeconds);
}

std::string SaveProblemNotice::shown_text() const {
    // Returns before screen_notice, which would add the notice component just because someone
    // asked for its text.
    if (!told_) return "";
    return screen_notice(game_object(), kName, kStyle).shown_text();
}

void add_save_problem_notice(GameObject& level) {
    level.add_component<SaveProblemNotice>();
}

}  // namespace nal
