#include "levels/Level10Drag.h"

#include "engine/registry.h"

namespace trickery {

namespace {

mechanics::FollowDragConfig level10Config() {
    mechanics::FollowDragConfig c;
    c.source = mechanics::FollowDragConfig::Source::TouchOnly;
    c.singleTouch = true;
    c.k = 10;
    return c;
}

}  // namespace

Level10Drag::Level10Drag() : drag_(level10Config()) {}

void Level10Drag::update() {
    drag_.update(world(), object(), isTouch);
}

ENG_COMPONENT(Level10Drag) {
    t.field("isTouch", &Level10Drag::isTouch);
}

}  // namespace trickery
