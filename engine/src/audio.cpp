/*
 * Plays an object's sounds through the world's mixer, keeping the handle of its one main voice in
 * voice_, where 0 means none; one-shots leave no handle, so stop() does not reach them.
 */
#include "engine/audio.h"

#include "engine/world.h"

namespace eng {

void AudioSource::play() {
    if (!isActiveAndEnabled() || clip.empty()) return;
    // The old voice must end first, or its handle would be overwritten and it could no longer be
    // stopped.
    stop();
    world().trace().emit("sound", {{"clip", clip}});
    voice_ = world().mixer().startVoice(clip, loop, volume);
}

void AudioSource::playOneShot(const std::string& clipName, float volumeScale) {
    if (!isActiveAndEnabled() || clipName.empty()) return;
    world().trace().emit("sound", {{"clip", clipName}});
    world().mixer().playOneShot(clipName, volume * volumeScale);
}

void AudioSource::stop() {
    if (voice_ != 0) world().mixer().stopVoice(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    return voice_ != 0 && world().mixer().voicePlaying(voice_);
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() {
    stop();
}

}  // namespace eng
