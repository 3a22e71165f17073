/*
 * Passes the spread gesture to the growth on each frame and starts the win whenever that update
 * reports the switch.
 */
#include "levels/Level9.h"

#include "engine/world.h"

namespace trickery {

void Level9::update() {
    bool switched = grow_.update(object(), world().time().deltaTime, spreadApart());
    if (switched) Win();
}

ENG_COMPONENT(Level9) {
    levelScriptFields(t);
    t.field("X", &Level9::X)
        .field("sensitivity", &Level9::sensitivity)
        .op("PressDown", &Level9::PressDown)
        .op("Pressup", &Level9::Pressup);
}

}  // namespace trickery
