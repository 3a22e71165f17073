/*
 * Registers the shared level fields; the component adds none of its own.
 */
#include "levels/Level29Helper.h"

namespace trickery {

ENG_COMPONENT(Level29Helper) {
    levelScriptFields(t);
}

}  // namespace trickery
