/*
 * Counts catches as they are reported, with a sound for each, and leaves the win to the next
 * update().
 */
#include "levels/Level13Helper.h"

namespace trickery {

void Level13Helper::PlusValue() {
    ++Value;
    playLevelSound();
}

void Level13Helper::update() {
    if (Value != kAll) return;
    Value = kDone;
    Win();
}

ENG_COMPONENT(Level13Helper) {
    levelScriptFields(t);
    t.op("PlusValue", &Level13Helper::PlusValue);
}

}  // namespace trickery
