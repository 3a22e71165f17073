#pragma once
#include "engine/component.h"

namespace trickery {

/// Even-numbered level scenes open with the direct route's interstitial, when one is loaded.
class ShowInterstitialAds : public eng::Component {
  public:
    void start() override;
};

}  // namespace trickery
