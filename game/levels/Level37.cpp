/*
 * Feeds presses, releases and frame time to a hold timer, then shows `GM2` and wins in the frame
 * it fires. `val` and `isValue` are copied out of the timer and never back in, so writing them
 * does not change the hold.
 */
#include "levels/Level37.h"

#include "engine/world.h"

namespace trickery {

void Level37::start() {
    // A fresh timer drops any time used up before, so the hold starts again from 2 s.
    timer_ = mechanics::HoldTimer(kHold, mechanics::HoldTimer::Restart::Never);
    val = timer_.timeLeft;
    isValue = false;
}

void Level37::onPointerDown(const eng::PointerEvent&) {
    timer_.press();
    isValue = timer_.held;
}

void Level37::onPointerUp(const eng::PointerEvent&) {
    timer_.release();
    isValue = timer_.held;
}

void Level37::update() {
    bool fired = timer_.update(world().time().deltaTime);
    val = timer_.timeLeft;
    if (!fired) return;
    show(GM2);
    Win();
}

ENG_COMPONENT(Level37) {
    levelScriptFields(t);
    t.field("GM2", &Level37::GM2).field("val", &Level37::val).field("isValue", &Level37::isValue);
}

}  // namespace trickery
