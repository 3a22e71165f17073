/*
 * Switches an object on at wake-up if a preference key is absent.
 */
#include "localization/ActivateOnFreshInstall.h"

#include "engine/prefs.h"
#include "engine/registry.h"
#include "engine/world.h"

namespace trickery {

ENG_COMPONENT(ActivateOnFreshInstall) {
    t.field("key", &ActivateOnFreshInstall::key).field("target", &ActivateOnFreshInstall::target);
}

void ActivateOnFreshInstall::awake() {
    // The key's presence decides, not its value: a stored 0 also leaves the target as it is.
    if (world().prefs().hasKey(key)) return;
    if (eng::Object* t = target.get()) t->setActive(true);
}

}  // namespace trickery
