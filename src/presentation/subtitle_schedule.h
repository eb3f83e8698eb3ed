#pragma once
// The timed lines of one voice, taken out one by one in time order. Lines
// come from the language table as "<seconds>|<text>"; a line without "|"
// plays at 0 s with its whole text, and of two lines with the same time
// only the first added is kept.
#include <map>
#include <optional>
#include <string>

namespace nal {

class Locale;

struct SubtitleLine {
    float time = 0.0f;  // seconds from the start of the voice clip
    std::string text;   // "" clears the subtitle
};

class SubtitleSchedule {
  public:
    // Reads the lines of voice_key from the table: voice_key_0, _1, ... or,
    // when there is no _0, voice_key itself, then voice_key_1, _2, ...
    static SubtitleSchedule for_voice(const Locale& table, const std::string& voice_key);

    // Adds one line; false when a line with that time is already scheduled.
    bool add(const std::string& line);
    bool empty() const { return lines_.empty(); }
    std::size_t size() const { return lines_.size(); }
    // Removes and returns the earliest line.
    std::optional<SubtitleLine> take_earliest();

    // Reads "<seconds>|<text>" with "." as the decimal separator whatever
    // the locale; a line without "|" is time 0 and all text.
    static SubtitleLine parse(const std::string& line);

  private:
    std::map<float, std::string> lines_;
};

}  // namespace nal
