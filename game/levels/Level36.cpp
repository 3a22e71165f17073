/*
 * Watches a static count that the items lower, wins when it reaches zero, and passes each frame's
 * spread test to the stretching of the tape.
 */
#include "levels/Level36.h"

#include "engine/world.h"

namespace trickery {

void Level36::start() {
    MainValue = kItems;
    IsFinish = false;
    count_ = {};
}

void Level36::update() {
    if (MainValue == 0) {
        // Leaving zero keeps the next frame from winning again.
        MainValue = kSpent;
        Win();
    }
    bool spread = spreadApart();
    if (spread) IsFinish = true;
    grow_.update(object(), world().time().deltaTime, spread);
}

ENG_COMPONENT(Level36) {
    levelScriptFields(t);
    t.field("sensitivity", &Level36::sensitivity)
        .op("PressDown", &Level36::PressDown)
        .op("Pressup", &Level36::Pressup);
}

}  // namespace trickery
