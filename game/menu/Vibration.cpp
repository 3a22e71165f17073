/*
 * Vibrates the device unless the stored switch, read at each call, is 1.
 */
#include "menu/Vibration.h"

#include "engine/prefs.h"
#include "engine/world.h"

namespace trickery {

void Vibration::Vibrate(eng::World& world) {
    if (world.prefs().getInt("Vibration") == 1) return;
    world.device().vibrate();
}

}  // namespace trickery
