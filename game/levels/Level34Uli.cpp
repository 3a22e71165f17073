/*
 * Hands the press count to the slide gesture each frame; success sets the class-wide
 * `Level34::isFinish`, and the snail glides for as long as its own flag holds.
 */
#include "levels/Level34Uli.h"

#include "engine/world.h"
#include "levels/Level34.h"
#include "levels/mechanics/Glide.h"

namespace trickery {

void Level34Uli::start() {
    // Static, so it outlives the object: without this reset a replayed level would start with the
    // snail gliding.
    isFinish = false;
    value = 0;
}

void Level34Uli::update() {
    if (slide_.update(world().input(), value, isFinish, object())) Level34::isFinish = true;
    sensitivity = slide_.sensitivity;
    if (isFinish) mechanics::glideLocal(object(), kLowestStep, kRate, world().time().deltaTime);
}

ENG_COMPONENT(Level34Uli) {
    t.field("value", &Level34Uli::value).field("sensitivity", &Level34Uli::sensitivity);
}

}  // namespace trickery
