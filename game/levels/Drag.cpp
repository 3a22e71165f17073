/*
 * Only configures the inherited follow behaviour: touch or mouse input, one finger, the height
 * band from the header and a k of 30.
 */
#include "levels/Drag.h"

#include "engine/registry.h"

namespace trickery {

using Source = mechanics::FollowDragConfig::Source;

Drag::Drag()
    : FollowWhilePressed({.source = Source::TouchOrMouse,
                          .singleTouch = true,
                          .bandLow = valueYdown,
                          .bandHigh = valueYup,
                          .k = 30}) {}

ENG_COMPONENT(Drag) {
    t.field("isTouch", &Drag::isTouch);
}

}  // namespace trickery
