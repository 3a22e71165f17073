#pragma once
// Sound on SDL2_mixer. Effects are chunks ("sounds/NAME.wav", loaded on first use); one-shots
// take a free channel of their own (channels are added when all are busy), so they never cut
// each other; voices are channels that a source owns and may loop. A long looping clip (the
// music) streams from its file as SDL_mixer's music instead, so it costs no load time. Without
// an audio device the game goes on in silence, with voices timed as if they played.
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/headless.h"

namespace eng {
class World;
}

namespace sdl {

class SdlMixer : public eng::Mixer {
  public:
    SdlMixer() = default;
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    /// Opens the audio device; false (with a message through `world`) when there is none.
    bool open(eng::World& world);
    bool isOpen() const { return open_; }

    void playOneShot(const std::string& clip, float volume) override;
    int startVoice(const std::string& clip, bool loop, float volume) override;
    void stopVoice(int voice) override;
    bool voicePlaying(int voice) const override;
    void setPaused(bool paused) override;

    /// Looping clips of at least this many bytes stream as the music.
    static constexpr long kStreamBytes = 256L * 1024;

  private:
    Mix_Chunk* chunk(const std::string& clip);
    int startMusic(const std::string& clip, float volume);
    int freeChannel();
    int play(Mix_Chunk* c, bool loop, float volume, int owner);

    eng::World* world_ = nullptr;
    bool open_ = false;
    eng::HeadlessMixer silent_;
    std::map<std::string, Mix_Chunk*> chunks_;  // null: missing, reported once
    std::vector<int> owner_;                    // channel -> voice id (0: a one-shot)
    std::map<int, int> voices_;                 // voice id -> channel
    std::map<std::string, Mix_Music*> music_;   // null: a short clip, or not streamable
    int musicVoice_ = 0;                        // the voice the music stream plays
    int nextVoice_ = 1;
};

}  // namespace sdl
