/*
 * Passes this object, the frame time and the two-finger spread state to a grow helper, and swaps
 * the pictures when its update returns true.
 */
#include "levels/Level15HELP.h"

#include "engine/world.h"

namespace trickery {

void Level15HELP::start() {
    // Qualified because this class derives from eng::Component, not LevelScript.
    LevelScript::show(Cube2, false);
    count_ = {};
}

void Level15HELP::update() {
    if (!grow_.update(object(), world().time().deltaTime, spreadApart())) return;
    LevelScript::show(Cube2);
    LevelScript::show(Cube1, false);
}

ENG_COMPONENT(Level15HELP) {
    t.field("Cube1", &Level15HELP::Cube1).field("Cube2", &Level15HELP::Cube2);
    t.op("PressDown", &Level15HELP::PressDown).op("Pressup", &Level15HELP::Pressup);
}

}  // namespace trickery
