/*
 * Plays clips through one of two routes: mixer channels for effects and voices, or the single
 * music stream for long loops. If open() has not succeeded, the play, stop and query calls go to
 * silent_ instead. Voice ids count up from 1 and 0 means no voice. A channel voice is alive only
 * while voices_ and owner_ agree on it, because channels are reused without telling the voice that
 * had them before.
 */
#include "sdl/sdl_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/assets.h"
#include "engine/world.h"

namespace sdl {

namespace {
constexpr int kChannels = 32;
constexpr int kMaxChannels = 256;
constexpr int kStopFadeMs = 25;  // a stop is heard at once, without a click
}  // namespace

SdlMixer::~SdlMixer() {
    // Clips are loaded only once the device is open, so there is nothing to free otherwise.
    // Playback halts before the clips are freed, and the device closes last.
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [name, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    for (auto& [name, m] : music_)
        if (m) Mix_FreeMusic(m);
    Mix_CloseAudio();
}

bool SdlMixer::open(eng::World& world) {
    world_ = &world;
    // Attached before the device is tried, so the silent fallback works whichever step below
    // fails.
    silent_.attach(world);
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        world.log(std::string("no sound: ") + SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        world.log(std::string("no sound: ") + Mix_GetError());
        return false;
    }
    // Sized by the count SDL_mixer really allocated, so every channel number it returns is a valid
    // index here.
    owner_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)), 0);
    open_ = true;
    return true;
}

Mix_Chunk* SdlMixer::chunk(const std::string& clip) {
    auto it = chunks_.find(clip);
    if (it != chunks_.end()) return it->second;
    std::string path = world_->assets().path("sounds/" + clip + ".wav");
    Mix_Chunk* c = Mix_LoadWAV(path.c_str());
    if (!c) world_->log("cannot play the sound " + path + ": " + Mix_GetError());
    chunks_[clip] = c;
    return c;
}

int SdlMixer::freeChannel() {
    int n = static_cast<int>(owner_.size());
    for (int ch = 0; ch < n; ++ch)
        if (!Mix_Playing(ch)) return ch;
    if (n >= kMaxChannels) return -1;
    // Doubles from 32 through 64 and 128 to 256, then gives up with -1. After growing, the first
    // new channel has the old count as its index, so n itself is free.
    int more = Mix_AllocateChannels(std::min(n * 2, kMaxChannels));
    owner_.resize(static_cast<std::size_t>(more), 0);
    return more > n ? n : -1;
}

int SdlMixer::play(Mix_Chunk* c, bool loop, float volume, int owner) {
    int ch = freeChannel();
    if (ch < 0) return -1;
    // Volume first, so the first samples are already at the right level.
    Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    ch = Mix_PlayChannel(ch, c, loop ? -1 : 0);
    // Overwriting the owner is what ends an earlier voice's claim on this channel.
    if (ch >= 0) owner_[static_cast<std::size_t>(ch)] = owner;
    return ch;
}

void SdlMixer::playOneShot(const std::string& clip, float volume) {
    if (!open_) return silent_.playOneShot(clip, volume);
    if (Mix_Chunk* c = chunk(clip)) play(c, false, volume, 0);
}

int SdlMixer::startMusic(const std::string& clip, float volume) {
    auto it = music_.find(clip);
    if (it == music_.end()) {
        Mix_Music* m = nullptr;
        std::string path = world_->assets().path("sounds/" + clip + ".wav");
        if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
            // An unknown size comes back negative and so counts as short.
            bool longClip = SDL_RWsize(rw) >= kStreamBytes;
            SDL_RWclose(rw);
            if (longClip) m = Mix_LoadMUS(path.c_str());
        }
        // A null is stored too, so a short clip's file is not opened again to check its size.
        it = music_.emplace(clip, m).first;
    }
    // There is one music stream. While a voice holds it, another long loop gets 0 here and
    // startVoice plays it as a chunk on a channel.
    if (!it->second || musicVoice_ != 0) return 0;
    Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    if (Mix_PlayMusic(it->second, -1) != 0) return 0;
    musicVoice_ = nextVoice_++;
    return musicVoice_;
}

int SdlMixer::startVoice(const std::string& clip, bool loop, float volume) {
    if (!open_) return silent_.startVoice(clip, loop, volume);
    if (loop)
        if (int id = startMusic(clip, volume)) return id;
    Mix_Chunk* c = chunk(clip);
    if (!c) return 0;
    int id = nextVoice_++;
    int ch = play(c, loop, volume, id);
    if (ch < 0) return 0;
    voices_[id] = ch;
    return id;
}

void SdlMixer::stopVoice(int voice) {
    if (!open_) return silent_.stopVoice(voice);
    if (voice != 0 && voice == musicVoice_) {
        musicVoice_ = 0;
        Mix_HaltMusic();  // a fade would hold up the next start
        return;
    }
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    int ch = it->second;
    voices_.erase(it);
    // Say voice 5 had channel 3 and ended, and a one-shot then took the channel and set its owner
    // to 0. Stopping voice 5 finds 0 instead of 5 and leaves the one-shot playing.
    if (owner_[static_cast<std::size_t>(ch)] != voice) return;  // already over, channel reused
    owner_[static_cast<std::size_t>(ch)] = 0;
    Mix_FadeOutChannel(ch, kStopFadeMs);
}

bool SdlMixer::voicePlaying(int voice) const {
    if (!open_) return silent_.voicePlaying(voice);
    if (voice != 0 && voice == musicVoice_) return Mix_PlayingMusic() != 0;
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    return owner_[static_cast<std::size_t>(it->second)] == voice && Mix_Playing(it->second);
}

void SdlMixer::setPaused(bool paused) {
    if (!open_) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

}  // namespace sdl
