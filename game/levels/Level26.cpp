/*
 * Registers the answer field and the End operation that checks its text.
 */
#include "levels/Level26.h"

namespace trickery {

ENG_COMPONENT(Level26) {
    levelScriptFields(t);
    t.field("inpF", &Level26::inpF).op("End", &Level26::End);
}

}  // namespace trickery
