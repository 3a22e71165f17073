/*
 * Copies the band limits into the drag's settings before every step, so limits changed during play
 * reach the drag too.
 */
#include "levels/Level43Drag.h"

#include "engine/registry.h"

namespace trickery {

void Level43Drag::update() {
    drag_.config.bandLow = valueYdown;
    drag_.config.bandHigh = valueYup;
    drag_.update(world(), object(), isTouch);
}

ENG_COMPONENT(Level43Drag) {
    t.field("valueYup", &Level43Drag::valueYup)
        .field("valueYdown", &Level43Drag::valueYdown)
        .field("isTouch", &Level43Drag::isTouch);
}

}  // namespace trickery
