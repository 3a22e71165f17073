/*
 * Passes level events on as "social" records once a delayed start-up has finished, and drops them
 * until then. awake starts the delay, initialise posts InitCallback after it, and that sets the
 * static flag which social checks. OnHideUnity stands apart from this: HouseAds calls it to stop
 * and resume game time around an ad.
 */
#include "services/FacebookManager.h"

#include "engine/assets.h"
#include "engine/registry.h"
#include "services/analytics_event.h"

namespace trickery {

ENG_COMPONENT(FacebookManager) {}

void FacebookManager::awake() {
    // initStarted_ covers the wait itself, when initialized is still false and another component
    // may wake.
    if (!initialized && !initStarted_) {
        initStarted_ = true;
        startSequence(initialise(world().assets().settings().value("SocialInitDelay", 0.5)));
    }
    if (!object().parent()) world().dontDestroyOnLoad(&object());
}

eng::Task FacebookManager::initialise(double delay) {
    co_await eng::wait(delay);
    eng::ComponentRef<FacebookManager> self(this);
    world().post([self] {
        // The component may be gone by the time the post runs, so the reference is tested first.
        if (self) self->InitCallback();
    });
}

void FacebookManager::InitCallback() {
    initialized = true;
}

void FacebookManager::OnHideUnity(eng::World& world, bool isGameShown) {
    world.setTimeScale(isGameShown ? 1.0f : 0.0f);
}

namespace {
void social(eng::World& world, const std::string& name, const std::string& levelNum) {
    if (!FacebookManager::initialized) return;
    recordAnalytics(world, "social", name, levelNum);
}
}  // namespace

void FacebookManager::SendStartLevel(eng::World& world, int lvl) {
    social(world, "Level started: " + std::to_string(lvl), std::to_string(lvl));
}

void FacebookManager::SendEndLevel(eng::World& world, int lvl) {
    social(world, "Level ended: " + std::to_string(lvl), std::to_string(lvl));
}

void FacebookManager::SendUseTip(eng::World& world, int lvl) {
    social(world, "advice use: " + std::to_string(lvl), std::to_string(lvl));
}

void FacebookManager::FbEventNull(eng::World& world) {
    social(world, "для проверки фб", "null");
}

void FacebookManager::reset() {
    initialized = false;
    initStarted_ = false;
}

}  // namespace trickery
