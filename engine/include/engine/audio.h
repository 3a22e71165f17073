#pragma once
// Sound: named clips (files under assets/sounds), audio source components, and the mixer that a
// backend implements. Headless runs record every play in the trace.
#include <string>

#include "engine/component.h"

namespace eng {

class Mixer {
  public:
    virtual ~Mixer() = default;
    /// Fire and forget; overlapping one-shots never cut each other.
    virtual void playOneShot(const std::string& clip, float volume) = 0;
    /// Starts a voice that a source controls; returns its id (> 0), or 0 when nothing plays.
    virtual int startVoice(const std::string& clip, bool loop, float volume) = 0;
    virtual void stopVoice(int voice) = 0;
    virtual bool voicePlaying(int voice) const = 0;
    /// Whole-game pause (minimised window).
    virtual void setPaused(bool) {}
};

/// A mixer that plays nothing and reports nothing playing.
class SilentMixer : public Mixer {
  public:
    void playOneShot(const std::string&, float) override {}
    int startVoice(const std::string&, bool, float) override { return 0; }
    void stopVoice(int) override {}
    bool voicePlaying(int) const override { return false; }
};

class AudioSource : public Component {
  public:
    std::string clip;  ///< sound name, e.g. "click"
    bool loop = false;
    bool playOnAwake = false;
    float volume = 1;
    int priority = 128;  ///< 0 highest, 256 lowest; lower wins when voices run out

    /// Starts `clip` (restarting this source's own voice).
    void play();
    /// Plays a clip once over whatever this source plays.
    void playOneShot(const std::string& clipName, float volumeScale = 1);
    void stop();
    bool isPlaying() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override { stop(); }

  private:
    int voice_ = 0;
};

}  // namespace eng
