#include "presentation/locale.h"

#include <stdexcept>

namespace nal {

void Locale::AddText(const std::string& key, const std::string& value) {
    if (!text.emplace(key, value).second)
        throw std::logic_error("language table '" + code + "': text key '" + key + "' added twice");
    text_order_.push_back(key);
}

void Locale::AddSubtitle(const std::string& key, const std::string& value, int i) {
    std::string slot = key;
    for (int n = i; subtitles.count(slot); ++n) slot = key + "_" + std::to_string(n);
    subtitles.emplace(slot, value);
    subtitle_order_.push_back(slot);
}

std::string Locale::GetText(const std::string& key) const {
    auto it = text.find(key);
    return it == text.end() ? key : it->second;
}

std::string Locale::GetSubtitle(const std::string& key) const {
    auto it = subtitles.find(key);
    return it == subtitles.end() ? key : it->second;
}

}  // namespace nal
