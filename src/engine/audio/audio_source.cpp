/*
 * Ties a scene object to one mixer channel, taken on the first play() that has a clip and kept
 * until the component is destroyed. The clip member is what the next play() will start, while
 * playing_ holds what was last started, so changing clip does not disturb the current sound.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace nal {

AudioSource::~AudioSource() {
    if (channel_ >= 0 && channel_owner_) channel_owner_->release_channel(channel_);
}

Audio* AudioSource::audio() const {
    return game_object().scene().services().audio;
}

void AudioSource::play() {
    Audio* a = audio();
    if (!a || !clip) return;
    if (channel_ < 0) {
        channel_ = a->acquire_channel();
        channel_owner_ = a;
    }
    a->play(channel_, *clip, volume, loop, group);
    playing_ = clip;
}

void AudioSource::stop() {
    if (Audio* a = audio(); a && channel_ >= 0) a->stop(channel_);
    playing_.reset();
}

bool AudioSource::is_playing() const {
    Audio* a = audio();
    return a && channel_ >= 0 && a->playing(channel_);
}

const AudioClip* AudioSource::sounding_clip() const {
    Audio* a = audio();
    if (!a || !playing_ || channel_ < 0) return nullptr;
    // The chunk is compared because the channel may have finished; a clip without samples would
    // otherwise match a silent channel, null against null.
    return a->sounding(channel_) == playing_->chunk() && playing_->chunk() ? playing_.get()
                                                                           : nullptr;
}

void AudioSource::on_destroy() {
    if (channel_owner_ && channel_ >= 0) channel_owner_->release_channel(channel_);
    // Keeps the destructor from releasing the channel a second time, when another source may
    // already hold it.
    channel_ = -1;
    playing_.reset();
}

}  // namespace nal
