#pragma once
// Running without a window: a device and a mixer that only record what the game asked for, and
// the runner that drives a World through an input script and checks its expectations.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/device.h"
#include "engine/math.h"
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

/// The game's start, shared by the app, scripted runs and level tests: reads the scene list and
/// traces every preference write. False with `error` set when there is no scene list.
bool bootWorld(World& world, std::string* error);
/// Loads scene 0 now (it sets up what persists) and, when `level` is given, asks for that scene
/// on the next frame.
void startScenes(World& world, std::optional<int> level);

/// The message when a trace line is a warning: a "log" event not marked "level":"info".
std::optional<std::string> warningIn(const std::string& traceLine);

/// Seconds of sound in a 16-bit PCM WAV file's bytes (0 when it is not one).
double wavSeconds(const std::string& bytes);

/// Fingers on a World at the headless runner's fixed step: the gestures input scripts and level
/// tests share. Each gesture ends with its touches up and one frame for the release.
class Gestures {
  public:
    static constexpr float kFrameTime = 1.0f / 60.0f;
    explicit Gestures(World& world) : world_(world) {}
    /// Replaces how one frame of kFrameTime is advanced (a window also draws and presents it).
    void setFrameStep(std::function<void()> step) { step_ = std::move(step); }

    void frames(int n);
    /// Whole frames covering `seconds` (rounded up).
    static int framesFor(double seconds);
    /// Touch 0 down, one frame, up, one frame.
    void tap(Vec2 at);
    /// Touch 0 down, `seconds`, up, one frame.
    void hold(Vec2 at, double seconds);
    /// Touch `id` down at `from`, one frame, then a move every frame along the straight line to
    /// `to` (reached after `seconds`, at least one frame), up, one frame.
    void drag(int id, Vec2 from, Vec2 to, double seconds);
    /// Touches 0 and 1 down `d1` pixels apart about `centre`, on a line `degrees` counter-clockwise
    /// from horizontal (touch 1 on the positive side), moved every frame until `d2` apart after
    /// `seconds`, both up, one frame.
    void pinch(Vec2 centre, double d1, double d2, double seconds, double degrees = 0);

    /// The screen centre of the active object `name` (or path "A/B"): its rectangle's centre,
    /// else its collider's, else its position. False with `why` set when there is no such object
    /// or it is inactive.
    static bool centreOf(World& world, const std::string& name, Vec2& screen, std::string& why);

  private:
    World& world_;
    std::function<void()> step_;
};

/// Drives a World through a parsed script. The world must already hold its first scene.
/// A run fails on any warning the game logs (a "log" trace event other than an "info" one, or one
/// given to addWarning) unless an `expect warning` of the script matches it; an `expect warning`
/// that nothing matched fails the run at its end.
class ScriptRunner {
  public:
    static constexpr float kFrameTime = Gestures::kFrameTime;
    ScriptRunner(World& world, const script::Script& script);
    /// Runs every command; returns 0 when every expectation held, else 1 with `failure` set to
    /// "FILE:LINE: ...".
    int run();
    const std::string& failure() const { return failure_; }
    /// Applies the script's leading `pref set` commands (before the first scene loads).
    static void applyPrefs(World& world, const script::Script& script);
    /// Replaces how one frame of kFrameTime is advanced (a window also draws and presents it).
    void setFrameStep(std::function<void()> step) { gestures_.setFrameStep(std::move(step)); }
    /// A warning from outside the World's log (e.g. the preference store's), checked as the
    /// game's own.
    void addWarning(const std::string& message) { warnings_.push_back({message, false}); }

  private:
    bool execute(const script::Command& c);
    bool fail(const script::Command& c, const std::string& message);
    bool point(const script::Command& c, const script::Point& p, Vec2& screen);
    bool checkWarnings(const script::Command& c);
    bool checkExpectedWarnings();

    World& world_;
    const script::Script& script_;
    Gestures gestures_;
    std::vector<std::string> events_;
    std::size_t eventsFrom_ = 0;
    struct Warning {
        std::string message;
        bool checked;
    };
    std::vector<Warning> warnings_;
    std::vector<const script::Command*> expectedWarnings_;
    std::vector<bool> expectedSeen_;
    std::string failure_;
};

}  // namespace eng
