/*
 * Translates keys to names and back through one table indexed by the enum's value.
 */
#include "engine/input/keys.h"

#include <array>
#include <string>

namespace nal {

namespace {

// Must keep the order of Key; a missing entry would still compile and leave an empty name at the
// end.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "up",     "down", "left", "right", "page-up", "page-down", "home", "end",
    "return", "f1",   "?",    "r",     "m",       "-",         "+",
};

}  // namespace

std::string_view key_name(Key key) {
    return kNames[static_cast<std::size_t>(key)];
}

std::optional<Key> key_from_name(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Key>(i);
    return std::nullopt;
}

std::string_view key_names() {
    // Built on the first call; being static, it outlives the returned view.
    static const std::string joined = [] {
        std::string out;
        for (std::string_view name : kNames) out += (out.empty() ? "" : ", ") + std::string(name);
        return out;
    }();
    return joined;
}

}  // namespace nal
