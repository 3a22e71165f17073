/*
 * Asks the world, on awake, to keep this object across scene loads.
 */
#include "shell/DontDestroy.h"

#include "engine/registry.h"
#include "engine/world.h"

namespace trickery {

void DontDestroy::awake() {
    world().dontDestroyOnLoad(&object());
}

ENG_COMPONENT(DontDestroy) {}

}  // namespace trickery
