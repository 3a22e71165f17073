/*
 * Tests the pinch each frame and calls Win when it passes. The room starts dim, and the win form
 * receives two callbacks, one that swaps the pictures and one that brings daylight, so update
 * changes neither directly.
 */
#include "levels/Level23Main.h"

#include "engine/world.h"

namespace trickery {

Level23Main::Level23Main() : HotSpotPinch(mechanics::PinchTest::Spread, kSpread) {}

void Level23Main::SetColorWhite() {
    world().camera().background = kDaylight;
}

void Level23Main::SetColorBlack() {
    world().camera().background = kDim;
}

WinForm Level23Main::winForm() {
    // Both lambdas capture this, so the component must still exist when the win sequence calls
    // them.
    return WinForm::level23Main([this] { wake(); }, [this] { SetColorWhite(); });
}

void Level23Main::update() {
    // There is no latch at this level: Win is called on each frame for which pinchPasses returns
    // true.
    if (pinchPasses()) Win();
}

void Level23Main::wake() {
    show(UliWakeUp);
    show(UliSleep, false);
    // The held curtains go as the drawn-aside pictures appear, so that both states are not on
    // screen together.
    show(GM1, false);
    show(GM2, false);
    show(OboiClosing);
    show(OboiClosing1);
}

ENG_COMPONENT(Level23Main) {
    levelScriptFields(t);
    t.field("UliSleep", &Level23Main::UliSleep)
        .field("UliWakeUp", &Level23Main::UliWakeUp)
        .field("GM1", &Level23Main::GM1)
        .field("GM2", &Level23Main::GM2)
        .field("OboiClosing", &Level23Main::OboiClosing)
        .field("OboiClosing1", &Level23Main::OboiClosing1)
        .field("sensitivity", &Level23Main::sensitivity)
        .op("downOne", &Level23Main::downOne)
        .op("UpOne", &Level23Main::UpOne)
        .op("downTwo", &Level23Main::downTwo)
        .op("upTwo", &Level23Main::upTwo)
        .op("SetColorWhite", &Level23Main::SetColorWhite)
        .op("SetColorBlack", &Level23Main::SetColorBlack);
}

}  // namespace trickery
