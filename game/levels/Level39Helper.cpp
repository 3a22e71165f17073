/*
 * Wins on a count of exactly 2, then moves it to 100 so the next frame does not win again.
 */
#include "levels/Level39Helper.h"

namespace trickery {

void Level39Helper::update() {
    if (Val != kPieces) return;
    Val = kSpent;
    Win();
}

ENG_COMPONENT(Level39Helper) {
    levelScriptFields(t);
}

}  // namespace trickery
