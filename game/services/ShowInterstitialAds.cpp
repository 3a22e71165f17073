/*
 * Asks for an interstitial as a scene starts, but only in even scenes from 2 to 70: scene 4
 * qualifies, scene 5 does not.
 */
#include "services/ShowInterstitialAds.h"

#include "engine/registry.h"
#include "engine/world.h"
#include "services/AdsManagerAdmob.h"

namespace trickery {

ENG_COMPONENT(ShowInterstitialAds) {}

void ShowInterstitialAds::start() {
    int scene = world().sceneIndex();
    if (scene % 2 == 0 && scene >= 2 && scene <= 70) AdsManagerAdmob::ShowVideo(world());
}

}  // namespace trickery
