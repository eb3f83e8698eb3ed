/*
 * Plays decoded clips on numbered mixer channels and keeps the volume of each channel and the gain
 * of each group. A caller takes a channel with acquire_channel, plays on it and gives it back with
 * release_channel. The open_ flag says that this object holds the device and must close it, while
 * lost_ mutes it without giving up that duty. A silent object hands out channel -1, which the
 * other calls accept and ignore.
 */
#include "engine/audio/audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace nal {

namespace {
// Only one mixer exists per process; a second Audio stays silent.
bool mixer_taken = false;
constexpr int kRate = 44100;
}  // namespace

AudioClip::AudioClip(std::string name, std::filesystem::path file, Mix_Chunk* chunk)
    : name_(std::move(name)), file_(std::move(file)), chunk_(chunk) {}

AudioClip::~AudioClip() {
    // The clip owns its samples, so the chunk must not be freed elsewhere.
    if (chunk_) Mix_FreeChunk(chunk_);
}

double AudioClip::duration() const {
    if (!chunk_) return 0.0;
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || rate <= 0 || channels <= 0) return 0.0;
    // The chunk length is in bytes, so it is divided by the bytes per second of the opened device:
    // at 44100 Hz, 2 channels and 16 bits, 176400 bytes last 1 second.
    const int bytes_per_sample = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    return static_cast<double>(chunk_->alen) /
           (static_cast<double>(rate) * channels * bytes_per_sample);
}

Audio::Audio(bool open_device) {
    // Set before the early returns below, so a silent object also reports full gain.
    gains_.fill(1.0f);
    if (!open_device) return;
    if (mixer_taken) {
        log_info("audio: the sound device is in use by another engine; silent");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_info("audio: no sound (", SDL_GetError(), "); the game runs silent");
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log_info("audio: no sound device (", Mix_GetError(), "); the game runs silent");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    // Set only once the device is open, and cleared only by the destructor of the object that
    // opened it; a silent one returns early there and leaves the flag alone.
    mixer_taken = true;
    channels_ = Mix_AllocateChannels(16);
    used_.assign(static_cast<std::size_t>(channels_), false);
}

Audio::~Audio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixer_taken = false;
}

std::shared_ptr<AudioClip> Audio::load(const std::filesystem::path& file, std::string name) {
    Mix_Chunk* chunk = nullptr;
    // A silent object never tries to decode, and a failed decode still yields a clip, one without
    // samples, so the result is never null.
    if (open_) {
        chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) log_warning("audio: cannot decode ", file.string(), ": ", Mix_GetError());
    }
    return std::make_shared<AudioClip>(std::move(name), file, chunk);
}

int Audio::acquire_channel() {
    if (!open_) return -1;
    for (std::size_t i = 0; i < used_.size(); ++i) {
        if (!used_[i]) {
            used_[i] = true;
            return static_cast<int>(i);
        }
    }
    // All channels are taken, so the pool doubles and the search runs again: with 16 in use, the
    // next caller gets channel 16 out of 32.
    channels_ = Mix_AllocateChannels(channels_ * 2);
    used_.resize(static_cast<std::size_t>(channels_), false);
    return acquire_channel();
}

void Audio::release_channel(int channel) {
    if (!open_ || channel < 0 || channel >= channels_) return;
    Mix_HaltChannel(channel);
    used_[static_cast<std::size_t>(channel)] = false;
}

void Audio::play(int channel, const AudioClip& clip, float volume, bool loop, int group) {
    if (!available() || channel < 0 || !clip.chunk()) return;
    Mix_HaltChannel(channel);
    if (mix_.size() <= static_cast<std::size_t>(channel))
        mix_.resize(static_cast<std::size_t>(channel) + 1);
    // A group out of range is clamped here (9 becomes 7), whereas set_group_gain ignores one.
    mix_[static_cast<std::size_t>(channel)] = {std::clamp(group, 0, kGroupCount - 1), volume};
    // The volume is set before the clip starts, or its first samples would sound at the level left
    // by the previous clip.
    apply_volume(channel);
    if (Mix_PlayChannel(channel, clip.chunk(), loop ? -1 : 0) < 0)
        log_debug("audio: cannot play ", clip.name(), ": ", Mix_GetError());
}

void Audio::apply_volume(int channel) const {
    const ChannelMix& m = mix_[static_cast<std::size_t>(channel)];
    // The two factors multiply: volume 0.5 in a group at gain 0.5 gives 0.25, which is 32 of the
    // mixer's 128 steps.
    const float v = std::clamp(m.volume, 0.0f, 1.0f) * gains_[static_cast<std::size_t>(m.group)];
    Mix_Volume(channel, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

void Audio::set_group_gain(int group, float gain) {
    if (group < 0 || group >= kGroupCount) return;
    gains_[static_cast<std::size_t>(group)] = std::clamp(gain, 0.0f, 1.0f);
    if (!available()) return;
    // Entries of mix_ exist only up to the highest channel played so far; later ones read the
    // stored gain when they start.
    for (std::size_t c = 0; c < mix_.size(); ++c)
        if (mix_[c].group == group) apply_volume(static_cast<int>(c));
}

float Audio::group_gain(int group) const {
    if (group < 0 || group >= kGroupCount) return 1.0f;
    return gains_[static_cast<std::size_t>(group)];
}

void Audio::stop(int channel) {
    if (open_ && channel >= 0) Mix_HaltChannel(channel);
}

bool Audio::playing(int channel) const {
    return available() && channel >= 0 && Mix_Playing(channel) != 0;
}

const Mix_Chunk* Audio::sounding(int channel) const {
    return playing(channel) ? Mix_GetChunk(channel) : nullptr;
}

void Audio::device_lost() {
    if (!open_ || lost_) return;
    log_info("audio: the sound device went away; the game goes on silent");
    Mix_HaltChannel(-1);
    // open_ stays true, so channels can still be released and the destructor still closes the
    // mixer.
    lost_ = true;
}

}  // namespace nal
