/*
 * Drives the growth from the finger spread each frame and swaps Cube1 for Cube2 when the growth
 * helper reports the switch. The typed answer is checked separately, through End.
 */
#include "levels/Level24.h"

#include "engine/world.h"

namespace trickery {

void Level24::start() {
    show(Cube2, false);
    // Drops any presses counted earlier, so the spread test begins from an empty count.
    count_ = {};
}

void Level24::update() {
    bool switched = grow_.update(object(), world().time().deltaTime, spreadApart());
    if (!switched) return;
    show(Cube2);
    show(Cube1, false);
}

ENG_COMPONENT(Level24) {
    levelScriptFields(t);
    t.field("inpF", &Level24::inpF)
        .field("Cube1", &Level24::Cube1)
        .field("Cube2", &Level24::Cube2)
        .field("sensitivity", &Level24::sensitivity)
        .op("PressDown", &Level24::PressDown)
        .op("Pressup", &Level24::Pressup)
        .op("End", &Level24::End);
}

}  // namespace trickery
