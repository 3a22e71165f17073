/*
 * Configures FollowWhilePressed for touch or mouse with singleTouch off, and registers the
 * inherited isTouch field.
 */
#include "levels/LevelFour.h"

#include "engine/registry.h"

namespace trickery {

using Source = mechanics::FollowDragConfig::Source;

LevelFour::LevelFour()
    : FollowWhilePressed({.source = Source::TouchOrMouse, .singleTouch = false, .k = 20}) {}

ENG_COMPONENT(LevelFour) {
    t.field("isTouch", &LevelFour::isTouch);
}

}  // namespace trickery
