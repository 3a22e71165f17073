/*
 * Only registers the marker type; its empty body exposes nothing to scenes.
 */
#include "levels/Level54Ball.h"

#include "engine/registry.h"

namespace trickery {

ENG_COMPONENT(Level54Ball) {}

}  // namespace trickery
