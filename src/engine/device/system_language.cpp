/*
 * Takes the first environment variable that yields a non-empty entry and classifies it by its
 * first two letters. The lookup is passed in, so callers can supply an environment of their own.
 */
#include "engine/device/system_language.h"

#include <cstdlib>

namespace nal {

EnvLookup process_environment() {
    return [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        if (!v) return std::nullopt;
        return std::string(v);
    };
}

SystemLanguage detect_system_language(const EnvLookup& env) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::optional<std::string> value = env(name);
        if (!value || value->empty()) continue;
        std::string first = value->substr(0, value->find(':'));
        // A value such as ":en" has an empty first entry and falls through to the next variable.
        if (first.empty()) continue;
        auto starts = [&](const char* p) { return first.rfind(p, 0) == 0; };
        if (starts("fr")) return SystemLanguage::french;
        if (starts("en")) return SystemLanguage::english;
        // The first usable entry decides: LANGUAGE=de gives other even when LANG is fr_FR.
        return SystemLanguage::other;
    }
    return SystemLanguage::other;
}

}  // namespace nal
