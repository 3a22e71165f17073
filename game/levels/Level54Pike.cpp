/*
 * Only registers the stake's marker type, with nothing to expose.
 */
#include "levels/Level54Pike.h"

#include "engine/registry.h"

namespace trickery {

ENG_COMPONENT(Level54Pike) {}

}  // namespace trickery
