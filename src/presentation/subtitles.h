#pragma once
// Shows the subtitle lines of the voice that has just started, each at its
// time, one line a frame at most, in the text of "SubtitlesText". The clock
// is the wall clock, not the game's, so subtitles keep pace with the voice
// while the game is paused.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "presentation/subtitle_schedule.h"

namespace nal {

class Locale;
class Text;

class Subtitles : public Component {
  public:
    const Locale* language = nullptr;
    SubtitleSchedule subtitles;
    std::string next_subtitle_text;
    double next_subtitle_time = -1.0;  // seconds; negative: nothing waiting
    double start_time = 0.0;           // wall clock, seconds

    void SetLanguage(const Locale* table) { language = table; }
    // Replaces the schedule by the lines of voice_file (nothing happens for
    // "" or without a language table).
    void RunSubtitles(const std::string& voice_file);

    void start() override;
    void update(double dt) override;

  private:
    // "SubtitlesText", kept once found: the menu hides the canvas it sits
    // on, and lines that fall due meanwhile must still reach it, so the
    // screen is right when play resumes.
    ComponentHandle<Text> display_;
    Text* display();
};

}  // namespace nal
