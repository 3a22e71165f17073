#pragma once
// The ads manager of the manager route: one instance on "BaseManagers" for the whole run. It
// keeps its own interstitial, rewarded ad and banner loaded, reloading after each close; a
// failed load is tried again at the next request.
#include <functional>
#include <string>

#include "engine/component.h"
#include "services/AdObject.h"

namespace trickery {

class AdsManager : public eng::Component {
  public:
    using RewardHandler = std::function<void(const std::string& rewardId, double amount)>;

    void awake() override;
    void ShowBanner();
    void ShowInterstitial();
    /// `onClosed` may be empty; `onReward` runs once per granted reward, on the frame loop.
    void ShowRewarded(const std::function<void()>& onClosed, const RewardHandler& onReward);
    void LoadRewarded();

    static AdsManager* find(eng::World& world);

  private:
    void load(AdPtr& ad, AdObject::Kind kind);
    void loadIfNeeded(AdPtr& ad, AdObject::Kind kind);
    AdPtr interstitial_, rewarded_, banner_;
    bool bannerWanted_ = false;
};

}  // namespace trickery
