/*
 * Sets up a touch drag limited by kBandTop, which the header's update runs each frame, and
 * registers isTouch with the shared level fields.
 */
#include "levels/Level21.h"

#include "engine/world.h"

namespace trickery {

using Config = mechanics::FollowDragConfig;

Level21::Level21()
    : drag_({.source = Config::Source::TouchOnly,
             .singleTouch = true,
             .target = Config::Target::OwnXFingerY,
             .bandHigh = kBandTop,
             .k = kRate}) {}

ENG_COMPONENT(Level21) {
    levelScriptFields(t);
    t.field("isTouch", &Level21::isTouch);
}

}  // namespace trickery
