#pragma once
// How loud the music, VURORA's voice and the effects are, and whether the
// sound is off: percents kept in the stored settings under keys of their
// own (none of the game's progress keys), applied to the audio's mix groups.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nal {

class Audio;
class SettingsStore;

// The audio's mix groups of the game's channels (0 stays the default).
inline constexpr int kMusicGroup = 1;
inline constexpr int kVoiceGroup = 2;
inline constexpr int kEffectsGroup = 3;

namespace volume_key {
inline constexpr const char* music = "desktop_music_volume";
inline constexpr const char* voice = "desktop_voice_volume";
inline constexpr const char* effects = "desktop_effects_volume";
inline constexpr const char* muted = "desktop_muted";
}  // namespace volume_key

struct VolumeLevels {
    std::int32_t music = 100;  // percent, 0 to 100
    std::int32_t voice = 100;
    std::int32_t effects = 100;
    bool muted = false;

    // All three by `points` (each kept within 0 to 100); a change of volume
    // also turns the sound back on.
    void step(std::int32_t points);
    // The loudest of the three, for the indicator.
    std::int32_t loudest() const;
    bool operator==(const VolumeLevels&) const = default;
};

// Missing or damaged values read as full volume and sound on.
VolumeLevels load_volume_levels(const SettingsStore& settings);
void store_volume_levels(SettingsStore& settings, const VolumeLevels& levels);
void apply_volume_levels(Audio& audio, const VolumeLevels& levels);

// --volume: "P" sets all three to P percent; "music=P,voice=P,effects=P"
// (any of them, in any order) sets those. Returns the levels with the option
// applied, or nullopt for a malformed one.
std::optional<VolumeLevels> apply_volume_option(VolumeLevels levels, std::string_view option);
// Stores the stored levels with a well-formed option applied (false for a
// malformed one, which stores nothing).
bool store_volume_option(SettingsStore& settings, std::string_view option);

}  // namespace nal
