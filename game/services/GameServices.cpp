/*
 * Routes the shell's ad and analytics calls to the layers that carry them out. Banners and
 * interstitials go to AdsManager and do nothing without one, while rewarded ads go to the static
 * AdsManagerAdmob. ServicesInstaller creates the router on awake, installs it for the shell and
 * takes it out again on destroy.
 */
#include "services/GameServices.h"

#include "engine/registry.h"
#include "engine/world.h"
#include "services/AdsManager.h"
#include "services/AdsManagerAdmob.h"
#include "services/AnalyticsFiles.h"
#include "services/EventSenderManager.h"
#include "services/FacebookManager.h"
#include "services/InterstitialPacer.h"

namespace trickery {

ENG_COMPONENT(ServicesInstaller) {}

void GameServices::showBanner() {
    if (AdsManager* ads = AdsManager::find(*world_)) ads->ShowBanner();
}

void GameServices::showInterstitial() {
    if (AdsManager* ads = AdsManager::find(*world_)) ads->ShowInterstitial();
}

void GameServices::showRewarded(std::function<void()> onReward) {
    AdsManagerAdmob::ShowRewardVideo(*world_, std::move(onReward));
}

void GameServices::pacedInterstitial() {
    InterstitialPacer* pacing = InterstitialPacer::current();
    if (!pacing || !pacing->paceElapsed()) return;
    // The pace restarts after the request whether or not an ad appeared, since showInterstitial
    // gives no result.
    showInterstitial();
    pacing->restartPace();
}

void GameServices::levelStarted(int level) {
    EventSenderManager::SendStartLevelEvent(*world_, level);
}

void GameServices::levelEnded(int level) {
    EventSenderManager::SendEndLevelEvent(*world_, level);
}

void GameServices::adviceUsed(int level) {
    EventSenderManager::SendUseTipEvent(*world_, level);
}

void GameServices::levelSkipped(int level) {
    std::string num = std::to_string(level);
    AnalyticsFiles::record(*world_, "game", "Level skipped: " + num, {{"Level num", num}});
}

void GameServices::introStarted() {
    FacebookManager::FbEventNull(*world_);
}

void ServicesInstaller::awake() {
    services_ = std::make_shared<GameServices>(world());
    installServices(services_.get());
}

void ServicesInstaller::onDestroy() {
    // installServices was given a plain pointer, so it is cleared before services_ releases the
    // object, but only if no other installer has replaced it.
    if (services_ && &services() == services_.get()) installServices(nullptr);
}

}  // namespace trickery
