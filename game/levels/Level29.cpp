/*
 * On leaving a Finish trigger, disables the Level29Drag on the same object and swaps gm1 for gm2.
 */
#include "levels/Level29.h"

#include "engine/physics.h"
#include "engine/registry.h"
#include "levels/Level29Drag.h"
#include "levels/LevelScript.h"

namespace trickery {

void Level29::onTriggerExit(eng::Collider& other) {
    if (!other.compareTag(tags::Finish)) return;
    // Ends the drag even if the finger is still down.
    if (auto* drag = object().get<Level29Drag>()) drag->setEnabled(false);
    LevelScript::show(gm1, false);
    LevelScript::show(gm2);
}

ENG_COMPONENT(Level29) {
    t.field("gm1", &Level29::gm1).field("gm2", &Level29::gm2);
}

}  // namespace trickery
