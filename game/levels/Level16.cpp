/*
 * Drives a short hold timer from pointer events and frame time, and wins when it fires. Each
 * handler that changes the timer then calls mirror(), which keeps the registered fields current.
 */
#include "levels/Level16.h"

#include "engine/world.h"

namespace trickery {

void Level16::start() {
    timer_ = mechanics::HoldTimer(kHold, mechanics::HoldTimer::Restart::Release);
    mirror();
}

void Level16::onPointerDown(const eng::PointerEvent&) {
    timer_.press();
    mirror();
}

void Level16::onPointerUp(const eng::PointerEvent&) {
    timer_.release();
    mirror();
}

void Level16::update() {
    bool fired = timer_.update(world().time().deltaTime);
    mirror();
    if (fired) Win();
}

// Copies one way only: the timer does not read these fields, so writing to them cannot shorten or
// cancel a hold.
void Level16::mirror() {
    value = timer_.timeLeft;
    isValue = timer_.held;
}

ENG_COMPONENT(Level16) {
    levelScriptFields(t);
    t.field("WinterGm", &Level16::WinterGm)
        .field("SummerGM", &Level16::SummerGM)
        .field("value", &Level16::value)
        .field("isValue", &Level16::isValue);
}

}  // namespace trickery
