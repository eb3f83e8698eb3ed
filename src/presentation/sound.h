#pragma once
// The game's audio: music that follows the chapters, VURORA's voice, and the
// devices' effects, each on its own audio source so that a button's click
// never cuts the music. Clips are loaded by name from "Sounds/Music/",
// "Sounds/Voice/" and "Sounds/Effects/"; a name without a clip plays nothing.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nal {

class AudioSource;
class GameObject;
class Locale;

class Sound : public Component {
  public:
    std::string currentMusic;
    // Channels, set by the scene (see install_sound).
    ComponentHandle<AudioSource> music;
    ComponentHandle<AudioSource> vurora;
    ComponentHandle<AudioSource> level_effect;
    ComponentHandle<AudioSource> circuits_effect;
    ComponentHandle<AudioSource> chip_effect;
    ComponentHandle<AudioSource> guns_effect;

    // Starts the music clip unless it is the one already playing.
    void PlayMusic(const std::string& location);
    // Starts the voice clip from its beginning, even if it is playing.
    void PlayVoice(const std::string& location);
    // Plays an effect on its channel; with stop, stops that channel instead.
    void PlayEffect(const std::string& effect, bool stop);
    // Passes the language table to the subtitles of the same object.
    void SetLanguage(const Locale* language);

    // The channel an effect name plays on.
    AudioSource* channel_for_effect(const std::string& effect) const;

    // The Sound of the scene object "Level", if there is one.
    static Sound* find(const class Scene& scene);

  private:
    void play_on(AudioSource* source, const std::string& path);
};

// Gives the "Level" object its Sound and the six channels (child objects
// with an audio source each); the music channel loops.
Sound& install_sound(GameObject& level);

}  // namespace nal
