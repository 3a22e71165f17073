#include "shell/Intro.h"

#include "engine/prefs.h"
#include "engine/registry.h"
#include "engine/world.h"
#include "services/services.h"

namespace trickery {

int Intro::firstScene(bool hasMaxLevel, int maxLevel) {
    // A negative record is as good as none: it must not name a scene below level 1.
    if (hasMaxLevel && maxLevel >= 0 && maxLevel < loc::kLevelCount) return maxLevel + 1;
    return 1;
}

void Intro::start() {
    Value = kWait;
    services().introStarted();  // the analytics probe of a fresh run
}

void Intro::update() {
    Value -= world().time().deltaTime;
    if (Value >= 0) return;
    eng::PrefStore& prefs = world().prefs();
    world().loadScene(firstScene(prefs.hasKey("MaxLevel"), prefs.getInt("MaxLevel")));
}

ENG_COMPONENT(Intro) {
    t.field("Value", &Intro::Value);
}

}  // namespace trickery
