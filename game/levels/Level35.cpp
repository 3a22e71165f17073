/*
 * Shows exactly one of two lamp pictures and wins through a pinch test that needs both wire ends
 * armed. The lamp reacts to the ends alone, the win to the fingers as well.
 */
#include "levels/Level35.h"

#include "engine/world.h"

namespace trickery {

void Level35::start() {
    show(Lampa1);
    show(Lampa2, false);
}

void Level35::lightUp() {
    show(Lampa1, false);
    show(Lampa2);
}

void Level35::update() {
    if (ends_.armed()) lightUp();
    bool held = pinch_.updateByTouches(world().input(), ends_.armed());
    sensitivity = pinch_.measure.sensitivity;
    if (!held) return;
    // Repeated here so that the lit picture is up before the win starts, whatever the first test
    // did.
    lightUp();
    Win();
}

ENG_COMPONENT(Level35) {
    levelScriptFields(t);
    t.field("Lampa1", &Level35::Lampa1)
        .field("Lampa2", &Level35::Lampa2)
        .field("sensitivity", &Level35::sensitivity)
        .op("downOne", &Level35::downOne)
        .op("UpOne", &Level35::UpOne)
        .op("downTwo", &Level35::downTwo)
        .op("upTwo", &Level35::upTwo);
}

}  // namespace trickery
