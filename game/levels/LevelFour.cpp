#include "levels/LevelFour.h"

#include "engine/registry.h"

namespace trickery {

namespace {

mechanics::FollowDragConfig fourConfig() {
    mechanics::FollowDragConfig c;
    c.source = mechanics::FollowDragConfig::Source::TouchOrMouse;
    c.singleTouch = false;
    c.k = 20;
    return c;
}

}  // namespace

LevelFour::LevelFour() : drag_(fourConfig()) {}

void LevelFour::update() {
    drag_.update(world(), object(), isTouch);
}

ENG_COMPONENT(LevelFour) {
    t.field("isTouch", &LevelFour::isTouch);
}

}  // namespace trickery
