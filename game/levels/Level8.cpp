/*
 * Counts clicks and, on reaching kClicksToBreak, shows the two halves in place of the object's own
 * picture and starts the win.
 */
#include "levels/Level8.h"

#include "engine/render.h"

namespace trickery {

void Level8::start() {
    show(GM1, false);
    show(GM2, false);
    Value = 0;
}

void Level8::Click() {
    ++Value;
    if (Value != kClicksToBreak) return;
    show(GM1);
    show(GM2);
    hideOwnPicture();
    Value = kBroken;
    Win();
}

// Switches off the graphics only, so the object itself stays active.
void Level8::hideOwnPicture() {
    for (eng::Graphic* g : object().getAll<eng::Graphic>()) g->setEnabled(false);
}

ENG_COMPONENT(Level8) {
    levelScriptFields(t);
    t.field("GM1", &Level8::GM1)
        .field("GM2", &Level8::GM2)
        .field("Value", &Level8::Value)
        .op("Click", &Level8::Click);
}

}  // namespace trickery
