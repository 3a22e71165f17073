/*
 * Registers the answer field and exposes its check as "End".
 */
#include "levels/Level18.h"

namespace trickery {

ENG_COMPONENT(Level18) {
    levelScriptFields(t);
    t.field("inpF", &Level18::inpF).op("End", &Level18::End);
}

}  // namespace trickery
