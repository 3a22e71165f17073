/*
 * Keeps one interstitial and one rewarded ad in static pointers, so they outlive the component
 * that started them. The first awake reads the unit settings and starts both loads through
 * HouseAds. A show request hooks handlers onto the current ad and asks HouseAds to show it; when
 * that ad closes, the handlers load a new ad object in its place. Handlers belong to one ad
 * object, so each show request has to hook them again.
 */
#include "services/AdsManagerAdmob.h"

#include "engine/assets.h"
#include "engine/registry.h"
#include "engine/world.h"
#include "services/HouseAds.h"
#include "services/adtrace.h"

namespace trickery {

ENG_COMPONENT(AdsManagerAdmob) {}

namespace {
std::string unitSetting(eng::World& world, const char* key) {
    return world.assets().settings().value(key, "");
}
}  // namespace

void AdsManagerAdmob::awake() {
    // The flag is static, so a component that wakes later leaves the current ads alone. Both units
    // are read before the loads because each load builds its ad from them.
    if (!firstLaunch) return;
    interstitialUnit = unitSetting(world(), "AdUnitInterstitial");
    rewardedUnit = unitSetting(world(), "AdUnitRewarded");
    LoadInterstitial(world());
    LoadRewardVideo(world());
    firstLaunch = false;
}

void AdsManagerAdmob::LoadInterstitial(eng::World& world) {
    interstitial = std::make_shared<AdObject>(AdObject::Kind::Interstitial, interstitialUnit);
    traceAd(world, "load_interstitial", "direct", false);
    if (HouseAds* house = HouseAds::find(world)) house->load(interstitial);
}

void AdsManagerAdmob::LoadRewardVideo(eng::World& world) {
    rewardedAd = std::make_shared<AdObject>(AdObject::Kind::Rewarded, rewardedUnit);
    lastEvent = false;  // the new ad carries no subscriptions
    traceAd(world, "load_rewarded", "direct", false);
    if (HouseAds* house = HouseAds::find(world)) house->load(rewardedAd);
}

void AdsManagerAdmob::ShowVideo(eng::World& world) {
    bool shown = false;
    if (interstitial) {
        eng::World* w = &world;
        auto reload = [w] { OnCloseInterstitialAd(*w); };
        // Keyed by name, so asking again for the same ad replaces the handler instead of adding a
        // second reload.
        interstitial->closed["OnCloseInterstitialAd"] = reload;
        interstitial->failedToLoad["OnCloseInterstitialAd"] = reload;
        HouseAds* house = HouseAds::find(world);
        shown = interstitial->IsLoaded() && house && house->show(interstitial);
    }
    traceAd(world, "show_interstitial", "direct", shown);
}

void AdsManagerAdmob::ShowRewardVideo(eng::World& world, std::function<void()> callback) {
    if (!rewardedAd) {
        traceAd(world, "show_rewarded", "direct", false);
        LoadRewardVideo(world);
        return;
    }
    // The old handler goes first, so a granted reward runs just the callback of the newest
    // request.
    if (lastEvent) rewardedAd->earnedReward.erase("lastEvent");
    rewardedAd->earnedReward["lastEvent"] = std::move(callback);
    lastEvent = true;
    eng::World* w = &world;
    auto reload = [w] { OnCloseRewardedAd(*w); };
    rewardedAd->closed["OnCloseRewardedAd"] = reload;
    rewardedAd->failedToLoad["OnCloseRewardedAd"] = reload;
    rewardedAd->failedToShow["OnCloseRewardedAd"] = reload;
    HouseAds* house = HouseAds::find(world);
    if (!rewardedAd->IsLoaded() || !house) {
        // This request grants nothing: the fresh ad carries none of the subscriptions.
        traceAd(world, "show_rewarded", "direct", false);
        LoadRewardVideo(world);
        return;
    }
    // A show that fails reaches the failed-to-show handler, which reloads.
    traceAd(world, "show_rewarded", "direct", house->show(rewardedAd));
}

void AdsManagerAdmob::OnCloseInterstitialAd(eng::World& world) {
    LoadInterstitial(world);
}

void AdsManagerAdmob::OnCloseRewardedAd(eng::World& world) {
    LoadRewardVideo(world);
}

void AdsManagerAdmob::reset() {
    // The unit strings are left as they are, since the next awake reads them again.
    firstLaunch = true;
    interstitial.reset();
    rewardedAd.reset();
    lastEvent = false;
}

}  // namespace trickery
