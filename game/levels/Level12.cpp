/*
 * Feeds presses and releases into a hold timer and wins on the frame whose update reports that the
 * hold is complete. Value and ValBool are copies for the registered fields, so the timer alone
 * decides the outcome.
 */
#include "levels/Level12.h"

#include "engine/render.h"
#include "engine/world.h"

namespace trickery {

void Level12::start() {
    // Replacing the timer discards any hold in progress, and the lines below bring the copies back
    // in step.
    timer_ = mechanics::HoldTimer(kHold, mechanics::HoldTimer::Restart::PressAndRelease);
    Value = timer_.timeLeft;
    ValBool = false;
}

void Level12::Down() {
    timer_.press();
    Value = timer_.timeLeft;
    ValBool = timer_.held;
}

void Level12::Up() {
    timer_.release();
    Value = timer_.timeLeft;
    ValBool = timer_.held;
}

void Level12::update() {
    bool fired = timer_.update(world().time().deltaTime);
    // Copied before the early return so that Value follows the countdown on frames that do not
    // fire.
    Value = timer_.timeLeft;
    if (!fired) return;
    hide();
    Win();
}

void Level12::hide() {
    show(Uli);
    // Only the picture goes: the snail keeps taking presses, which no longer matter.
    if (auto* picture = object().get<eng::Graphic>()) picture->setEnabled(false);
}

ENG_COMPONENT(Level12) {
    levelScriptFields(t);
    t.field("Uli", &Level12::Uli)
        .field("Value", &Level12::Value)
        .field("ValBool", &Level12::ValBool);
    t.op("Down", &Level12::Down).op("Up", &Level12::Up);
}

}  // namespace trickery
