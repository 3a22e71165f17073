/*
 * Adds no behaviour of its own: the constructor hands FollowWhilePressed a fixed configuration
 * that takes touch only, one finger.
 */
#include "levels/Level10Drag.h"

#include "engine/registry.h"

namespace trickery {

using Source = mechanics::FollowDragConfig::Source;

Level10Drag::Level10Drag()
    : FollowWhilePressed({.source = Source::TouchOnly, .singleTouch = true, .k = 10}) {}

ENG_COMPONENT(Level10Drag) {
    t.field("isTouch", &Level10Drag::isTouch);
}

}  // namespace trickery
