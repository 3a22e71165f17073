/*
 * Answers a click by starting the win first and showing `OK` after it.
 */
#include "levels/Level45.h"

namespace trickery {

void Level45::onPointerClick(const eng::PointerEvent&) {
    Win();
    show(OK);
}

ENG_COMPONENT(Level45) {
    levelScriptFields(t, {.gms = "Gm"});
    t.field("TextWin", &Level45::TextWin);
}

}  // namespace trickery
