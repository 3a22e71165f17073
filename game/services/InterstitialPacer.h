#pragma once
// The clock that paces the interstitial shown on opening the menu. Dependencies run one way:
// menu/ uses services/ (ads, analytics), never the reverse. The clock lives in the menu layer
// (the wrong-tap marker keeps it, BadAnswerClick) and registers itself here, so services ask it
// without knowing who keeps it.

namespace trickery {

class InterstitialPacer {
  public:
    virtual ~InterstitialPacer() = default;
    /// The pacing period is over: an interstitial may show.
    virtual bool paceElapsed() const = 0;
    /// An interstitial was shown: start a new period.
    virtual void restartPace() = 0;

    /// The registered clock, or nullptr when none is running (no interstitial then).
    static InterstitialPacer* current() { return current_; }
    static void install(InterstitialPacer* pacer) { current_ = pacer; }
    static void uninstall(InterstitialPacer* pacer) {
        if (current_ == pacer) current_ = nullptr;
    }

  private:
    static inline InterstitialPacer* current_ = nullptr;
};

}  // namespace trickery
