#pragma once
// What the shell asks of the ad and analytics services. The default does nothing; the services
// subsystem installs the real one at start-up, so shell code never depends on it directly.
#include <functional>

namespace trickery {

class Services {
  public:
    virtual ~Services() = default;
    virtual void showBanner() {}
    virtual void showInterstitial() {}
    /// Starts a rewarded video; `onReward` runs on the frame loop if the reward is granted.
    virtual void showRewarded(std::function<void()> /*onReward*/) {}
    /// The paced interstitial: shows one and restarts the pacing timer when the timer allows.
    virtual void pacedInterstitial() {}
    /// Analytics: the level events with the level's number.
    virtual void levelStarted(int level) { (void)level; }
    virtual void levelEnded(int level) { (void)level; }
    virtual void adviceUsed(int level) { (void)level; }
    /// A paid skip: kept in the local events file only, no outside service hears of skips.
    virtual void levelSkipped(int level) { (void)level; }
    /// The intro has started: the social service's probe event.
    virtual void introStarted() {}
};

/// The installed services (a do-nothing instance until one is installed).
Services& services();
/// Installs `s` (not owned; nullptr restores the do-nothing instance).
void installServices(Services* s);

}  // namespace trickery
