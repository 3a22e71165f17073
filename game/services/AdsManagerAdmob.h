#pragma once
// The game's own ad loader on the direct route: keeps one interstitial and one rewarded ad
// loaded for the whole run. All state is static; the component only triggers the first preload.
#include <functional>
#include <string>

#include "engine/component.h"
#include "services/AdObject.h"

namespace trickery {

class AdsManagerAdmob : public eng::Component {
  public:
    static inline bool firstLaunch = true;
    static inline std::string interstitialUnit;
    static inline std::string rewardedUnit;
    static inline AdPtr interstitial;
    static inline AdPtr rewardedAd;
    /// A reward handler is subscribed to the current rewarded ad.
    static inline bool lastEvent = false;

    void awake() override;

    static void LoadInterstitial(eng::World& world);
    static void LoadRewardVideo(eng::World& world);
    static void ShowVideo(eng::World& world);
    /// Shows the rewarded ad with `callback` as its only reward handler, or starts a new load.
    static void ShowRewardVideo(eng::World& world, std::function<void()> callback);
    static void OnCloseInterstitialAd(eng::World& world);
    static void OnCloseRewardedAd(eng::World& world);
    /// Back to the state of a fresh process (tests).
    static void reset();
};

}  // namespace trickery
