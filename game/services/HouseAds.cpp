/*
 * Plays the part of an ad network with panels in the scene. An ad goes from Loading to Loaded or
 * Failed after the delay, then show moves it to Showing and opens the panel, and the panel's end
 * callback moves it to Closed. Handlers are fired from posted calls, not from inside load or show.
 * Game time stops when the panel opens and resumes in that same end callback, so a shown ad has to
 * reach it.
 */
#include "services/HouseAds.h"

#include "engine/assets.h"
#include "engine/registry.h"
#include "engine/world.h"
#include "services/FacebookManager.h"
#include "services/HouseAdPanel.h"

namespace trickery {

ENG_COMPONENT(HouseAds) {}

void HouseAds::awake() {
    const auto& s = world().assets().settings();
    // Without a HouseAds block the defaults stand: a load delay of 1, a rewarded video of 5
    // seconds and no forced failures.
    if (!s.contains("HouseAds") || !s["HouseAds"].is_object()) return;
    const auto& h = s["HouseAds"];
    settings.loadDelay = h.value("LoadDelay", settings.loadDelay);
    settings.rewardSeconds = h.value("RewardSeconds", settings.rewardSeconds);
    settings.failInterstitial = h.value("FailInterstitial", settings.failInterstitial);
    settings.failRewarded = h.value("FailRewarded", settings.failRewarded);
    settings.failBanner = h.value("FailBanner", settings.failBanner);
}

HouseAds* HouseAds::find(eng::World& world) {
    eng::Object* base = world.find("BaseManagers");
    return base ? base->get<HouseAds>() : nullptr;
}

bool HouseAds::fails(const AdObject& ad) const {
    switch (ad.kind) {
        case AdObject::Kind::Interstitial:
            return settings.failInterstitial;
        case AdObject::Kind::Rewarded:
            return settings.failRewarded;
        case AdObject::Kind::Banner:
            return settings.failBanner;
    }
    return false;
}

void HouseAds::load(const AdPtr& ad) {
    ad->state = AdObject::State::Loading;
    startSequence(loadAfterDelay(ad));
}

eng::Task HouseAds::loadAfterDelay(AdPtr ad) {
    co_await eng::wait(settings.loadDelay);
    bool failed = fails(*ad);
    world().post([ad, failed] {
        // A result counts only while the ad is still loading; one whose state has moved on keeps
        // it and fires nothing.
        if (ad->state != AdObject::State::Loading) return;
        ad->state = failed ? AdObject::State::Failed : AdObject::State::Loaded;
        AdObject::fire(failed ? ad->failedToLoad : ad->loaded);
    });
}

bool HouseAds::show(const AdPtr& ad) {
    eng::World& w = world();
    eng::Object* panelObject = ad && ad->IsLoaded() ? w.findAny("AdPanel") : nullptr;
    if (panelObject && panelObject->activeSelf()) panelObject = nullptr;  // one ad at a time
    HouseAdPanel* panel = panelObject ? panelObject->get<HouseAdPanel>() : nullptr;
    if (!panel) {
        if (ad) w.post([ad] { AdObject::fire(ad->failedToShow); });
        return false;
    }
    ad->state = AdObject::State::Showing;
    FacebookManager::OnHideUnity(w, false);  // the ad covers the game: time stands still
    bool rewarded = ad->kind == AdObject::Kind::Rewarded;
    eng::World* wp = &w;
    panel->open(rewarded ? settings.rewardSeconds : 0, [wp, ad, rewarded](bool completed) {
        wp->post([wp, ad, rewarded, completed] {
            ad->state = AdObject::State::Closed;
            FacebookManager::OnHideUnity(*wp, true);
            // The reward comes before closed, whose handlers may put a new ad in this one's place.
            if (rewarded && completed) {
                wp->trace().emit("reward");
                AdObject::fire(ad->earnedReward);
            }
            AdObject::fire(ad->closed);
        });
    });
    return true;
}

void HouseAds::carryOver(double secondsLeft, const std::function<void(bool)>& onEnd) {
    eng::World* w = &world();
    // The old panel is being destroyed when this is called, so the search for the next one is
    // posted. If none is free, onEnd(false) still runs, which resumes time and fires closed
    // without a reward.
    w->post([w, secondsLeft, onEnd] {
        eng::Object* o = w->findAny("AdPanel");
        HouseAdPanel* panel = o && !o->activeSelf() ? o->get<HouseAdPanel>() : nullptr;
        if (panel)
            panel->open(secondsLeft, onEnd);
        else
            onEnd(false);
    });
}

void HouseAds::setBanner(bool visible) {
    if (eng::Object* banner = world().findAny("AdBanner")) banner->setActive(visible);
}

}  // namespace trickery
