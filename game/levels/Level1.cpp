/*
 * Keeps a running count of Finish colliders from their enter and exit events and lets a press read
 * it: zero wins, anything else runs the wired calls.
 */
#include "levels/Level1.h"

#include "engine/physics.h"
#include "menu/BadAnswerClick.h"

namespace trickery {

void Level1::onTriggerEnter(eng::Collider& other) {
    if (other.compareTag(tags::Finish)) ++value;
}

void Level1::onTriggerExit(eng::Collider& other) {
    if (other.compareTag(tags::Finish)) --value;
}

void Level1::PressDown() {
    // With two pieces inside, both must leave, 2 to 1 to 0, before a press can win.
    if (value != 0) {
        for (const eng::Binding& call : onWrongPress) call.invoke();
        return;
    }
    BadAnswerClick::canShowX = false;
    Win();
}

ENG_COMPONENT(Level1) {
    levelScriptFields(t, {.gms = "GMs"});
    t.field("value", &Level1::value).field("onWrongPress", &Level1::onWrongPress);
    t.op("PressDown", &Level1::PressDown);
}

}  // namespace trickery
