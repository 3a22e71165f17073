/*
 * Sends the level events to recordAnalytics under the service name "attribution", with the level
 * number both in the event name and as a separate argument.
 */
#include "services/AppsFlyerManager.h"

#include "engine/assets.h"
#include "engine/registry.h"
#include "services/analytics_event.h"

namespace trickery {

ENG_COMPONENT(AppsFlyerManager) {
    t.field("isDebug", &AppsFlyerManager::isDebug);
}

void AppsFlyerManager::start() {
    if (!isDebug) return;
    const auto& s = world().assets().settings();
    world().info("attribution started for " + s.value("AppsFlyerAppId", std::string()));
}

void AppsFlyerManager::SendStartLevel(eng::World& world, int lvl) {
    // AnalyticsReport counts this event by the exact prefix "Level started: ", so the text here
    // and in its table must change together.
    recordAnalytics(world, "attribution", "Level started: " + std::to_string(lvl),
                    std::to_string(lvl));
}

void AppsFlyerManager::SendEndLevel(eng::World& world, int lvl) {
    recordAnalytics(world, "attribution", "Level ended: " + std::to_string(lvl),
                    std::to_string(lvl));
}

void AppsFlyerManager::SendUseTip(eng::World& world, int lvl) {
    recordAnalytics(world, "attribution", "Advice use: " + std::to_string(lvl),
                    std::to_string(lvl));
}

}  // namespace trickery
