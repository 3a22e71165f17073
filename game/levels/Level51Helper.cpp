/*
 * A tap first asks the linked Level51Sc to win, then plays the clip if sound is on; a missing link
 * skips only its own part.
 */
#include "levels/Level51Helper.h"

#include "engine/world.h"
#include "levels/Level51Sc.h"
#include "shell/PrefKeys.h"

namespace trickery {

void Level51Helper::Click() {
    if (Level51Sc* box = l.get()) box->Win();
    if (keys::soundOn(world().prefs()) && aus) aus->playOneShot(auc);
}

ENG_COMPONENT(Level51Helper) {
    t.field("l", &Level51Helper::l)
        .field("aus", &Level51Helper::aus)
        .asset("auc", "sound", &Level51Helper::auc);
    t.op("Click", &Level51Helper::Click);
}

}  // namespace trickery
