#pragma once
// Leaving a level forwards. There is no scene after the last level: past it the closing screen
// of the shell shows instead.
#include "engine/world.h"

namespace trickery {

/// Requests the scene after `scene`, or shows the closing screen after the last level.
void loadLevelAfter(eng::World& world, int scene);

}  // namespace trickery
