#pragma once
// A sound emitter on a scene object. One clip at a time: play() starts the
// current clip from its beginning and cuts whatever this source was playing.
// Without a clip, or without sound, play() does nothing.
#include <memory>

#include "engine/core/component.h"

namespace nal {

class Audio;
class AudioClip;

class AudioSource : public Component {
  public:
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;  // 0 to 1
    bool loop = false;
    int group = 0;  // the Audio's mix group whose gain it sounds at

    void set_clip(std::shared_ptr<AudioClip> c) { clip = std::move(c); }
    void play();
    void stop();
    bool is_playing() const;
    // The clip sounding now on this source (nullptr when silent).
    const AudioClip* sounding_clip() const;

    void on_destroy() override;

  private:
    Audio* audio() const;
    int channel_ = -1;
    Audio* channel_owner_ = nullptr;      // the Audio outlives every scene
    std::shared_ptr<AudioClip> playing_;  // kept alive while it sounds
};

}  // namespace nal
