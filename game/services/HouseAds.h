#pragma once
// The built-in ads provider that stands in for an ad network: loads take a set delay and may be
// set to fail, an interstitial is the full-screen "AdPanel" closed with "AdCloseButton", a
// rewarded video is the same panel with a countdown, the banner is "AdBanner" in the bottom
// strip. Lives on "BaseManagers"; every notification reaches the game through World::post.
#include <functional>

#include "engine/component.h"
#include "engine/sequence.h"
#include "services/AdObject.h"

namespace trickery {

struct HouseAdSettings {
    double loadDelay = 1;
    double rewardSeconds = 5;
    bool failInterstitial = false;
    bool failRewarded = false;
    bool failBanner = false;
};

class HouseAds : public eng::Component {
  public:
    HouseAdSettings settings;

    void awake() override;
    /// Starts loading `ad`; after the delay it is loaded or its failed-to-load handlers run.
    void load(const AdPtr& ad);
    /// Shows a loaded ad on the scene's "AdPanel"; false (and failed-to-show) when it cannot.
    bool show(const AdPtr& ad);
    /// Reopens an ad whose scene went away on the next scene's panel, with the time it had left;
    /// with no panel there it ends unfinished.
    void carryOver(double secondsLeft, const std::function<void(bool completed)>& onEnd);
    /// Shows or hides the scene's "AdBanner".
    void setBanner(bool visible);

    static HouseAds* find(eng::World& world);

  private:
    eng::Task loadAfterDelay(AdPtr ad);
    bool fails(const AdObject& ad) const;
};

}  // namespace trickery
