/*
 * Registers a component type that adds no behaviour of its own.
 */
#include "services/DevToDevManager.h"

#include "engine/registry.h"

namespace trickery {

ENG_COMPONENT(DevToDevManager) {}

}  // namespace trickery
