/*
 * Starts the win on a click and shows the success marker in the same call.
 */
#include "levels/Level33.h"

namespace trickery {

void Level33::onPointerClick(const eng::PointerEvent&) {
    Win();
    show(OK);
}

ENG_COMPONENT(Level33) {
    levelScriptFields(t);
}

}  // namespace trickery
