#include "levels/Drag.h"

#include "engine/registry.h"

namespace trickery {

namespace {

mechanics::FollowDragConfig dragConfig(float low, float high) {
    mechanics::FollowDragConfig c;
    c.source = mechanics::FollowDragConfig::Source::TouchOrMouse;
    c.singleTouch = true;
    c.bandLow = low;
    c.bandHigh = high;
    c.k = 30;
    return c;
}

}  // namespace

Drag::Drag() : drag_(dragConfig(valueYdown, valueYup)) {}

void Drag::update() {
    drag_.update(world(), object(), isTouch);
}

ENG_COMPONENT(Drag) {
    t.field("isTouch", &Drag::isTouch);
}

}  // namespace trickery
