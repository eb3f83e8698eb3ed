/*
 * Routes music, voice and effects to separate audio sources, so a new sound cuts only what its own
 * channel was playing. install_sound must run first to create the channels and fill the handles;
 * the Play methods then choose a channel and hand it to play_on, which loads the clip by path and
 * starts it.
 */
#include "presentation/sound.h"

#include "common/scene_names.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/resource_loader.h"
#include "engine/core/scene.h"
#include "presentation/subtitles.h"
#include "presentation/volume_levels.h"

namespace nal {

void Sound::PlayMusic(const std::string& location) {
    if (location == currentMusic) return;  // the chapter's music runs on
    // Recorded before loading, so asking again for the same name returns early whether or not a
    // clip was found.
    currentMusic = location;
    play_on(music.get(), "Sounds/Music/" + location);
}

void Sound::PlayVoice(const std::string& location) {
    play_on(vurora.get(), "Sounds/Voice/" + location);
}

void Sound::PlayEffect(const std::string& effect, bool stop) {
    AudioSource* channel = channel_for_effect(effect);
    if (!channel) return;
    if (stop) {
        // This silences the whole channel, whichever effect it is playing: stopping "button_on"
        // also ends a running "circuit_3".
        channel->stop();
        return;
    }
    play_on(channel, "Sounds/Effects/" + effect);
}

void Sound::SetLanguage(const Locale* language) {
    if (auto* subtitles = game_object().get_component<Subtitles>())
        subtitles->SetLanguage(language);
}

AudioSource* Sound::channel_for_effect(const std::string& effect) const {
    if (effect == "button_on" || effect == "button_off") return circuits_effect.get();
    // Matches exactly "circuit_0" to "circuit_7": eight characters of prefix plus one digit.
    // "circuit_8" or "circuit_10" falls through to the level channel.
    if (effect.rfind("circuit_", 0) == 0 && effect.size() == 9 && effect[8] >= '0' &&
        effect[8] <= '7')
        return circuits_effect.get();
    if (effect == "chip") return chip_effect.get();
    if (effect == "gunshot") return guns_effect.get();
    return level_effect.get();
}

void Sound::play_on(AudioSource* source, const std::string& path) {
    if (!source) return;
    ResourceLoader* loader = scene().services().resources;
    // A missing clip still replaces the old one: the channel falls silent,
    // as giving a source a new clip always cuts what it played.
    source->set_clip(loader ? loader->load_clip(path) : nullptr);
    source->play();
}

Sound* Sound::find(const Scene& scene) {
    GameObject* level = scene.find(kLevelName);
    return level ? level->get_component<Sound>() : nullptr;
}

Sound& install_sound(GameObject& level) {
    Scene& scene = level.scene();
    // Each channel sounds in its mix group, whose volume the player sets.
    auto channel = [&](const char* name, bool loop, int group) {
        // Each channel is a child object of the level with one source of its own, referred to by
        // handle.
        GameObject& o = scene.create_object(name, &level);
        AudioSource& source = o.add_component<AudioSource>();
        source.loop = loop;
        source.group = group;
        return o.component_handle<AudioSource>();
    };
    Sound& sound = level.add_component<Sound>();
    sound.music = channel("MusicChannel", true, kMusicGroup);
    sound.vurora = channel("VoiceChannel", false, kVoiceGroup);
    sound.level_effect = channel("LevelEffectChannel", false, kEffectsGroup);
    sound.circuits_effect = channel("CircuitsEffectChannel", false, kEffectsGroup);
    sound.chip_effect = channel("ChipEffectChannel", false, kEffectsGroup);
    sound.guns_effect = channel("GunsEffectChannel", false, kEffectsGroup);
    return sound;
}

}  // namespace nal
