#pragma once
// Sound through the browser's Web Audio. Voices are timed as the headless runner times them
// (by the clip's length in game time), so the game sees the same voices before the first touch
// has unlocked the sound and while a clip is still being decoded.
#include <string>

#include "engine/audio.h"
#include "engine/headless.h"

namespace web {

class WebMixer : public eng::Mixer {
  public:
    void attach(eng::World& world) { timing_.attach(world); }

    void playOneShot(const std::string& clip, float volume) override;
    int startVoice(const std::string& clip, bool loop, float volume) override;
    void stopVoice(int voice) override;
    bool voicePlaying(int voice) const override;
    void setPaused(bool paused) override;

  private:
    eng::HeadlessMixer timing_;
    bool paused_ = false;
};

}  // namespace web
