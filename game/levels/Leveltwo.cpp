/*
 * One passing pinch sets isMove, which start() clears; from that frame on the glide no longer
 * depends on the fingers.
 */
#include "levels/Leveltwo.h"

#include "engine/input.h"
#include "engine/world.h"
#include "levels/mechanics/Glide.h"

namespace trickery {

Leveltwo::Leveltwo() : HotSpotPinch(mechanics::PinchTest::PinchIn, kPinchIn) {}

void Leveltwo::update() {
    if (pinchPasses()) {
        isMove = true;
        Win();
    }
    if (!isMove) return;
    float dt = world().time().deltaTime;
    // Each object is looked up and moved on its own, so an empty reference does not hold the other
    // back. At dt 0.02 a step covers 10 * 0.02 = 0.2 of the remaining way.
    if (eng::Object* one = GM1.get()) mechanics::glideLocal(*one, kRestOne, kRate, dt);
    if (eng::Object* two = GM2.get()) mechanics::glideLocal(*two, kRestTwo, kRate, dt);
}

ENG_COMPONENT(Leveltwo) {
    levelScriptFields(t);
    levelSceneMoves(t);
    t.field("GM1", &Leveltwo::GM1)
        .field("GM2", &Leveltwo::GM2)
        .field("isMove", &Leveltwo::isMove)
        .field("sensitivity", &Leveltwo::sensitivity)
        .op("downOne", &Leveltwo::downOne)
        .op("UpOne", &Leveltwo::UpOne)
        .op("downTwo", &Leveltwo::downTwo)
        .op("upTwo", &Leveltwo::upTwo);
}

}  // namespace trickery
