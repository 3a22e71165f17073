/*
 * Registers only the common script fields; the boxes do the counting.
 */
#include "levels/Level17Helper.h"

namespace trickery {

ENG_COMPONENT(Level17Helper) {
    levelScriptFields(t);
}

}  // namespace trickery
