/*
 * Adds a piece to the static count in `Level39Helper` at its first touch of a target, then glides
 * it home every frame.
 */
#include "levels/Level39.h"

#include "engine/physics.h"
#include "engine/world.h"
#include "levels/Level39Helper.h"
#include "levels/LevelScript.h"
#include "levels/mechanics/Glide.h"

namespace trickery {

void Level39::onTriggerEnter(eng::Collider& other) {
    if (!other.compareTag(tags::Finish) || isValue) return;
    ++Level39Helper::Val;
    // Blocks a second count if two targets are touched in one step: `Val` goes up by 1, not 2.
    isValue = true;
    for (eng::Collider* own : object().getAll<eng::Collider>()) own->setEnabled(false);
}

void Level39::update() {
    if (isValue) mechanics::glideLocal(object(), {Xpos, Ypos}, kRate, world().time().deltaTime);
}

ENG_COMPONENT(Level39) {
    t.field("Xpos", &Level39::Xpos)
        .field("Ypos", &Level39::Ypos)
        .field("isValue", &Level39::isValue);
}

}  // namespace trickery
