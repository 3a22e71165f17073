#pragma once
// The hold timer: counts down only while a finger holds the object. When it runs out its time
// left jumps to 100 s, so it cannot fire again within a long hold.
namespace trickery::mechanics {

class HoldTimer {
  public:
    enum class Restart {
        PressAndRelease,  ///< every press and every release start the full time again
        Release,          ///< only a release does
        Never,            ///< the time held adds up over any number of presses
    };
    static constexpr float kSpent = 100;

    HoldTimer(float duration, Restart restart)
        : timeLeft(duration), duration_(duration), restart_(restart) {}

    float timeLeft;
    bool held = false;

    void press() {
        held = true;
        if (restart_ == Restart::PressAndRelease) timeLeft = duration_;
    }
    void release() {
        held = false;
        if (restart_ != Restart::Never) timeLeft = duration_;
    }
    /// Each frame; true in the frame the time runs out.
    bool update(float dt) {
        if (held) timeLeft -= dt;
        if (timeLeft >= 0) return false;
        timeLeft = kSpent;
        return true;
    }

  private:
    float duration_;
    Restart restart_;
};

}  // namespace trickery::mechanics
