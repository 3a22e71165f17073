/*
 * Registers the component; its static count is not exposed as a field.
 */
#include "levels/Level7Helper.h"

#include "engine/registry.h"

namespace trickery {

ENG_COMPONENT(Level7Helper) {}

}  // namespace trickery
