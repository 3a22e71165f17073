/*
 * Plays sounds in the page while a headless mixer keeps the time and alone decides whether a voice
 * is playing. That mixer also hands out the voice numbers, so a voice starts there before the page
 * hears of it.
 */
#include "web/web_mixer.h"

#include "web/js.h"

namespace web {

void WebMixer::playOneShot(const std::string& clip, float volume) {
    // One-shots go out as voice 0 and are not timed, so no number comes back to stop them by.
    tw_sound_start(clip.c_str(), 0, volume, 0);
}

int WebMixer::startVoice(const std::string& clip, bool loop, float volume) {
    int voice = timing_.startVoice(clip, loop, volume);
    tw_sound_start(clip.c_str(), loop ? 1 : 0, volume, voice);
    return voice;
}

void WebMixer::stopVoice(int voice) {
    timing_.stopVoice(voice);
    tw_sound_stop(voice);
}

bool WebMixer::voicePlaying(int voice) const {
    return timing_.voicePlaying(voice);
}

void WebMixer::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    tw_sound_pause(paused ? 1 : 0);
}

}  // namespace web
