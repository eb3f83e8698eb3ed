// Audio sources and the resource loader on SDL's dummy sound driver, with
// small WAV files written for each test.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/resource_loader.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "support/temp_dir.h"

namespace nal {
namespace {

// A mono 16-bit WAV of a sine tone.
void write_wav(const std::filesystem::path& file, double seconds, double hz) {
    const int rate = 22050;
    // Two seconds at 22050 samples per second make 44100 samples, from which a reader gets the
    // clip's duration.
    const auto n = static_cast<std::uint32_t>(seconds * rate);
    std::vector<std::int16_t> samples(n);
    // The peak of 8000 lies well inside the 16-bit range, so the cast cannot overflow.
    for (std::uint32_t i = 0; i < n; ++i)
        samples[i] = static_cast<std::int16_t>(8000.0 * std::sin(6.283185307 * hz * i / rate));
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Both helpers write the machine's own byte order. WAV numbers are little-endian, so the files
    // come out right on a little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // This size counts all that follows it: 4 bytes for WAVE, 24 for the format chunk, 8 for the
    // data chunk's header and 2 for each sample. For 44100 samples that is 36 + 88200 = 88236.
    u32(36 + n * 2);
    out.write("WAVEfmt ", 8);
    // The format chunk has 16 bytes: PCM (1), one channel, the sample rate, bytes per second
    // (22050 * 2 = 44100), 2 bytes per frame and 16 bits per sample. The format fixes their order
    // and widths.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(n * 2);
    out.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(n * 2));
}

class AudioFixture : public ::testing::Test {
  protected:
    // The loader is built before the WAV files are written, so it has to look for a file when a
    // clip is asked for, not on construction.
    explicit AudioFixture(bool device = true) : audio_(device), loader_(assets_.path(), audio_) {
        write_wav(assets_.path() / "Sounds/Effects/chip.wav", 2.0, 440.0);
        write_wav(assets_.path() / "Sounds/Music/Valse.wav", 2.0, 220.0);
        Services s;
        s.audio = &audio_;
        s.resources = &loader_;
        scene_ = std::make_unique<Scene>("audio", s);
        source_ = &scene_->create_object("Level").add_component<AudioSource>();
    }

