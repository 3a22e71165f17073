/*
 * Each frame in which the inherited pinch test passes, both objects glide one step toward two
 * fixed points, then their new distance decides whether the win text shows. When the test stops
 * passing they stay where they are.
 */
#include "levels/Levelthree.h"

#include "engine/world.h"
#include "levels/mechanics/Glide.h"

namespace trickery {

Levelthree::Levelthree() : HotSpotPinch(mechanics::PinchTest::Below, kPinchIn) {}

void Levelthree::update() {
    if (pinchPasses()) bringTogether();
}

void Levelthree::bringTogether() {
    eng::Object* one = GM1.get();
    eng::Object* two = GM2.get();
    if (!one || !two) return;
    float dt = world().time().deltaTime;
    one->setPosition(mechanics::glide(one->position(), {kMeetOne.x, kMeetOne.y, 0}, kRate, dt));
    two->setPosition(mechanics::glide(two->position(), {kMeetTwo.x, kMeetTwo.y, 0}, kRate, dt));
    // The meeting points are 2.57 - 0.24 = 2.33 apart, less than kClose, so the text can show
    // before the objects arrive.
    if ((one->position().xy() - two->position().xy()).length() < kClose) show(WinTxt);
}

ENG_COMPONENT(Levelthree) {
    levelSceneMoves(t);
    t.field("GM1", &Levelthree::GM1).field("GM2", &Levelthree::GM2);
    t.field("WinTxt", &Levelthree::WinTxt).field("sensitivity", &Levelthree::sensitivity);
    t.op("downOne", &Levelthree::downOne).op("UpOne", &Levelthree::UpOne);
    t.op("downTwo", &Levelthree::downTwo).op("upTwo", &Levelthree::upTwo);
}

}  // namespace trickery
