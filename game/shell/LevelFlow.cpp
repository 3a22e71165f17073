/*
 * Loads scene + 1, or shows the closing screen for kLastLevel and anything above it.
 */
#include "shell/LevelFlow.h"

#include "shell/ClosingScreen.h"
#include "shell/PrefKeys.h"

namespace trickery {

void loadLevelAfter(eng::World& world, int scene) {
    if (scene >= keys::kLastLevel) {
        ClosingScreen::show(world);
        return;
    }
    world.loadScene(scene + 1);
}

}  // namespace trickery
