/*
 * Passes each level event to the social sender and then to the attribution sender, with the same
 * level number. The social one drops events until it is initialised, while attribution has no such
 * check.
 */
#include "services/EventSenderManager.h"

#include "services/AppsFlyerManager.h"
#include "services/FacebookManager.h"

namespace trickery {

void EventSenderManager::SendStartLevelEvent(eng::World& world, int lvl) {
    FacebookManager::SendStartLevel(world, lvl);
    AppsFlyerManager::SendStartLevel(world, lvl);
}

void EventSenderManager::SendEndLevelEvent(eng::World& world, int lvl) {
    FacebookManager::SendEndLevel(world, lvl);
    AppsFlyerManager::SendEndLevel(world, lvl);
}

void EventSenderManager::SendUseTipEvent(eng::World& world, int lvl) {
    FacebookManager::SendUseTip(world, lvl);
    AppsFlyerManager::SendUseTip(world, lvl);
}

}  // namespace trickery
