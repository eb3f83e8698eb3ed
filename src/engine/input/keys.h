#pragma once
// The keys the game reads from the keyboard, by what is printed on them
// (not by what they do: that is the game's). Each has one name, used by
// replay scripts ("key page-down") and in messages.
#include <optional>
#include <string_view>

namespace nal {

enum class Key {
    up,
    down,
    left,
    right,
    page_up,
    page_down,
    home,
    end,
    enter,
    f1,
    question,
    r,
    m,
    minus,
    plus,
};

inline constexpr int kKeyCount = static_cast<int>(Key::plus) + 1;

// "page-down", "return", "?", "-" ...
std::string_view key_name(Key key);
std::optional<Key> key_from_name(std::string_view name);
// Every name, comma-separated, for error messages.
std::string_view key_names();

}  // namespace nal
