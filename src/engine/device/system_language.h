#pragma once
// The system language, read from the environment the way POSIX programs do:
// LANGUAGE, LC_ALL, LC_MESSAGES, LANG, in that order, empty values skipped.
#include <functional>
#include <optional>
#include <string>

namespace nal {

enum class SystemLanguage { english, french, other };

using EnvLookup = std::function<std::optional<std::string>(const char* name)>;

// The process environment.
EnvLookup process_environment();

// "fr", "fr_FR.UTF-8", "fr:en" → french; "en*" → english; anything else
// (including "C", "POSIX" and nothing set) → other. LANGUAGE may be a
// colon-separated list: its first entry counts.
SystemLanguage detect_system_language(const EnvLookup& env);

}  // namespace nal
