/*
 * Keeps one interstitial, one rewarded ad and one banner ready. awake() starts the three loads; a
 * show call hands a loaded ad to HouseAds, and for the two full-screen kinds the closed handler
 * loads a new object, since each can be shown only once. When nothing is loaded, the banner and
 * interstitial calls start a load if needed, while ShowRewarded() leaves that to LoadRewarded().
 */
#include "services/AdsManager.h"

#include "engine/assets.h"
#include "engine/registry.h"
#include "engine/world.h"
#include "services/HouseAds.h"
#include "services/adtrace.h"

namespace trickery {

ENG_COMPONENT(AdsManager) {
    t.op("ShowBanner", &AdsManager::ShowBanner)
        .op("ShowInterstitial", &AdsManager::ShowInterstitial)
        .op("LoadRewarded", &AdsManager::LoadRewarded);
}

AdsManager* AdsManager::find(eng::World& world) {
    eng::Object* base = world.find("BaseManagers");
    return base ? base->get<AdsManager>() : nullptr;
}

void AdsManager::awake() {
    load(interstitial_, AdObject::Kind::Interstitial);
    load(rewarded_, AdObject::Kind::Rewarded);
    load(banner_, AdObject::Kind::Banner);
}

void AdsManager::load(AdPtr& ad, AdObject::Kind kind) {
    const auto& s = world().assets().settings();
    const char* key = kind == AdObject::Kind::Interstitial ? "AdUnitInterstitial"
                      : kind == AdObject::Kind::Rewarded   ? "AdUnitRewarded"
                                                           : "AdUnitBanner";
    ad = std::make_shared<AdObject>(kind, s.value(key, ""));
    if (kind == AdObject::Kind::Banner) {
        // The handler is attached before the load starts, so it is in place however soon the load
        // ends.
        eng::ComponentRef<AdsManager> self(this);
        ad->loaded["manager"] = [self] {
            if (self && self->bannerWanted_) self->ShowBanner();
        };
    }
    if (HouseAds* house = HouseAds::find(world())) house->load(ad);
}

void AdsManager::loadIfNeeded(AdPtr& ad, AdObject::Kind kind) {
    // An ad that is loading, loaded or showing is kept, so repeated calls do not restart a load.
    if (!ad || ad->state == AdObject::State::Failed || ad->state == AdObject::State::Closed)
        load(ad, kind);
}

void AdsManager::ShowBanner() {
    bool shown = banner_ && banner_->IsLoaded();
    // Remembers an unmet request: a call during loading sets this, and the loaded handler then
    // calls ShowBanner() again, which clears it.
    bannerWanted_ = !shown;
    if (shown)
        if (HouseAds* house = HouseAds::find(world())) house->setBanner(true);
    traceAd(world(), "show_banner", "manager", shown);
    if (!shown) loadIfNeeded(banner_, AdObject::Kind::Banner);
}

void AdsManager::ShowInterstitial() {
    HouseAds* house = HouseAds::find(world());
    bool shown = false;
    if (house && interstitial_ && interstitial_->IsLoaded()) {
        eng::ComponentRef<AdsManager> self(this);
        // Set before show() so that closing the ad finds it in place.
        interstitial_->closed["manager"] = [self] {
            if (self) self->load(self->interstitial_, AdObject::Kind::Interstitial);
        };
        shown = house->show(interstitial_);
    }
    traceAd(world(), "show_interstitial", "manager", shown);
    if (!shown) loadIfNeeded(interstitial_, AdObject::Kind::Interstitial);
}

void AdsManager::ShowRewarded(const std::function<void()>& onClosed,
                              const RewardHandler& onReward) {
    HouseAds* house = HouseAds::find(world());
    bool shown = false;
    if (house && rewarded_ && rewarded_->IsLoaded()) {
        eng::ComponentRef<AdsManager> self(this);
        rewarded_->earnedReward["manager"] = [onReward] {
            // The name and amount are fixed; handlers decide for themselves what to grant.
            if (onReward) onReward("Reward", 1.0);
        };
        rewarded_->closed["manager"] = [self, onClosed] {
            // The caller's handler runs even if the manager is gone; only the reload needs it.
            if (onClosed) onClosed();
            if (self) self->load(self->rewarded_, AdObject::Kind::Rewarded);
        };
        shown = house->show(rewarded_);
    }
    traceAd(world(), "show_rewarded", "manager", shown);
}

void AdsManager::LoadRewarded() {
    traceAd(world(), "load_rewarded", "manager", false);
    loadIfNeeded(rewarded_, AdObject::Kind::Rewarded);
}

}  // namespace trickery
