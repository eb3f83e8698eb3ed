/*
 * Carries three volume percents and a mute flag between the settings store and the audio. Levels
 * are loaded with each percent clamped, changed by a step or by the text of an option, then stored
 * or turned into gains for the mix groups. Storing and applying are separate: a change is heard
 * only once the caller passes the levels to apply_volume_levels. store_volume_option runs load,
 * change and store in one call and leaves the audio alone.
 */
#include "presentation/volume_levels.h"

#include <algorithm>
#include <charconv>

#include "engine/audio/audio.h"
#include "engine/settings/settings_store.h"

namespace nal {

namespace {

std::int32_t percent(std::int32_t value) {
    return std::clamp<std::int32_t>(value, 0, 100);
}

// The whole word must be a number from 0 to 100: the check on ptr refuses "40%", and from_chars
// takes no leading "+" or space.
bool parse_percent(std::string_view word, std::int32_t& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end && !word.empty() && out >= 0 && out <= 100;
}

}  // namespace

// Each level is clamped on its own, so a step at the limit narrows the gaps: 100 and 95 raised by
// 10 both become 100, and lowering them by 10 gives 90 and 90.
void VolumeLevels::step(std::int32_t points) {
    music = percent(music + points);
    voice = percent(voice + points);
    effects = percent(effects + points);
    muted = false;
}

std::int32_t VolumeLevels::loudest() const {
    return std::max({music, voice, effects});
}

VolumeLevels load_volume_levels(const SettingsStore& settings) {
    VolumeLevels v;
    v.music = percent(settings.get_int(volume_key::music, 100));
    v.voice = percent(settings.get_int(volume_key::voice, 100));
    v.effects = percent(settings.get_int(volume_key::effects, 100));
    v.muted = settings.get_int(volume_key::muted, 0) != 0;
    return v;
}

void store_volume_levels(SettingsStore& settings, const VolumeLevels& levels) {
    settings.set_int(volume_key::music, levels.music);
    settings.set_int(volume_key::voice, levels.voice);
    settings.set_int(volume_key::effects, levels.effects);
    settings.set_int(volume_key::muted, levels.muted ? 1 : 0);
}

void apply_volume_levels(Audio& audio, const VolumeLevels& levels) {
    // Mute zeroes the gains but leaves the percents alone, so the old levels are still there when
    // the flag is cleared.
    const float on = levels.muted ? 0.0f : 1.0f;
    audio.set_group_gain(kMusicGroup, on * static_cast<float>(levels.music) / 100.0f);
    audio.set_group_gain(kVoiceGroup, on * static_cast<float>(levels.voice) / 100.0f);
    audio.set_group_gain(kEffectsGroup, on * static_cast<float>(levels.effects) / 100.0f);
}

// levels is a copy, so a bad later part leaves the caller's levels untouched even after earlier
// parts were applied.
std::optional<VolumeLevels> apply_volume_option(VolumeLevels levels, std::string_view option) {
    std::int32_t all = 0;
    if (parse_percent(option, all)) {
        levels.music = levels.voice = levels.effects = all;
        return levels;
    }
    if (option.empty()) return std::nullopt;
    while (!option.empty()) {
        const std::size_t comma = option.find(',');
        const std::string_view part = option.substr(0, comma);
        option = comma == std::string_view::npos ? std::string_view() : option.substr(comma + 1);
        // The comma is already cut off here, so without this check "music=30," would pass as
        // finished.
        if (comma != std::string_view::npos && option.empty()) return std::nullopt;
        const std::size_t eq = part.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        const std::string_view name = part.substr(0, eq);
        std::int32_t value = 0;
        if (!parse_percent(part.substr(eq + 1), value)) return std::nullopt;
        if (name == "music")
            levels.music = value;
        else if (name == "voice")
            levels.voice = value;
        else if (name == "effects")
            levels.effects = value;
        else
            return std::nullopt;
    }
    return levels;
}

bool store_volume_option(SettingsStore& settings, std::string_view option) {
    const std::optional<VolumeLevels> levels =
        apply_volume_option(load_volume_levels(settings), option);
    if (levels) store_volume_levels(settings, *levels);
    return levels.has_value();
}

}  // namespace nal
