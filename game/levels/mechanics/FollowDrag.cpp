/*
 * Moves a piece one glide step toward the finger after the pointer, arming, touch count and height
 * band have each let the frame through. A refused frame leaves both the piece and vec as they
 * were.
 */
#include "levels/mechanics/FollowDrag.h"

#include "engine/world.h"
#include "levels/mechanics/Glide.h"

namespace trickery::mechanics {

// Touch 0 goes before the mouse; on false, screen is not written.
bool FollowDrag::pointer(const eng::Input& input, eng::Vec2& screen) const {
    if (input.touchCount() > 0) {
        screen = input.touches()[0].position;
        return true;
    }
    if (config.source == FollowDragConfig::Source::TouchOnly) return false;
    screen = input.mousePosition();
    return true;
}

bool FollowDrag::update(eng::World& world, eng::Object& piece, bool armed) {
    eng::Vec2 screen;
    if (!pointer(world.input(), screen)) return false;
    if (!armed) return false;
    if (config.singleTouch && world.input().touchCount() > 1) return false;
    eng::Vec2 w = world.camera().screenToWorld(screen);
    // Both limits are exclusive, so a finger exactly on bandLow or bandHigh does not move the
    // piece.
    if (!(w.y < config.bandHigh) || !(w.y > config.bandLow)) return false;
    switch (config.target) {
        case FollowDragConfig::Target::Finger:
            vec = w;
            break;
        case FollowDragConfig::Target::OwnXFingerY:
            vec = {piece.position().x, w.y};
            break;
        case FollowDragConfig::Target::FixedXFingerY:
            vec = {config.fixedX, w.y};
            break;
    }
    // With k 20 and dt 0.02 the step covers 0.4 of the remaining way.
    eng::Vec2 p = glide(piece.position().xy(), vec, config.k, world.time().deltaTime);
    piece.setPosition({p.x, p.y, 0});
    return true;
}

}  // namespace trickery::mechanics
