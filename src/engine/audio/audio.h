#pragma once
// Sound output over SDL2_mixer. Every source gets a mixer channel of its own
// and plays one clip at a time on it. When there is no sound device (a
// server, CI, --mute) or the device goes away while playing, the game runs
// silent: every call still works and nothing is shown to the player.
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace nal {

// Samples of one sound file, ready for the device. A clip found on disk but
// loaded while the game is silent has no samples; it behaves the same
// otherwise, so the game does not depend on whether sound is on.
class AudioClip {
  public:
    AudioClip(std::string name, std::filesystem::path file, Mix_Chunk* chunk);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }
    bool has_samples() const { return chunk_ != nullptr; }
    // Length in seconds (0 without samples).
    double duration() const;
    Mix_Chunk* chunk() const { return chunk_; }

  private:
    std::string name_;
    std::filesystem::path file_;
    Mix_Chunk* chunk_;
};

class Audio {
  public:
    // With open_device false (headless runs, --mute) the game is silent.
    explicit Audio(bool open_device);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool available() const { return open_ && !lost_; }

    // Decodes a file (.ogg, .wav) for the device.
    std::shared_ptr<AudioClip> load(const std::filesystem::path& file, std::string name);

    // Channels: one per audio source.
    int acquire_channel();
    void release_channel(int channel);
    // Starts clip on channel from its beginning, cutting what played there.
    // The channel sounds at volume times the gain of its mix group.
    void play(int channel, const AudioClip& clip, float volume, bool loop, int group = 0);
    void stop(int channel);
    bool playing(int channel) const;
    // The clip's samples now sounding on the channel, or nullptr.
    const Mix_Chunk* sounding(int channel) const;

    // Mix groups (the caller's: music, voices...) share one gain, 0 to 1,
    // applied at once to what is sounding in them and to what starts later.
    // Silent games keep the gains too.
    static constexpr int kGroupCount = 8;
    void set_group_gain(int group, float gain);
    float group_gain(int group) const;

    // The device went away (unplugged headphones with nothing else): stop
    // and stay silent.
    void device_lost();

  private:
    bool open_ = false;
    bool lost_ = false;
    int channels_ = 0;
    std::vector<bool> used_;
    struct ChannelMix {
        int group = 0;
        float volume = 1.0f;  // the source's own
    };
    std::vector<ChannelMix> mix_;  // by channel
    std::array<float, kGroupCount> gains_;
    void apply_volume(int channel) const;
};

}  // namespace nal
