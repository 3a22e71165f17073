// The SDL2_mixer sound on SDL's dummy audio device: one-shots overlap, voices loop and stop at
// once, a missing sound is one message and silence.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/world.h"
#include "sdl/sdl_mixer.h"

namespace {

namespace fs = std::filesystem;

// A mono 16-bit 44.1 kHz tone of `seconds`.
void writeWav(const fs::path& file, double seconds) {
    // The cast drops any fraction of a sample: 0.05 s gives 2205 samples and 5.0 s gives 220500.
    const std::uint32_t rate = 44100, samples = static_cast<std::uint32_t>(rate * seconds);
    std::vector<std::int16_t> pcm(samples);
    // A sawtooth that repeats every 100 samples, 441 times a second, running from -5000 to 4900,
    // well inside the 16-bit range.
    for (std::uint32_t i = 0; i < samples; ++i)
        pcm[i] = static_cast<std::int16_t>((i % 100) * 100 - 5000);
    std::ofstream out(file, std::ios::binary);
    // The bytes go out in host order, and WAV fields are little-endian, so the file is right on a
    // little-endian host.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size counts what follows this field: 36 bytes of header and two per sample. For
    // 2205 samples that is 36 + 4410 = 4446.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    // The format chunk is 16 bytes: PCM, one channel, sample rate, bytes per second (88200), bytes
    // per frame (2), bits per sample. The order is fixed by the format.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    out.write(reinterpret_cast<const char*>(pcm.data()),
              static_cast<std::streamsize>(pcm.size() * 2));
}

class MixerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's files.
        root_ = fs::temp_directory_path() / ("trickery-mixer-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "sounds");
        writeWav(root_ / "sounds" / "blip.wav", 0.05);
        writeWav(root_ / "sounds" / "long.wav", 5.0);
        // SDL picks its audio driver during initialisation, so the variable has to be set before
        // SDL_Init.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        eng::Platform p;
        p.assetRoot = root_.string();
        mixer_ = std::make_unique<sdl::SdlMixer>();
        // The platform gets a plain pointer; the fixture keeps ownership of the mixer, which is
        // why TearDown destroys the world first.
        p.mixer = mixer_.get();
        p.log = [this](const std::string& m) { messages_.push_back(m); };
        world_ = std::make_unique<eng::World>(p);
        ASSERT_TRUE(mixer_->open(*world_)) << (messages_.empty() ? "" : messages_.back());
    }
    void TearDown() override {
        // The order matters: the world was given a pointer to the mixer, and the mixer must
        // release its audio before SDL shuts down. The sound files go last.
        world_.reset();
        mixer_.reset();
        SDL_Quit();
        fs::remove_all(root_);
    }
    // Counts channels alone; music plays outside them and shows up in Mix_PlayingMusic instead.
    static int playingChannels() { return Mix_Playing(-1); }

    fs::path root_;
    std::unique_ptr<sdl::SdlMixer> mixer_;
    std::unique_ptr<eng::World> world_;
    std::vector<std::string> messages_;
};

TEST_F(MixerTest, OneShotsNeverCutEachOtherEvenBeyondTheFirstChannels) {
    // Each sound lasts five seconds, so none ends during the loop. SDL_mixer starts with 8
    // channels, so a count of 50 needs more to be allocated along the way.
    for (int i = 0; i < 50; ++i) mixer_->playOneShot("long", 0.5f);
    EXPECT_EQ(playingChannels(), 50);
}

TEST_F(MixerTest, AVoiceStopsAtOnceAndALoopOutlivesItsLength) {
    int loop = mixer_->startVoice("blip", true, 1);
    // With five seconds to run, this voice can't have ended by itself when it is checked after
    // stopVoice.
    int once = mixer_->startVoice("long", false, 1);
    ASSERT_GT(loop, 0);
    ASSERT_GT(once, 0);
    EXPECT_TRUE(mixer_->voicePlaying(once));
    mixer_->stopVoice(once);
    EXPECT_FALSE(mixer_->voicePlaying(once));
    SDL_Delay(250);  // five times the loop's length
    EXPECT_TRUE(mixer_->voicePlaying(loop));
    mixer_->stopVoice(loop);
    EXPECT_FALSE(mixer_->voicePlaying(loop));
}

TEST_F(MixerTest, ALongLoopStreamsAsTheMusicAndStopsAtOnce) {
    int music = mixer_->startVoice("long", true, 0.7f);
    ASSERT_GT(music, 0);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(playingChannels(), 0);
    int second = mixer_->startVoice("long", true, 1);  // the stream is taken: a channel plays it
    EXPECT_TRUE(mixer_->voicePlaying(second));
    EXPECT_EQ(playingChannels(), 1);
    mixer_->stopVoice(music);
    EXPECT_FALSE(mixer_->voicePlaying(music));
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_TRUE(mixer_->voicePlaying(second));
    int again = mixer_->startVoice("long", true, 1);  // music back on, heard at once
    // A new id although the music stream is reused, so the old id can't control or report the new
    // voice.
    EXPECT_NE(again, music);
    EXPECT_TRUE(mixer_->voicePlaying(again));
    EXPECT_EQ(Mix_PlayingMusic(), 1);
}

TEST_F(MixerTest, AFinishedVoiceDoesNotClaimItsChannelsNextSound) {
    int blip = mixer_->startVoice("blip", false, 1);
    // Six times the length of the 0.05 s sound, which leaves time for its channel to fall free.
    SDL_Delay(300);
    EXPECT_FALSE(mixer_->voicePlaying(blip));
    for (int i = 0; i < 40; ++i) mixer_->playOneShot("long", 1);  // reuses every free channel
    EXPECT_FALSE(mixer_->voicePlaying(blip));
}

TEST_F(MixerTest, AMissingSoundIsOneMessageNamingItAndSilence) {
    // Six failed requests through both ways of playing, yet a single message is expected; a voice
    // that can't start gets the id 0.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(mixer_->startVoice("nowhere", false, 1), 0);
        mixer_->playOneShot("nowhere", 1);
    }
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_NE(messages_[0].find("sounds/nowhere.wav"), std::string::npos) << messages_[0];
    EXPECT_EQ(playingChannels(), 0);
}

TEST_F(MixerTest, PauseHoldsEverySoundWhereItIs) {
    int v = mixer_->startVoice("long", false, 1);
    SDL_Delay(5);  // SDL_mixer stamps a pause with the tick count, and 0 reads as not paused
    mixer_->setPaused(true);
    // Mix_Paused(-1) gives the number of paused channels, and one voice is playing here.
    EXPECT_EQ(Mix_Paused(-1), 1);
    mixer_->setPaused(false);
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_TRUE(mixer_->voicePlaying(v));
}

}  // namespace
