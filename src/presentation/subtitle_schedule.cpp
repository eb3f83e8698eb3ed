/*
 * Turns strings made of a time, a bar and a text into a map sorted by time, and hands the entries
 * back from its front. for_voice gathers the lines of a voice through add, which relies on parse,
 * and take_earliest then drains the map one entry per call.
 */
#include "presentation/subtitle_schedule.h"

#include <charconv>

#include "presentation/locale.h"

namespace nal {

SubtitleLine SubtitleSchedule::parse(const std::string& line) {
    const auto bar = line.find('|');
    if (bar == std::string::npos) return {0.0f, line};
    // Only the piece after the first bar up to a second one is the text.
    const auto second = line.find('|', bar + 1);
    SubtitleLine out;
    out.text =
        line.substr(bar + 1, second == std::string::npos ? std::string::npos : second - bar - 1);
    const char* begin = line.data();
    const char* end = begin + bar;
    float t = 0.0f;
    const auto [ptr, ec] = std::from_chars(begin, end, t);  // locale-independent
    // The number must fill the whole part before the bar: "2.5" gives 2.5, while "2.5 s" or
    // nothing at all gives 0.
    out.time = (ec == std::errc() && ptr == end) ? t : 0.0f;
    return out;
}

bool SubtitleSchedule::add(const std::string& line) {
    SubtitleLine parsed = parse(line);
    // emplace leaves an existing entry alone, so two lines whose times both fell back to 0 also
    // collide.
    return lines_.emplace(parsed.time, std::move(parsed.text)).second;
}

std::optional<SubtitleLine> SubtitleSchedule::take_earliest() {
    if (lines_.empty()) return std::nullopt;
    auto first = lines_.begin();
    SubtitleLine line{first->first, std::move(first->second)};
    lines_.erase(first);
    return line;
}

SubtitleSchedule SubtitleSchedule::for_voice(const Locale& table, const std::string& voice_key) {
    SubtitleSchedule schedule;
    for (int i = 0;; ++i) {
        std::string key = voice_key + "_" + std::to_string(i);
        std::string line = table.GetSubtitle(key);
        // Just index 0 may fall back to the bare name; a gap at a later index ends the loop, and
        // lines numbered after it are not read.
        if (line == key && i == 0) {
            key = voice_key;
            line = table.GetSubtitle(key);
        }
        if (line == key) break;  // the table answers a missing key with the key
        schedule.add(line);
    }
    return schedule;
}

}  // namespace nal
