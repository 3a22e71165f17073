/*
 * Registers a component that exposes no fields and no operations.
 */
#include "levels/Level56Helper.h"

#include "engine/registry.h"

namespace trickery {

ENG_COMPONENT(Level56Helper) {}

}  // namespace trickery
