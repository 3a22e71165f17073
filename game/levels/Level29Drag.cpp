/*
 * Runs the height-only drag each frame and keeps its latest target in vec.
 */
#include "levels/Level29Drag.h"

#include "engine/registry.h"

namespace trickery {

void Level29Drag::update() {
    // Copied each frame because valueY is a registered field that can change after drag_ is built.
    drag_.config.bandLow = valueY;
    if (drag_.update(world(), object(), isTouch)) vec = drag_.vec;
}

ENG_COMPONENT(Level29Drag) {
    t.field("isTouch", &Level29Drag::isTouch).field("valueY", &Level29Drag::valueY);
}

}  // namespace trickery
