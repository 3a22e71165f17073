#pragma once
// Running without a window: a device and a mixer that only record what the game asked for, and
// the runner that drives a World through an input script and checks its expectations.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/device.h"
#include "engine/script.h"

namespace eng {

class World;
class Assets;

/// Records every device call in the trace.
class HeadlessDevice : public Device {
  public:
    explicit HeadlessDevice(std::string language) : language_(std::move(language)) {}
    void attach(World& world) { world_ = &world; }
    void vibrate() override;
    void openUrl(const std::string& address) override;
    void share(const std::string& text) override;
    std::string systemLanguage() override { return language_; }

  private:
    World* world_ = nullptr;
    std::string language_;
};

/// Plays nothing; a voice counts as playing for its clip's length of game time.
class HeadlessMixer : public Mixer {
  public:
    void attach(World& world) { world_ = &world; }
    void playOneShot(const std::string&, float) override {}
    int startVoice(const std::string& clip, bool loop, float volume) override;
    void stopVoice(int voice) override { voices_.erase(voice); }
    bool voicePlaying(int voice) const override;

  private:
    double lengthOf(const std::string& clip);
    World* world_ = nullptr;
    struct Voice {
        double endsAt;
        bool loop;
    };
    std::map<int, Voice> voices_;
    std::map<std::string, double> lengths_;
    int next_ = 1;
};

/// Seconds of sound in a 16-bit PCM WAV file's bytes (0 when it is not one).
double wavSeconds(const std::string& bytes);

/// Drives a World through a parsed script. The world must already hold its first scene.
class ScriptRunner {
  public:
    static constexpr float kFrameTime = 1.0f / 60.0f;
    ScriptRunner(World& world, const script::Script& script);
    /// Runs every command; returns 0 when every expectation held, else 1 with `failure` set to
    /// "FILE:LINE: ...".
    int run();
    const std::string& failure() const { return failure_; }
    /// Applies the script's leading `pref set` commands (before the first scene loads).
    static void applyPrefs(World& world, const script::Script& script);
    /// Replaces how one frame of kFrameTime is advanced (a window also draws and presents it).
    void setFrameStep(std::function<void()> step) { step_ = std::move(step); }

  private:
    bool execute(const script::Command& c);
    void frames(int n);
    bool fail(const script::Command& c, const std::string& message);
    bool centreOf(const script::Command& c, Vec2& screen);

    World& world_;
    const script::Script& script_;
    std::vector<std::string> events_;
    std::size_t eventsFrom_ = 0;
    std::string failure_;
    std::function<void()> step_;
};

}  // namespace eng
