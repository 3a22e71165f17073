/*
 * Moves the level list vertically inside its parent, which acts as the view. One finger at a time
 * owns the list: update claims it when it lands on the view and passes its touches to track. In
 * frames with no finger held, the wheel gets the first chance to move the list, and otherwise
 * spring eases it back inside minY and maxY.
 */
#include "shell/Content.h"

#include <algorithm>
#include <cmath>

#include "engine/registry.h"
#include "engine/world.h"

namespace trickery {

// Scene 3 uses element 2; if that panel sits at y -1000, the list goes to y 400. The limits are
// not applied here, so a list placed outside them is eased in by later updates.
void Content::start() {
    const int scene = world().sceneIndex();
    if (scene < 1 || scene > static_cast<int>(LevelPanels.size())) return;
    eng::Object* panel = LevelPanels[static_cast<std::size_t>(scene - 1)].get();
    if (!panel) return;
    // The current button comes to rest 600 below the top of the view; x 0 keeps the list centred.
    object().setLocalPosition({0, -600 - panel->localPosition().y, 0});
    if (eng::Object* frame = panel->findChild("ic_pink_frame_lvl")) frame->setActive(true);
}

void Content::update() {
    bool held = false;
    for (const eng::Touch& touch : world().input().touches()) {
        if (finger_ < 0 && touch.phase == eng::TouchPhase::Began) {
            eng::Object* view = object().parent();
            if (view && view->rect() && view->screenPointInRect(touch.position)) {
                finger_ = touch.fingerId;
                // Starting from the touch's own position makes the first track call in this frame
                // see no movement.
                last_ = toParent(touch.position);
                travel_ = 0;
                dragging_ = false;
            }
        }
        if (touch.fingerId == finger_) {
            track(touch);
            held = finger_ >= 0;
        }
    }
    // Also reached when the followed finger is missing from this frame's touches, so a lost
    // release cannot leave the list held.
    if (!held) {
        finger_ = -1;
        dragging_ = false;
        if (!wheel()) spring();
    }
}

bool Content::wheel() {
    const eng::Input& in = world().input();
    float travel = in.wheelThisFrame();
    eng::Object* view = object().parent();
    if (travel == 0 || !view || !view->rect() || !view->screenPointInRect(in.wheelPosition()))
        return false;
    eng::Vec2 at = in.wheelPosition();
    // Converting two points and subtracting cancels the view's position and leaves only the
    // distance in its units.
    float dy = toParent({at.x, at.y - travel}).y - toParent(at).y;
    eng::Vec3 p = object().localPosition();
    // A wheel never pulls the list past its limits: there is no letting go to ease it back.
    p.y = std::clamp(p.y + dy, minY, maxY);
    object().setLocalPosition(p);
    return true;
}

void Content::track(const eng::Touch& touch) {
    if (touch.phase == eng::TouchPhase::Ended || touch.phase == eng::TouchPhase::Cancelled) {
        finger_ = -1;
        return;
    }
    eng::Vec2 at = toParent(touch.position);
    float dy = at.y - last_.y;
    last_ = at;
    // Distance adds up in both directions, so 15 up and then 10 down makes 25 and passes the
    // threshold of 24.
    travel_ += std::abs(dy);
    if (travel_ >= kDragThreshold) dragging_ = true;
    if (!dragging_) return;
    eng::Vec3 p = object().localPosition();
    // Free inside the limits; never pulled further out than the list already is.
    float lo = std::min(minY, p.y), hi = std::max(maxY, p.y);
    // With limits 0 to 500 and the list at 520, hi is 520: dragging down works, dragging up does
    // nothing.
    p.y = std::clamp(p.y + dy, lo, hi);
    object().setLocalPosition(p);
}

void Content::spring() {
    eng::Vec3 p = object().localPosition();
    float target = std::clamp(p.y, minY, maxY);
    if (target == p.y) return;
    // A frame of 0.02 s closes a fifth of the gap. The cap at 1 keeps frames longer than 0.1 s
    // from overshooting.
    float step = std::min(1.0f, kSpringRate * world().time().deltaTime);
    p.y += (target - p.y) * step;
    // The ease alone only approaches the limit, so the last half unit is snapped.
    if (std::abs(target - p.y) < 0.5f) p.y = target;
    object().setLocalPosition(p);
}

eng::Vec2 Content::toParent(eng::Vec2 screen) const {
    eng::Vec2 w = world().camera().screenToWorld(screen);
    eng::Object* view = object().parent();
    return view ? view->inverseTransformPoint(w) : w;
}

ENG_COMPONENT(Content) {
    t.field("LevelPanels", &Content::LevelPanels)
        .field("minY", &Content::minY)
        .field("maxY", &Content::maxY);
}

}  // namespace trickery
