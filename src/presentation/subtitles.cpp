/*
 * Plays one schedule at a time. RunSubtitles loads it and notes the start on the wall clock;
 * update then holds one line outside the schedule until its time has passed, shows it, and takes
 * the next on a later call.
 */
#include "presentation/subtitles.h"

#include "engine/core/scene.h"
#include "engine/ui/ui_components.h"

namespace nal {

void Subtitles::RunSubtitles(const std::string& voice_file) {
    if (!language || voice_file.empty()) return;  // what runs goes on
    subtitles = SubtitleSchedule::for_voice(*language, voice_file);
    // The waiting line has already left the old schedule, so replacing that schedule would not
    // drop it.
    next_subtitle_time = -1.0;
    next_subtitle_text.clear();
    start_time = time().wall_seconds();
}

Text* Subtitles::display() {
    if (!display_)
        if (GameObject* object = scene().find("SubtitlesText"))
            display_ = object->component_handle<Text>();
    return display_.get();
}

void Subtitles::start() {
    display();
}

void Subtitles::update(double /*dt*/) {
    if (next_subtitle_time < 0.0) {
        auto next = subtitles.take_earliest();
        if (!next) return;
        next_subtitle_time = next->time;
        next_subtitle_text = std::move(next->text);
    }
    const double elapsed = time().wall_seconds() - start_time;
    if (elapsed < next_subtitle_time) return;
    // The slot is freed even if no display is found; such a line is lost, not tried again.
    next_subtitle_time = -1.0;
    if (Text* text = display())
        text->set_text(next_subtitle_text.empty() ? "" : "<< " + next_subtitle_text + " >>");
}

}  // namespace nal
