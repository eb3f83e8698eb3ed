#pragma once
// The outside inputs the game reads, each as one function that takes any
// bytes: libFuzzer drives them (scripts/fuzz.sh), and the normal suite plays
// every committed seed and every input that ever crashed one of them.
// A target returns normally for input it refuses the documented way (its
// own error type, a logged fallback); anything else (a crash, a sanitizer
// report, an unexpected exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace nal::fuzz {

using Target = void (*)(std::string_view input);

struct NamedTarget {
    const char* name;  // also the folder of its seeds and regressions
    Target run;
};

void replay_script(std::string_view input);
void settings_file(std::string_view input);
void config_file(std::string_view input);
void statistics_reply(std::string_view input);
void level_text(std::string_view input);
void command_line(std::string_view input);
// The query of a statistics report, as nal-stats reads it.
void report_query(std::string_view input);

inline constexpr NamedTarget kTargets[] = {
    {"replay_script", replay_script}, {"settings_file", settings_file},
    {"config_file", config_file},     {"statistics_reply", statistics_reply},
    {"level_text", level_text},       {"command_line", command_line},
    {"report_query", report_query},
};

}  // namespace nal::fuzz