    // The order of these members matters. loader_ is built from assets_ and audio_, and the scene,
    // whose services point at both audio objects, comes after them so that it is destroyed first.
    test::TempDir assets_;
    Audio audio_;
    ResourceLoader loader_;
    std::unique_ptr<Scene> scene_;
    // Owned by the scene; it must not be used once its object is destroyed.
    AudioSource* source_ = nullptr;
};

class AudioPlayback : public AudioFixture {};

TEST_F(AudioPlayback, LoaderFindsClipsByPathAndKeepsThem) {
    ASSERT_TRUE(audio_.available()) << "the dummy sound driver opens";
    const auto chip = loader_.load_clip("Sounds/Effects/chip");
    ASSERT_NE(chip, nullptr);
    EXPECT_TRUE(chip->has_samples());
    EXPECT_EQ(chip->file(), assets_.path() / "Sounds/Effects/chip.wav");
    EXPECT_NEAR(chip->duration(), 2.0, 0.01);
    EXPECT_EQ(loader_.load_clip("Sounds/Effects/chip"), chip) << "loaded once, shared";
    // Clip paths are relative to the assets folder and have no extension. A path with an
    // extension, one that climbs out, an absolute one and an empty one all give null, just like an
    // unknown name.
    for (const char* missing :
         {"Sounds/Effects/nothing", "Sounds/Effects/chip.wav", "../chip", "/etc/passwd", ""})
        EXPECT_EQ(loader_.load_clip(missing), nullptr) << missing;
}

TEST_F(AudioPlayback, ANewClipCutsTheOldOne) {
    const auto chip = loader_.load_clip("Sounds/Effects/chip");
    const auto valse = loader_.load_clip("Sounds/Music/Valse");
    source_->set_clip(chip);
    source_->play();
    EXPECT_TRUE(source_->is_playing());
    EXPECT_EQ(source_->sounding_clip(), chip.get());
    source_->set_clip(valse);
    // A source sounds one clip at a time, so play() replaces the running clip without a stop()
    // first.
    source_->play();
    EXPECT_EQ(source_->sounding_clip(), valse.get());
    // A second source plays alongside, on a channel of its own.
    AudioSource& other = scene_->create_object("Other").add_component<AudioSource>();
    other.set_clip(chip);
    other.play();
    EXPECT_EQ(other.sounding_clip(), chip.get());
    EXPECT_EQ(source_->sounding_clip(), valse.get());
    source_->stop();
    EXPECT_FALSE(source_->is_playing());
    EXPECT_EQ(source_->sounding_clip(), nullptr);
    EXPECT_TRUE(other.is_playing());
}

TEST_F(AudioPlayback, MissingClipPlaysNothing) {
    source_->set_clip(loader_.load_clip("Sounds/Voice/none"));
    source_->play();
    EXPECT_FALSE(source_->is_playing());
    // And a missing clip after a real one leaves the real one alone.
    source_->set_clip(loader_.load_clip("Sounds/Effects/chip"));
    source_->play();
    // play() without a clip leaves the channel as it is, so setting a null clip is no way to
    // silence a source.
    source_->set_clip(nullptr);
    source_->play();
    EXPECT_TRUE(source_->is_playing());
}

TEST_F(AudioPlayback, LosingTheDeviceGoesSilentAndKeepsWorking) {
    source_->set_clip(loader_.load_clip("Sounds/Effects/chip"));
    source_->play();
    ASSERT_TRUE(source_->is_playing());
    audio_.device_lost();
    EXPECT_FALSE(audio_.available());
    EXPECT_FALSE(source_->is_playing());
    // With the device gone, both calls must do nothing rather than fail.
    source_->play();
    source_->stop();
    EXPECT_FALSE(source_->is_playing());
    // Valse was not loaded earlier in this test, so this is a fresh load after the loss and not a
    // clip kept from before.
    EXPECT_NE(loader_.load_clip("Sounds/Music/Valse"), nullptr);
}

TEST_F(AudioPlayback, DestroyedSourceStops) {
    source_->set_clip(loader_.load_clip("Sounds/Effects/chip"));
    source_->play();
    AudioSource& next = scene_->create_object("Next").add_component<AudioSource>();
    scene_->destroy(source_->game_object());
    // destroy() is followed by a frame to carry it out. From here on source_ points at a dead
    // component, so only next is used.
    scene_->run_frame(0.02);
    next.set_clip(loader_.load_clip("Sounds/Music/Valse"));
    next.play();
    EXPECT_TRUE(next.is_playing());
}

// Runs the same fixture with the device turned off, so the files, scene and source are set up as
// before.
class SilentAudio : public AudioFixture {
  protected:
    SilentAudio() : AudioFixture(false) {}
};

TEST_F(SilentAudio, MuteFindsTheSameClipsAndPlaysNone) {
    EXPECT_FALSE(audio_.available());
    const auto chip = loader_.load_clip("Sounds/Effects/chip");
    ASSERT_NE(chip, nullptr) << "the game sees the same clips with or without sound";
    // A clip that is not null only means that its file was found. Whether there is anything to
    // play is a separate question, answered by has_samples().
    EXPECT_FALSE(chip->has_samples());
    EXPECT_EQ(loader_.load_clip("Sounds/Effects/nothing"), nullptr);
    source_->set_clip(chip);
    source_->play();
    EXPECT_FALSE(source_->is_playing());
    EXPECT_EQ(source_->sounding_clip(), nullptr);
}

TEST(AudioWithoutServices, SourceOnABareSceneIsSilent) {
    // No services are passed, so the source has no audio object to reach, and play() and stop()
    // must cope with that.
    Scene scene("bare");
    AudioSource& s = scene.create_object("S").add_component<AudioSource>();
    s.play();
    s.stop();
    EXPECT_FALSE(s.is_playing());
}

}  // namespace
}  // namespace nal
